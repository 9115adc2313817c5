// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group "История" of the main window: the list of saved colours ComboBox1 and
// its tool bar ToolBar8 (up, down, delete all, delete the selected entry, add),
// with their handlers, and the history's two file steps.
//
// The main window owns the current colour. It tells the panel the current colour
// and the pending history text whenever either changes (setCurrent), which is what
// an add takes, and hears through colourChosen() when the user picked an entry.
// Item i of ComboBox1 is entry i of the history after every command.

#include "colour/colour.h"
#include "history/history.h"
#include "platform/dialogs.h"
#include "widgets/colour_item.h"

#include <QGroupBox>
#include <string>

class QToolButton;

namespace tavlin {

class OwnerDrawnCombo;

class HistoryPanel : public QGroupBox {
    Q_OBJECT
public:
    // At (4, 440) on `form`; tavlin.txt lives in `folder`, Tavlin's files folder
    // (beside tavlin.ini: SettingsStore::folder).
    HistoryPanel(QWidget* form, platform::IDialogs& dialogs, const QString& folder);

    // What an add takes: the main window's CurrentColor and PendingHistoryText
    // (black and no text until the first call).
    void setCurrent(tavlin::Colour currentColor, const std::string& pendingHistoryText);

    // Start-up's last step: the entries of tavlin.txt into the history and the list,
    // nothing selected. A missing file is created empty. A file that cannot be read
    // shows "Ошибка доступа к файлу " and its path; an entry that is not a colour
    // shows the conversion message (once, however many there are) and is left out,
    // the entries after it still being read.
    void LoadHistory();
    // The close's first step: writes every entry to tavlin.txt, replacing it whole.
    // False when it could not be written; the message with the path has then been
    // shown and the old file is as it was.
    bool SaveHistory();

    // Handlers.
    void ComboBox1DrawItem(QPainter& canvas, int Index, const QRect& Rect, const tavlin::ItemColours& colours) const;
    void ComboBox1Change(int index);
    void ToolButton20Click();  // add
    void Addtohistory1Click();  // the swatch menu's add
    void ToolButton18Click();  // delete the selected entry
    void ToolButton30Click();  // delete all
    void ToolButton14Click();  // up
    void ToolButton16Click();  // down

Q_SIGNALS:
    // The user picked an entry: CurrentColor := c, then a refresh.
    void colourChosen(tavlin::Colour c);

private:
    // The item of a new last entry, when `added`.
    void appended(bool added);

    platform::IDialogs& dialogs_;
    QString path_;
    tavlin::Colour currentColor_ = 0;
    std::string pendingHistoryText_;
    tavlin::History history_;

    OwnerDrawnCombo* ComboBox1;
    QWidget* ToolBar8;
    QToolButton* ToolButton14;  // up
    QToolButton* ToolButton16;  // down
    QToolButton* ToolButton30;  // delete all
    QToolButton* ToolButton18;  // delete the selected entry
    QToolButton* ToolButton20;  // add
};

}  // namespace tavlin
