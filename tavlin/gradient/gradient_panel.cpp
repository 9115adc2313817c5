// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradient/gradient_panel.h"

#include "pick/screen_pick.h"
#include "widgets/colour_dialog.h"
#include "widgets/colour_shape.h"
#include "widgets/owner_drawn_combo.h"
#include "widgets/shape_outline.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace tavlin {

namespace {

QColor qColour(Colour c)
{
    return QColor(Red(c), Green(c), Blue(c));
}

// ComboBox3DrawItem: item `index` in `r`, in the colours the list gives it: the
// background, the number and the text, and the framed swatch where
// LayoutDecomposedItem puts them. In the closed box, whose text field starts right
// of x = 2, the number starts at the field's edge.
void DrawDecomposedItem(QPainter& p, const QRect& r, int index, const QString& text, Colour colour,
                        const ItemColours& colours)
{
    // The clip, pen and brush set below are undone by restore, so they do not carry over into what
    // is painted next.
    p.save();
    // Intersecting keeps any clip the caller has already set and only narrows it to this item.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, colours.background);
    p.setPen(colours.text);
    const DecomposedItemLayout l = LayoutDecomposedItem(index, r);
    const int h = kDecomposedItemHeight;
    const QPoint numberAt(std::max(l.numberAt.x(), r.left()), l.numberAt.y());
    // The number gets the space up to the swatch, 36 - 2 = 34 pixels when the item starts at x =
    // 0. The maximum with 0 keeps a narrow item from giving a negative width.
    p.drawText(QRect(numberAt, QSize(std::max(0, l.swatch.left() - numberAt.x()), h)), Qt::AlignLeft | Qt::AlignTop,
               l.number);
    // QRect::right() is the last column inside the rectangle, hence the + 1 to reach the far edge.
    p.drawText(QRect(l.textAt, QSize(std::max(0, r.right() + 1 - l.textAt.x()), h)), Qt::AlignLeft | Qt::AlignTop,
               text);
    p.fillRect(l.swatch, qColour(colour));
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one column and one row more than its rectangle.
    // Shrinking by 1 puts the right and bottom edges of the frame on the last column and row of
    // the swatch.
    p.drawRect(l.swatch.adjusted(0, 0, -1, -1));
    p.restore();
}

// The count field SpinEdit: a line edit with its up and down buttons inside at the
// right. Entering it by the keyboard leaves its text unselected.
class SpinEditBox final : public QLineEdit {
public:
    explicit SpinEditBox(QWidget* parent) : QLineEdit(parent)
    {
        up = makeButton(Qt::UpArrow);
        down = makeButton(Qt::DownArrow);
    }
    QToolButton* up;
    QToolButton* down;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        // The base class selects the whole text when focus comes by Tab or a shortcut, so deselect
        // has to run after it.
        QLineEdit::focusInEvent(e);
        const Qt::FocusReason r = e->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
            deselect();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QLineEdit::resizeEvent(e);
        const int w = kButtonWidth, top = 1, h = (height() - 2) / 2;
        up->setGeometry(width() - w - 1, top, w, h);
        // The lower button takes whatever height is left, so an odd height loses no row: at 23 the
        // upper one is 10 high and the lower one 11.
        down->setGeometry(width() - w - 1, top + h, w, height() - 2 - h);
        // The right margin keeps the text and caret from running under the buttons.
        setTextMargins(0, 0, w, 0);
    }

private:
    static constexpr int kButtonWidth = 15;
    QToolButton* makeButton(Qt::ArrowType arrow)
    {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        // Holding the button down repeats its clicked signal, so the count keeps stepping until it
        // is let go.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);  // a click on it puts the focus in the field
        b->setCursor(Qt::ArrowCursor);
        return b;
    }
};

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(geometry);
    b->setToolTip(hint);
    return b;
}

}  // namespace

