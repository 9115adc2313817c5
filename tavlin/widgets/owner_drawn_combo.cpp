// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/owner_drawn_combo.h"

#include "widgets/shared_style.h"

#include <QAbstractItemDelegate>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace tavlin {

namespace {

// The application's style, except that a combo box's list drops down below the
// box with maxVisibleItems rows and a scroll bar (the style hint a style sheet's
// "combobox-popup: 0" sets) instead of opening over the box as tall as its items.
// One style shared by every list, owned by the application; a style sheet would
// cost each list a style of its own, parsed and polished at start-up.
class ListBelowBoxStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The open list's items: fixed height, drawn by the owner.
class ItemDelegate final : public QAbstractItemDelegate {
public:
    explicit ItemDelegate(OwnerDrawnCombo* combo) : QAbstractItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        p->setFont(option.font);
        combo_->drawItem(*p, index.row(), option.rect, option.state & QStyle::State_Selected, option.palette);
        p->restore();
    }

    // Fixed height; the list gives every item its whole width.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(0, tavlin::kItemHeight);
    }

private:
    OwnerDrawnCombo* combo_;
};

}  // namespace

OwnerDrawnCombo::OwnerDrawnCombo(QWidget* parent, DrawItem draw) : QComboBox(parent), draw_(std::move(draw))
{
    setMaxVisibleItems(8);
}

void OwnerDrawnCombo::showPopup()
{
    prepareList();
    QComboBox::showPopup();
}

void OwnerDrawnCombo::prepareList()
{
    if (listReady_)
        return;
    listReady_ = true;
    // The list drops down below the box and shows eight items at a time, with a
    // scroll bar when there are more, rather than covering the screen.
    setStyle(SharedStyle<ListBelowBoxStyle>());
    setItemDelegate(new ItemDelegate(this));
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
}

void OwnerDrawnCombo::appendItem(const QString& text)
{
    appendItems(QStringList{text});
}

void OwnerDrawnCombo::appendItems(const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    const int selected = currentIndex();
    addItems(texts);
    if (currentIndex() != selected)
        setCurrentIndex(selected);
}

void OwnerDrawnCombo::drawItem(QPainter& p, int index, const QRect& rect, bool selected, const QPalette& palette) const
{
    const tavlin::ItemColours colours =
        selected ? tavlin::ItemColours{palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)}
                 : tavlin::ItemColours{palette.color(QPalette::Base), palette.color(QPalette::Text)};
    draw_(p, index, rect, colours);
}

void OwnerDrawnCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    const int index = currentIndex();
    if (index < 0)
        return;
    // The selected item in the box's text field, 16 pixels high and centred in it.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    const QRect item(field.left(), field.top() + (field.height() - tavlin::kItemHeight) / 2, field.width(),
                     tavlin::kItemHeight);
    painter.setClipRect(field);
    drawItem(painter, index, item, hasFocus(), palette());
}

}  // namespace tavlin
