// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colour_group.h"

#include "colour/edits.h"
#include "colour/notations.h"
#include "platform/ini_file.h"
#include "window/tool_bar.h"
#include "widgets/shared_style.h"
#include "window/toolbar_icons.h"

#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QSlider>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tavlin {

namespace {

// Lets the user mix a colour with sliders, typed components and one-click edits, and shows one
// colour in all those controls together. showColour pushes a colour into the controls; user
// actions run the other way and end in colourChosen, leaving it to the owner to call showColour
// again. Sliders also signal when code moves them, so the owner should hold RefreshGuard true
// around showColour. Keys for the component boxes pass through eventFilter: a press is filtered, a
// release reads the boxes.
QSlider* makeSlider(QWidget* parent, int x, int y, const QString& hint)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(x, y, 148, 12);
    s->setRange(0, 255);
    s->setValue(0);
    s->setPageStep(16);
    s->setToolTip(hint);
    return s;
}

QLineEdit* makeComponentBox(QWidget* parent, int x, int y)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(x, y, 32, 19);
    e->setMaxLength(3);
    e->setTextMargins(0, 0, 0, 0);
    // Digits need no shaping: Qt places their glyphs itself, as HarfBuzz would,
    // and a new number is laid out at a fraction of the cost (the magnifier
    // writes three at every look). The rest of the font is the group's.
    QFont digits;
    digits.setStyleStrategy(QFont::PreferNoShaping);
    e->setFont(digits);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    e->setPalette(p);
    return e;
}

// The style of the group's boxes: the application's, except that a box that
// fills its own background has its panel (frame and field) drawn once per size,
// state and palette into a picture over that background, and then copied: the
// boxes' texts change on every look of the magnifier, and stroking the rounded
// frame again each time was most of a box's repaint. The same pixels as drawing
// it there, since it is drawn over the same colour.
class BoxPanelStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelLineEdit || !widget || !widget->autoFillBackground() || option->rect.isEmpty() ||
            painter->transform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const Key key{option->rect.size(), painter->device()->devicePixelRatio(), int(option->state),
                      option->palette.cacheKey(), widget->palette().color(widget->backgroundRole()).rgba()};
        auto it = std::find_if(panels_.begin(), panels_.end(), [&](const Panel& p) { return p.key == key; });
        if (it == panels_.end()) {
            if (panels_.size() >= 32)
                panels_.clear();
            QPixmap panel(key.size * key.ratio);
            panel.setDevicePixelRatio(key.ratio);
            panel.fill(QColor::fromRgba(key.under));
            QPainter p(&panel);
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                QStyleOptionFrame at(*frame);  // a box's option, as the style reads it
                at.rect.moveTopLeft(QPoint(0, 0));
                QProxyStyle::drawPrimitive(element, &at, &p, widget);
            } else {
                QStyleOption at(*option);
                at.rect.moveTopLeft(QPoint(0, 0));
                QProxyStyle::drawPrimitive(element, &at, &p, widget);
            }
            p.end();
            panels_.push_back(Panel{key, panel});
            it = panels_.end() - 1;
        }
        painter->drawPixmap(option->rect.topLeft(), it->picture);
    }

private:
    struct Key {
        QSize size;
        qreal ratio;
        int state;
        qint64 palette;
        QRgb under;
        bool operator==(const Key&) const = default;
    };
    struct Panel {
        Key key;
        QPixmap picture;
    };
    mutable std::vector<Panel> panels_;  // a few: four boxes, their states
};

QLabel* makeCaption(QWidget* parent, int x, int y, const QString& text, const QString& hint)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, 12, 14);
    l->setToolTip(hint);
    return l;
}

// Sets an edit box's text only when it differs, so a box being typed in keeps its
// caret and selection when its value is already right.
void SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

}  // namespace

ColourPanel::ColourPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the colour fills it: nothing beneath is painted for it
}

void ColourPanel::setColor(tavlin::Colour c)
{
    // Compares all 32 bits, so a change in the top byte alone is still stored.
    if (c == color_)
        return;
    color_ = c;
    update();
}