// The controls are built and given their first contents before the signals are connected and the
// event filters installed, so nothing done while building them reaches the handlers.
GradientPanel::GradientPanel(QWidget* form, platform::Services& services, TColorDialog& colorDialog)
    : QGroupBox(QStringLiteral("Градиент"), form), services_(services), ColorDialog1(colorDialog),
      strip_(kGradientStripWidth, kGradientStripHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("GroupBox1"));
    setGeometry(210, 247, 198, 160);

    Button1 = makeButton(this, QStringLiteral("Левый"), QRect(6, 16, 90, 22), QStringLiteral("Левый цвет"));
    Button2 = makeButton(this, QStringLiteral("Правый"), QRect(102, 16, 90, 22), QStringLiteral("Правый цвет"));
    Shape4 = new ColourShape(this, QRect(6, 40, 90, 20));
    Shape6 = new ColourShape(this, QRect(102, 40, 90, 20));

    // A new QImage has undefined pixels, so it is filled before it is first shown.
    strip_.fill(Qt::white);
    Image5 = new QLabel(this);
    Image5->setGeometry(6, 64, kGradientStripWidth, kGradientStripHeight);
    Image5->setPixmap(QPixmap::fromImage(strip_));
    Image5->setCursor(Qt::CrossCursor);
    // The outline has the same rectangle as Image5 and is created after it, so it is stacked on
    // top. Both get the cross cursor, and eventFilter treats a release on either as a pick.
    Shape7 = new ShapeOutline(this, QRect(6, 64, kGradientStripWidth, kGradientStripHeight), true);
    Shape7->setToolTip(QStringLiteral("Горизонтальный градиент"));
    Shape7->setCursor(Qt::CrossCursor);

    auto* spin = new SpinEditBox(this);
    SpinEdit = spin;
    SpinEditUp = spin->up;
    SpinEditDown = spin->down;
    SpinEdit->setGeometry(6, 108, 90, 22);
    SpinEdit->setToolTip(QStringLiteral("Количество цветов"));
    // Three characters still allow integers up to 999; UpdateCountField brings those above 255
    // down once the key is released.
    SpinEdit->setMaxLength(3);
    SpinEdit->setText(CountFieldText(kCountMin));

    Button3 = makeButton(this, QStringLiteral("Разложить"), QRect(102, 108, 90, 22), QStringLiteral("Разложить"));

    // The callback reads decomposition_ and ComboBox3 through `this` when an item is painted, not
    // when it is created; ComboBox3 is not yet assigned at this point. Item i must therefore stay
    // entry i of the table, which Button3Click sees to.
    ComboBox3 = new OwnerDrawnCombo(this, [this](QPainter& p, int index, const QRect& r, const ItemColours& c) {
        // Qt uses index -1 when nothing is chosen; that and any index beyond the table get colour
        // 0, black.
        const Colour colour =
            index >= 0 && index < kDecomposedMax ? decomposition_.DecomposedColors[static_cast<std::size_t>(index)] : 0;
        DrawDecomposedItem(p, r, index, ComboBox3->itemText(index), colour, c);
    });
    ComboBox3->setGeometry(6, 134, 188, 22);

    // The controls go by their names, so tests find them without reaching in here.
    const std::pair<QWidget*, const char*> names[] = {
        {Button1, "Button1"},   {Button2, "Button2"},       {Shape4, "Shape4"},
        {Shape6, "Shape6"},     {Image5, "Image5"},         {Shape7, "Shape7"},
        {SpinEdit, "SpinEdit"}, {SpinEditUp, "SpinEditUp"}, {SpinEditDown, "SpinEditDown"},
        {Button3, "Button3"},   {ComboBox3, "ComboBox3"}};
    for (const auto& [w, name] : names)
        w->setObjectName(QLatin1String(name));

    connect(Button1, &QPushButton::clicked, this, &GradientPanel::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &GradientPanel::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &GradientPanel::Button3Click);
    connect(SpinEditUp, &QToolButton::clicked, this, [this] { SpinEditStep(CountEvent::StepUp); });
    connect(SpinEditDown, &QToolButton::clicked, this, [this] { SpinEditStep(CountEvent::StepDown); });
    // QComboBox emits activated only when the user chooses an item, so refilling the list does not
    // send a colour. Choosing the current item again does send it.
    connect(ComboBox3, &QComboBox::activated, this, &GradientPanel::ComboBox3Change);
    // These widgets have their mouse, key and focus events handled in eventFilter, so one missing
    // from this list would no longer react.
    for (QWidget* w : {static_cast<QWidget*>(Shape4), static_cast<QWidget*>(Shape6), static_cast<QWidget*>(Image5),
                       static_cast<QWidget*>(Shape7), static_cast<QWidget*>(SpinEdit)})
        w->installEventFilter(this);
}

// Puts back the two colours and the count, the count held to 2..255. The strip is not repainted
// here and keeps the picture it had until RepaintStrip runs.
void GradientPanel::setStored(Colour left, Colour right, int step)
{
    Shape4->setBrushColour(left);
    Shape6->setBrushColour(right);
    setSpinEditText(CountFieldText(step));
}

// The colour is read from the brush of the shape, so a new colour has to be set there before
// RepaintStrip or Button3Click can use it.
Colour GradientPanel::leftColour() const
{
    return Shape4->brushColour();
}

Colour GradientPanel::rightColour() const
{
    return Shape6->brushColour();
}

// The text is not corrected here: "999" read before the key is released gives 999, and setStored
// would bring it back as 255.
int GradientPanel::step() const
{
    return CountFieldValue(SpinEdit->text());
}

void GradientPanel::RepaintStrip()
{
    DrawGradient(strip_, kGradientStripRect, true, {leftColour(), rightColour()});
    // The label shows the pixmap it was last given, so painting into strip_ changes nothing on
    // screen until a new one is set.
    Image5->setPixmap(QPixmap::fromImage(strip_));
}

void GradientPanel::Button1Click()
{
    // When Execute returns false, the shape and the strip stay as they were, and the dialog's
    // Color is not read.
    if (!ColorDialog1.Execute(window()))
        return;
    Shape4->setBrushColour(ColorDialog1.Color);
    RepaintStrip();
}

void GradientPanel::Button2Click()
{
    if (!ColorDialog1.Execute(window()))
        return;
    Shape6->setBrushColour(ColorDialog1.Color);
    RepaintStrip();
}

