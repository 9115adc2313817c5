// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_panel.h"

#include "colour/edits.h"
#include "history/history_file.h"
#include "widgets/owner_drawn_combo.h"
#include "window/tool_bar.h"
#include "window/toolbar_icons.h"

#include <QDir>
#include <QToolButton>

namespace tavlin {

// Builds the controls and fixes the path that LoadHistory and SaveHistory share. The file is not
// read here, so the list stays empty until LoadHistory is called. The child widgets take this
// group box as parent, which deletes them with it.
HistoryPanel::HistoryPanel(QWidget* form, platform::IDialogs& dialogs, const QString& folder)
    : QGroupBox(QStringLiteral("История"), form), dialogs_(dialogs),
      path_(QDir(folder).filePath(QLatin1String(kHistoryFileName)))
{
    setObjectName(QStringLiteral("GroupBoxHistory"));
    setGeometry(4, 440, 201, 73);

    ComboBox1 =
        new OwnerDrawnCombo(this, [this](QPainter& canvas, int index, const QRect& rect, const ItemColours& colours) {
            ComboBox1DrawItem(canvas, index, rect, colours);
        });
    ComboBox1->setGeometry(4, 16, 192, 22);
    ComboBox1->setToolTip(QStringLiteral("История"));

    // The button pointers are passed by address so that MakeToolBar can set them; the lines below
    // dereference them, so this call has to come first.
    ToolBar8 = MakeToolBar(this, QRect(4, 40, 193, 30), 31,
                           {&ToolButton14, &ToolButton16, &ToolButton30, &ToolButton18, &ToolButton20});
    ToolButton14->setToolTip(QStringLiteral("Вверх"));
    ToolButton14->setIcon(icons::History(true));
    ToolButton16->setToolTip(QStringLiteral("Вниз"));
    ToolButton16->setIcon(icons::History(false));
    ToolButton30->setToolTip(QStringLiteral("Удалить всё"));
    ToolButton30->setIcon(icons::DeleteAll());
    ToolButton18->setToolTip(QStringLiteral("Удалить текущий"));
    ToolButton18->setIcon(icons::Delete());
    ToolButton20->setToolTip(QStringLiteral("Добавить в историю"));
    ToolButton20->setIcon(icons::Add());

    // The controls go by their names, so tests find them without reaching in here.
    const std::pair<QWidget*, const char*> names[] = {{ComboBox1, "ComboBox1"},       {ToolBar8, "ToolBar8"},
                                                      {ToolButton14, "ToolButton14"}, {ToolButton16, "ToolButton16"},
                                                      {ToolButton30, "ToolButton30"}, {ToolButton18, "ToolButton18"},
                                                      {ToolButton20, "ToolButton20"}};
    for (const auto& [w, name] : names)
        w->setObjectName(QLatin1String(name));
    // Copies the tooltips, so it must run after all five are set.
    for (QToolButton* b : {ToolButton14, ToolButton16, ToolButton30, ToolButton18, ToolButton20})
        b->setAccessibleName(b->toolTip());

    // QComboBox emits activated only when the user picks an item, not on setCurrentIndex. That is
    // why Up, Down and removal move the selection without emitting colourChosen.
    connect(ComboBox1, &QComboBox::activated, this, &HistoryPanel::ComboBox1Change);
    connect(ToolButton14, &QToolButton::clicked, this, &HistoryPanel::ToolButton14Click);
    connect(ToolButton16, &QToolButton::clicked, this, &HistoryPanel::ToolButton16Click);
    connect(ToolButton30, &QToolButton::clicked, this, &HistoryPanel::ToolButton30Click);
    connect(ToolButton18, &QToolButton::clicked, this, &HistoryPanel::ToolButton18Click);
    connect(ToolButton20, &QToolButton::clicked, this, &HistoryPanel::ToolButton20Click);
}

// Keeps copies that both add commands read when they are clicked, so the caller has to call this
// again whenever the current colour or its text changes.
void HistoryPanel::setCurrent(Colour currentColor, const std::string& pendingHistoryText)
{
    currentColor_ = currentColor;
    pendingHistoryText_ = pendingHistoryText;
}

void HistoryPanel::LoadHistory()
{
    const HistoryLoad l = LoadHistoryFile(path_);
    // At most one message is shown, and an access error comes first. Loading carries on after
    // either: an access error leaves an empty list, a bad entry only drops the entries that were
    // skipped.
    if (l.accessError)
        dialogs_.error(window(), FileAccessMessage(QDir::toNativeSeparators(path_)));
    else if (l.badInteger)
        dialogs_.error(window(), NotIntegerMessage(DisplayText(*l.badInteger)));
    // The history is replaced before the items are, because ComboBox1DrawItem looks up each swatch
    // in history_ by item index.
    history_ = l.history;
    QStringList items;
    for (const std::string& text : history_.texts())
        items.append(DisplayText(text));
    ComboBox1->clear();
    ComboBox1->appendItems(items);
}

bool HistoryPanel::SaveHistory()
{
    if (SaveHistoryFile(path_, history_))
        return true;
    dialogs_.error(window(), FileAccessMessage(QDir::toNativeSeparators(path_)));
    return false;
}

// The swatch comes from history_ and the label from the combo item, both by the same index, so an
// item out of step with its entry would be drawn with another entry's colour.
void HistoryPanel::ComboBox1DrawItem(QPainter& canvas, int Index, const QRect& Rect, const ItemColours& colours) const
{
    DrawColourItem(canvas, Rect, kHistoryItem, history_.HistoryColors(Index), ComboBox1->itemText(Index), colours);
}

void HistoryPanel::ComboBox1Change(int index)
{
    // The colour comes from the entry's text as it is kept, not from its swatch.
    const std::string& text = history_.HistoryTexts(index);
    // Loaded texts have already passed TextToColour, but an added one is whatever setCurrent
    // supplied and is not checked on the way in, so the conversion can still fail here.
    if (const std::optional<Colour> c = TextToColour(text))
        Q_EMIT colourChosen(*c);
    else
        dialogs_.error(window(), NotIntegerMessage(DisplayText(ColourIntegerText(text))));
}

// Both add commands end here. A new entry is always the last, so its index is the count less one;
// when the history refused it, the combo must not gain an item either.
void HistoryPanel::appended(bool added)
{
    if (added)
        ComboBox1->appendItem(DisplayText(history_.HistoryTexts(history_.HistoryCount() - 1)));
}

void HistoryPanel::ToolButton20Click()
{
    appended(history_.add(currentColor_, pendingHistoryText_));
}

void HistoryPanel::Addtohistory1Click()
{
    appended(history_.addFromMenu(currentColor_, pendingHistoryText_));
}

void HistoryPanel::ToolButton18Click()
{
    const int k = ComboBox1->currentIndex();
    // With nothing selected k is -1, which remove refuses, so the combo is left untouched.
    if (!history_.remove(k))
        return;
    ComboBox1->removeItem(k);
    // The count is taken after the removal, as SelectionAfterRemove expects: removing entry 2 of
    // three leaves a count of 2 and selects entry 1, while removing entry 0 selects the new entry
    // 0.
    ComboBox1->setCurrentIndex(SelectionAfterRemove(k, history_.HistoryCount()));
}

void HistoryPanel::ToolButton30Click()
{
    // The question belongs to the main window, so that it stays above it when the
    // window stays on top of all others (a box of its own would open behind it and
    // leave the window blocked with nothing to answer).
    if (!dialogs_.askYesNo(window(), QStringLiteral("Удаление списка"), QStringLiteral("Удалить все цвета из истории?"),
                           platform::MessageIcon::Error))
        return;
    // Only the lists in memory are emptied; the file keeps its entries until SaveHistory runs.
    history_.clear();
    ComboBox1->clear();
}

void HistoryPanel::ToolButton14Click()
{
    ComboBox1->setCurrentIndex(SelectionUp(ComboBox1->currentIndex()));
}

void HistoryPanel::ToolButton16Click()
{
    // Repeated clicks cycle through "none selected": with three items the index goes 0, 1, 2, -1
    // and then 0 again.
    ComboBox1->setCurrentIndex(SelectionDown(ComboBox1->currentIndex(), ComboBox1->count()));
}

}  // namespace tavlin