void ColourPanel::paintEvent(QPaintEvent*)
{
    // The colour and QFrame's plain one-pixel box in the text colour, drawn here
    // in one go.
    QPainter p(this);
    p.fillRect(rect(), QColor(tavlin::Red(color_), tavlin::Green(color_), tavlin::Blue(color_)));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourPanel::contextMenuEvent(QContextMenuEvent* e)
{
    Q_EMIT contextMenuRequested(e->globalPos());
}

ColourGroup::ColourGroup(QWidget* form, platform::IDialogs& dialogs)
    : QGroupBox(QStringLiteral("Цвет"), form), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("GroupBoxColour"));
    setGeometry(4, 247, 201, 189);

    Panel1 = new ColourPanel(this);
    Panel1->setGeometry(4, 16, 192, 40);
    Panel1->setToolTip(QStringLiteral("Цвет"));

    makeCaption(this, 6, 61, QStringLiteral("R"), QStringLiteral("Красный цвет"));
    makeCaption(this, 6, 83, QStringLiteral("G"), QStringLiteral("Зеленый цвет"));
    makeCaption(this, 6, 105, QStringLiteral("B"), QStringLiteral("Синий цвет"));
    TrackBar1 = makeSlider(this, 18, 63, QStringLiteral("Red color"));
    TrackBar2 = makeSlider(this, 18, 85, QStringLiteral("Green color"));
    TrackBar3 = makeSlider(this, 18, 107, QStringLiteral("Blue color"));
    ER = makeComponentBox(this, 164, 60);
    EG = makeComponentBox(this, 164, 82);
    EB = makeComponentBox(this, 164, 104);

    ComboBox = new QComboBox(this);
    ComboBox->setGeometry(4, 130, 88, 21);
    for (int i = 0; i < kNotationCount; ++i)
        ComboBox->addItem(QString::fromStdString(NotationName(i)));
    ComboBox->setMaxVisibleItems(13);
    ComboBox->setCurrentIndex(0);

    EditColor = new QLineEdit(this);
    EditColor->setGeometry(94, 128, 102, 21);
    EditColor->setReadOnly(true);
    QFont bold = EditColor->font();
    bold.setBold(true);
    EditColor->setFont(bold);
    QPalette p = EditColor->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    EditColor->setPalette(p);

    ToolBar7 =
        MakeToolBar(this, QRect(4, 154, 193, 30), 40, {&ToolButton7, &ToolButton9, &ToolButton11, &ToolButton13});
    ToolButton7->setToolTip(QStringLiteral("Выравнить до WebSafe"));
    ToolButton7->setIcon(icons::WebSafe());
    ToolButton9->setToolTip(QStringLiteral("Светлее"));
    ToolButton9->setIcon(icons::Lighter());
    ToolButton11->setToolTip(QStringLiteral("Темнее"));
    ToolButton11->setIcon(icons::Darker());
    ToolButton13->setToolTip(QStringLiteral("Копировать в буфер"));
    ToolButton13->setIcon(icons::Copy());

    // The controls go by their names, so tests find them without reaching in here.
    const std::pair<QWidget*, const char*> names[] = {{Panel1, "Panel1"},
                                                      {TrackBar1, "TrackBar1"},
                                                      {TrackBar2, "TrackBar2"},
                                                      {TrackBar3, "TrackBar3"},
                                                      {ER, "ER"},
                                                      {EG, "EG"},
                                                      {EB, "EB"},
                                                      {ComboBox, "ComboBox"},
                                                      {EditColor, "EditColor"},
                                                      {ToolBar7, "ToolBar7"},
                                                      {ToolButton7, "ToolButton7"},
                                                      {ToolButton9, "ToolButton9"},
                                                      {ToolButton11, "ToolButton11"},
                                                      {ToolButton13, "ToolButton13"}};
    for (const auto& [w, name] : names)
        w->setObjectName(QLatin1String(name));
    // The sliders and boxes take the group's shade once it is polished (fillLikeTheGroup).

    for (QSlider* s : {TrackBar1, TrackBar2, TrackBar3})
        connect(s, &QSlider::valueChanged, this, &ColourGroup::TrackBar1Change);
    connect(ComboBox, &QComboBox::activated, this, &ColourGroup::ComboBoxChange);
    connect(ToolButton13, &QToolButton::clicked, this, &ColourGroup::ToolButton13Click);
    connect(ToolButton7, &QToolButton::clicked, this, &ColourGroup::ToolButton7Click);
    connect(ToolButton9, &QToolButton::clicked, this, &ColourGroup::ToolButton9Click);
    connect(ToolButton11, &QToolButton::clicked, this, &ColourGroup::ToolButton11Click);
    connect(Panel1, &ColourPanel::contextMenuRequested, this, &ColourGroup::swatchMenuRequested);
    for (QLineEdit* e : {ER, EG, EB})
        e->installEventFilter(this);
}