// Does what Button1Click does after its dialog, with a colour the caller supplies; N3Click is the
// same for the right side.
void GradientPanel::N2Click(Colour swatch)
{
    Shape4->setBrushColour(swatch);
    RepaintStrip();
}

void GradientPanel::N3Click(Colour swatch)
{
    Shape6->setBrushColour(swatch);
    RepaintStrip();
}

void GradientPanel::Shape4MouseUp()
{
    Q_EMIT colourChosen(leftColour());
}

void GradientPanel::Shape6MouseUp()
{
    Q_EMIT colourChosen(rightColour());
}

void GradientPanel::Image5MouseUp(const QMouseEvent* release)
{
    // When no pixel is picked the optional is empty and no signal is sent.
    if (const std::optional<Colour> c = tavlin::PickReleasePixel(services_, this, release))
        Q_EMIT colourChosen(*c);
}

void GradientPanel::Button3Click()
{
    decomposition_ = DecomposeGradient(leftColour(), rightColour(), SpinEdit->text());
    // The table and the list are both replaced before any message opens, so they agree while it is
    // shown. After an error both are empty, and the previous list is gone.
    ComboBox3->clear();
    if (!decomposition_.error.isEmpty()) {
        services_.dialogs.error(window(), decomposition_.error);
        return;
    }
    QStringList items;
    items.reserve(decomposition_.count);
    for (int i = 0; i < decomposition_.count; ++i)
        items.append(QString::fromStdString(decomposition_.DecomposedTexts[static_cast<std::size_t>(i)]));
    ComboBox3->appendItems(items);  // none chosen
}

void GradientPanel::setSpinEditText(const QString& text)
{
    // An equal text is left alone, so the caret stays where the user has it.
    if (SpinEdit->text() != text)
        SpinEdit->setText(text);
}

void GradientPanel::SpinEditKeyUp()
{
    // The correction comes first and the check below reads the field again, so "999" becomes "255"
    // and raises no message, while a lone "-" stays and does.
    setSpinEditText(UpdateCountField(SpinEdit->text(), CountEvent::KeyReleased));
    if (const auto error = CountFieldKeyError(SpinEdit->text())) {
        services_.dialogs.error(window(), *error);
        // The key that closes the message may be released over the field. The flag makes
        // eventFilter ignore that release, which would otherwise bring the same message up again;
        // the next key press clears it.
        messageClosingKeys_ = true;
    }
}

void GradientPanel::SpinEditExit()
{
    setSpinEditText(UpdateCountField(SpinEdit->text(), CountEvent::FocusLost));
}

// A text that is not an integer counts as 2, so stepping up from "-" gives "3" and stepping down
// gives "2".
void GradientPanel::SpinEditStep(CountEvent step)
{
    setSpinEditText(UpdateCountField(SpinEdit->text(), step));
}

void GradientPanel::ComboBox3Change(int index)
{
    if (index < 0 || index >= ComboBox3->count())
        return;
    // The colour comes from the item's text and not from decomposition_, so what is sent matches
    // the code the user sees.
    if (const auto c = DecomposedItemColour(ComboBox3->itemText(index).toStdString()))
        Q_EMIT colourChosen(*c);
}

// Returning true stops an event before the watched widget sees it. Key presses are therefore
// filtered before the field changes, while a key release finds the text that the press has already
// changed.
bool GradientPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == SpinEdit) {
        if (type == QEvent::KeyPress) {
            messageClosingKeys_ = false;
            auto* key = static_cast<QKeyEvent*>(event);
            // The arrow is swallowed after the step. Its release still reaches SpinEditKeyUp,
            // which leaves the new value alone because it is already in range.
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                SpinEditStep(key->key() == Qt::Key_Up ? CountEvent::StepUp : CountEvent::StepDown);
                return true;
            }
            const QString text = key->text();
            // Keys without text, such as Shift, pass through. Delete is named because its text can
            // be character 127, which CountFieldAccepts refuses, and the field would then never
            // get the key.
            if (!text.isEmpty() && key->key() != Qt::Key_Delete &&
                !CountFieldAccepts(text.front(), QLocale().decimalPoint().front()))
                return true;
        } else if (type == QEvent::KeyRelease) {
            // A held key sends repeated releases; only the real one at the end is checked, so the
            // text is not corrected in the middle of a repeat.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() && !messageClosingKeys_)
                SpinEditKeyUp();
        } else if (type == QEvent::FocusOut) {
            // A menu opening over the field, or another window becoming active,
            // does not take the focus from it within the window.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) {
                // Once the focus has gone elsewhere there is no closing key left to wait for, so
                // the next release in the field is handled normally.
                messageClosingKeys_ = false;
                SpinEditExit();
            }
        }
    } else if (type == QEvent::MouseButtonRelease) {
        if (watched == Shape4)
            Shape4MouseUp();
        else if (watched == Shape6)
            Shape6MouseUp();
        else if (watched == Image5 || watched == Shape7)
            Image5MouseUp(static_cast<QMouseEvent*>(event));
    }
    // Events not swallowed above go on to their widget, so the field still handles its own keys
    // and focus changes after the panel has acted.
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace tavlin