// Each setValue that changes a slider runs TrackBar1Change at once. Without the guard, going from
// black to 0x00332211 would first announce 0x00000011, a mix of new red with old green and blue.
void ColourGroup::showColour(Colour current)
{
    TrackBar1->setValue(Red(current));
    TrackBar2->setValue(Green(current));
    TrackBar3->setValue(Blue(current));
    SetEditText(ER, QString::number(TrackBar1->value()));
    SetEditText(EG, QString::number(TrackBar2->value()));
    SetEditText(EB, QString::number(TrackBar3->value()));

    const int R = TrackBar1->value(), G = TrackBar2->value(), B = TrackBar3->value();
    // The conversions see only the three components; the whole value is passed along beside them
    // because its top byte is not in any slider.
    const Conversions conv = Convert(R, G, B);
    const int index = ComboBox->currentIndex();
    if (index >= 0 && index < kNotationCount)
        SetEditText(EditColor, QString::fromStdString(NotationText(index, current, conv)));

    Panel1->setColor(current);
}

// What a new colour changes (the sliders and the boxes) fills its own
// background with the shade the group shows inside its frame, so that the change
// repaints it alone and not the group's frame and caption beneath it too, and
// looks the same. The shade is read off the group as its style paints it (over
// the window's background); it is kept in a palette role neither control draws
// with, since a slider's and a box's frames are worked out from the window's.
void ColourGroup::fillLikeTheGroup()
{
    const QPoint inside(width() / 2, Panel1->geometry().bottom() + 3);  // between the swatch and the sliders
    QImage shade(1, 1, QImage::Format_RGB32);
    QPainter p(&shade);
    p.fillRect(shade.rect(), window()->palette().brush(QPalette::Window));
    p.end();
    render(&shade, QPoint(), QRegion(QRect(inside, QSize(1, 1))), QWidget::RenderFlags());
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBar1, TrackBar2, TrackBar3, ER, EG, EB, EditColor}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::AlternateBase, shade.pixelColor(0, 0));
        w->setPalette(palette);
        w->setBackgroundRole(QPalette::AlternateBase);
        w->setAutoFillBackground(true);
        if (qobject_cast<QLineEdit*>(w) && w->style() != SharedStyle<BoxPanelStyle>())
            w->setStyle(SharedStyle<BoxPanelStyle>());
    }
}

bool ColourGroup::event(QEvent* event)
{
    const bool done = QGroupBox::event(event);
    if (event->type() == QEvent::Polish)  // its style, palette and fonts as they will be shown
        fillLikeTheGroup();
    return done;
}

void ColourGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) &&
        testAttribute(Qt::WA_WState_Polished))
        fillLikeTheGroup();
}

int ColourGroup::notation() const
{
    return ComboBox->currentIndex();
}

void ColourGroup::setNotation(int index)
{
    // Index -1 clears the selection; notation() then returns -1 and showColour leaves the code
    // field alone.
    ComboBox->setCurrentIndex(index >= 0 && index < kNotationCount ? index : -1);
}

Colour ColourGroup::swatchColour() const
{
    return Panel1->Color();
}

// Changes the swatch alone: sliders, boxes and code field keep their values, and no signal is
// sent.
void ColourGroup::setSwatchColour(Colour c)
{
    Panel1->setColor(c);
}

void ColourGroup::TrackBar1Change()
{
    if (refreshGuard_)
        return;
    Q_EMIT colourChosen(MakeColour(TrackBar1->value(), TrackBar2->value(), TrackBar3->value()));
}

// The code field still shows the old notation here; it is rewritten when showColour next runs with
// the new index.
void ColourGroup::ComboBoxChange()
{
    Q_EMIT refreshRequested();
}

void ColourGroup::ToolButton13Click()
{
    // QLineEdit copies only what is selected, so the selection must come first.
    EditColor->selectAll();
    EditColor->copy();
}

bool ColourGroup::ERKeyPress(QLineEdit* box, QKeyEvent* key)
{
    // Only keys that type a character reach the filter: caret movement, Delete and
    // focus keys are not characters.
    const QString text = key->text();
    // Delete and Tab can carry a control character as their text, so testing for empty text alone
    // would not let them through.
    if (text.isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const char32_t ch = text.front().unicode();
    return !KeyFilterPasses(ch, box->text().toStdU16String(), box->cursorPosition());
}

void ColourGroup::componentKeyUp(QLineEdit* box)
{
    if (box->text().isEmpty())
        return;
    const auto own = platform::parseInteger(box->text());
    if (!own) {
        dialogs_.error(window(), NotIntegerMessage(box->text()));
        return;
    }
    if (*own > 255)
        box->setText(QStringLiteral("255"));
    if (refreshGuard_)
        return;
    int value[3];
    QLineEdit* order[3] = {EB, EG, ER};
    for (int i = 0; i < 3; ++i) {
        const auto v = platform::parseInteger(order[i]->text());
        if (!v) {
            dialogs_.error(window(), NotIntegerMessage(order[i]->text()));
            return;
        }
        value[i] = *v;
    }
    Q_EMIT colourChosen(MakeColour(value[2], value[1], value[0]));
}

void ColourGroup::ERKeyUp()
{
    componentKeyUp(ER);
}
void ColourGroup::EGKeyUp()
{
    componentKeyUp(EG);
}
void ColourGroup::EBKeyUp()
{
    componentKeyUp(EB);
}

void ColourGroup::editSliders(int (*edit)(int))
{
    if (refreshGuard_)
        return;
    // Each slider that moves runs TrackBar1Change on the way.
    TrackBar1->setValue(edit(TrackBar1->value()));
    TrackBar2->setValue(edit(TrackBar2->value()));
    TrackBar3->setValue(edit(TrackBar3->value()));
    Q_EMIT colourChosen(MakeColour(TrackBar1->value(), TrackBar2->value(), TrackBar3->value()));
}

void ColourGroup::ToolButton7Click()
{
    editSliders(&WebSafe);
}
void ColourGroup::ToolButton9Click()
{
    editSliders(&Lighter);
}
void ColourGroup::ToolButton11Click()
{
    editSliders(&Darker);
}

// Starts from the swatch's full 32-bit value, not from the sliders, which hold only the three
// components.
void ColourGroup::Invertcolor1Click()
{
    Panel1->setColor(Invert(Panel1->Color()));
    Q_EMIT colourChosen(Panel1->Color());
}

bool ColourGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == ER || box == EG || box == EB)) {
        // Returning true swallows the key before the box sees it; false lets the box insert it as
        // usual.
        if (event->type() == QEvent::KeyPress)
            return ERKeyPress(box, static_cast<QKeyEvent*>(event));
        // By the release the box already holds the new text. A held key produces repeated
        // releases, and skipping those means the boxes are read once, when the key really comes
        // up.
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            if (box == ER)
                ERKeyUp();
            else if (box == EG)
                EGKeyUp();
            else
                EBKeyUp();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace tavlin
