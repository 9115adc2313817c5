// SPDX-License-Identifier: GPL-3.0-or-later
#include "PALETTE.h"

#include "controls.h"
#include "skin.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <cmath>

namespace dovetint {

using namespace layout;

namespace {

// Used twice: as the window title, and as the words drawn into the TITLE picture at the first
// showing.
const QString kCaption = QStringLiteral("Quorvale Palette");

// The pointer in the dialog's logical pixels, over the platform's device pixels.
class LogicalPointer final : public platform::IPointer {
public:
    // Keeps references and owns neither object, so the device pointer and the screen must outlive
    // this adapter.
    LogicalPointer(platform::IPointer& device, platform::IScreen& screen) : device_(device), screen_(screen) {}

    QPoint position() override
    {
        // Rounded down rather than cast directly, because a cast cuts towards zero. A logical x of
        // -0.5 becomes -1 here; a bare cast would give 0 and merge the pixels on both sides of the
        // origin, which matters where a monitor lies left of or above it.
        const QPointF p = screen_.toLogical(device_.position());
        return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }
    void warp(QPoint p) override { device_.warp(screen_.toDevice(QPointF(p))); }
    void hide() override { device_.hide(); }
    void show() override { device_.show(); }
    bool hidden() const override { return device_.hidden(); }

private:
    platform::IPointer& device_;
    platform::IScreen& screen_;
};

// Sets a box's text only when it differs (an equal write would move the caret).
void writeText(QLineEdit* box, const std::string& text)
{
    const QString t = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    if (box->text() != t)
        box->setText(t);
}

// Turns a box's text into the byte strings the model's handlers take. Characters outside Latin-1
// do not survive this, so a caller that wants to quote the typed text must keep the QString.
std::string latin1(const QString& s)
{
    return s.toLatin1().toStdString();
}

// Qt reports the main key as Key_Return and the keypad's as Key_Enter; either one commits a box.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// MODEL is built on *POINTER, so POINTER must stay declared before it in the class: members are
// initialised in declaration order and destroyed in reverse, which keeps the pointer alive for the
// model's whole life.
TPALETTE_DIALOG::TPALETTE_DIALOG(platform::Services services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), SERVICES(services),
      POINTER(std::make_unique<LogicalPointer>(services.pointer, services.screen)), MODEL(*POINTER)
{
    setObjectName(QStringLiteral("PALETTE_DIALOG"));
    setWindowTitle(kCaption);
    setFixedSize(CLIENT);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The control pointers have no value until BUILD_CONTROLS has run. CONNECT_HANDLERS uses them,
    // and MAKE_PALETTE writes to them through SYNC, so both must come later.
    BUILD_CONTROLS();
    BUILD_MENU();
    CONNECT_HANDLERS();
    // The model has to know the dialog's place before the first SYNC, which moves the dialog to
    // wherever the model's view says it is.
    MODEL.DIALOG_MOVED(geometry().topLeft());
    MAKE_PALETTE();  // FormCreate
}

TPALETTE_DIALOG::~TPALETTE_DIALOG()
{
    // Ends a drag still in progress while the model and its pointer exist; both are destroyed
    // right after this body.
    MODEL.END_DRAGS();
}

void TPALETTE_DIALOG::BUILD_CONTROLS()
{
    // Sets the object name and hands the same pointer back with its concrete type, so creating,
    // naming and storing a control fit in one expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    const QFont font = skin::SansSerif(11);
    setFont(font);

    // Pictures and shapes first: the panels and boxes stand above them. The two
    // with words are drawn at the first showing (setVisible): drawn here, their
    // faces would be loaded at the program's start for a dialog still hidden.
    const auto toDraw = [](const QRect& r) {
        QImage blank(r.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    };
    Shape9 = named(new Shape(this, layout::Shape9), "Shape9");
    TITLE = named(new Image(this, layout::TITLE, toDraw(layout::TITLE)), "TITLE");
    CLOSEBUTTON = named(new Image(this, layout::CLOSEBUTTON, skin::CloseButton()), "CLOSEBUTTON");
    BOTTOM = named(new Image(this, layout::BOTTOM, skin::Bottom()), "BOTTOM");
    Image2 = named(new Image(this, layout::Image2, toDraw(layout::Image2)), "Image2");
    Shape8 = named(new Shape(this, layout::Shape8, 0xEBEBEB), "Shape8");
    PALETTE_SHAPE = named(new Shape(this, layout::PALETTE_SHAPE), "PALETTE_SHAPE");
    PALETTE_CANVAS = named(new Image(this, layout::PALETTE_CANVAS), "PALETTE_CANVAS");
    // Tells Qt that the picture covers the whole control, so the background is not erased before
    // each paint. The picture must then really fill the control, or old pixels would stay visible.
    PALETTE_CANVAS->setAttribute(Qt::WA_OpaquePaintEvent);
    HUE_SHAPE = named(new Shape(this, layout::HUE_SHAPE), "HUE_SHAPE");
    HUE_CANVAS = named(new Image(this, layout::HUE_CANVAS), "HUE_CANVAS");
    HUE_CANVAS->setAttribute(Qt::WA_OpaquePaintEvent);
    COLOR_SHADOW =
        named(new Image(this, QRect(PALETTE_CANVAS->pos() - QPoint(1, 1), layout::COLOR_SHADOW), skin::Shadow()),
              "COLOR_SHADOW");

    // One table serves two passes: captions are made now, and boxes further down, after the
    // pictures and shapes, which keeps the boxes above them. The pointers to member pointers let
    // each pass fill in the right member, and the shared top keeps a caption level with its box.
    struct Row {
        QLabel** caption;
        const char* captionName;
        const char* letter;
        QLineEdit** box;
        const char* boxName;
        int top;
    };
    const Row rows[] = {
        {&R_CAPTION, "R_CAPTION", "R", &R_INPUT, "R_INPUT", 42},
        {&G_CAPTION, "G_CAPTION", "G", &G_INPUT, "G_INPUT", 64},
        {&B_CAPTION, "B_CAPTION", "B", &B_INPUT, "B_INPUT", 86},
        {&HUE_CAPTION, "HUE_CAPTION", "H", &HUE_INPUT, "HUE_INPUT", 113},
        {&SAT_CAPTION, "SAT_CAPTION", "S", &SAT_INPUT, "SAT_INPUT", 135},
        {&LIG_CAPTION, "LIG_CAPTION", "L", &LIG_INPUT, "LIG_INPUT", 157},
    };
    for (const Row& r : rows) {
        auto* caption = named(new QLabel(QString::fromLatin1(r.letter), this), r.captionName);
        caption->setGeometry(386, r.top, 10, 19);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        *r.caption = caption;
    }
    // The decorative swatches beside the numbers.
    new Shape(this, QRect(441, 42, 19, 19), 0x0000FF);
    // Red sits in the low byte of a fill and blue in the high one: the R row at 42 has 0x0000FF,
    // the B row at 86 has 0xFF0000. No pointer to these swatches is kept; as children of the
    // dialog they are deleted with it.
    new Shape(this, QRect(441, 64, 19, 19), 0x00FF00);
    new Shape(this, QRect(441, 86, 19, 19), 0xFF0000);
    new Shape(this, QRect(441, 113, 19, 19), 0x0000FF);
    new Image(this, QRect(441, 135, 19, 19), skin::SaturationSwatch());
    new Shape(this, QRect(441, 157, 19, 19), 0x000080);

    Image3 = named(new Image(this, QRect(396, 204, 16, 16), skin::CopyButton()), "Image3");
    Image3->setToolTip(QStringLiteral("Copy to clipboard"));
    Image4 = named(new Image(this, QRect(444, 204, 16, 16), skin::ModeButton()), "Image4");
    Image4->setToolTip(QStringLiteral("Change color display mode"));
    COLOR_IMPORTED = named(new Shape(this, QRect(397, 231, 56, 56)), "COLOR_IMPORTED");
    COLOR_NEW = named(new Shape(this, QRect(406, 240, 39, 39), 0xFFFFFF, false), "COLOR_NEW");
    COLOR_NEW->disable();
    struct Quick {
        Shape** shape;
        const char* name;
        std::uint32_t fill;
        int top;
    };
    // The fill is more than decoration: a press reads it back from the shape and imports it, so
    // changing a value here changes the colour chosen.
    const Quick quick[] = {
        {&Shape15, "Shape15", 0xFF00FF, 295}, {&Shape12, "Shape12", 0xFF0000, 313},
        {&Shape14, "Shape14", 0xFFFF00, 331}, {&Shape11, "Shape11", 0x00FF00, 349},
        {&Shape13, "Shape13", 0x00FFFF, 367}, {&IMPORTER, "IMPORTER", 0x0000FF, 385},
    };
    for (const Quick& q : quick)
        *q.shape = named(new Shape(this, QRect(397, q.top, 19, 19), q.fill), q.name);

    // The boxes.
    for (const Row& r : rows) {
        auto* box = named(new QLineEdit(this), r.boxName);
        box->setGeometry(397, r.top, 41, 19);
        *r.box = box;
    }
    WEB_COLOR = named(new QLineEdit(this), "WEB_COLOR");
    WEB_COLOR->setGeometry(397, 184, 63, 19);
    for (QLineEdit* box : {R_INPUT, G_INPUT, B_INPUT, HUE_INPUT, SAT_INPUT, LIG_INPUT, WEB_COLOR}) {
        box->setFrame(false);
        // The Tab key does not stop at these boxes; the user gets into one by clicking it.
        box->setFocusPolicy(Qt::ClickFocus);
        box->setFont(font);
        box->setTextMargins(2, 0, 0, 0);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, ToQColor(box == WEB_COLOR ? 0xF9F2EC : 0xEBEBEB));
        p.setColor(QPalette::Text, Qt::black);
        box->setPalette(p);
        // Lets the dialog see a key before the box does, which is how Enter commits a typed value.
        box->installEventFilter(this);
    }

    // The colour selector: its top-left corner is the chosen pixel of the square.
    COLOR_SELECTOR =
        named(new Panel(this, QRect(PALETTE_CANVAS->pos(), layout::COLOR_SELECTOR), 0xB1B1B1), "COLOR_SELECTOR");
    QWidget* cs = COLOR_SELECTOR->client();
    // Coordinates are relative to the panel's client widget, and a child is clipped to its parent.
    // Starting at -1, -1 therefore hides the frame's top row and left column.
    COLOR_COLORFRAME = named(new Shape(cs, QRect(-1, -1, 56, 56)), "COLOR_COLORFRAME");
    COLOR_POINT = named(new Image(cs, QRect(0, 0, 9, 9), skin::ColorPoint()), "COLOR_POINT");
    COLOR_POINT->disable();
    Shape7 = named(new Shape(cs, QRect(54, 40, 17, 15), 0x000000), "Shape7");
    Shape2 = named(new Shape(cs, QRect(40, 54, 15, 17), 0x000000), "Shape2");
    COLOR_MAX = named(new Shape(cs, QRect(43, -1, 12, 12), 0xFFFFFF, false), "COLOR_MAX");
    COLOR_MINLIG = named(new Shape(cs, QRect(-1, 43, 12, 12), 0x000000, false), "COLOR_MINLIG");
    COLOR_DESAT = named(new Shape(cs, QRect(54, 41, 17, 14), 0xFFFFFF, false), "COLOR_DESAT");
    COLOR_MAXSAT = named(new Shape(cs, QRect(41, 54, 14, 17), 0xFFFFFF, false), "COLOR_MAXSAT");
    for (Shape* s : {COLOR_MAX, COLOR_MINLIG, COLOR_DESAT, COLOR_MAXSAT})
        s->disable();
    LIG_UP = named(new Image(cs, QRect(56, 1, 15, 15), skin::Arrow(skin::Direction::Up)), "LIG_UP");
    LIG_DOWN = named(new Image(cs, QRect(56, 24, 15, 15), skin::Arrow(skin::Direction::Down)), "LIG_DOWN");
    SAT_DOWN = named(new Image(cs, QRect(1, 56, 15, 15), skin::Arrow(skin::Direction::Left)), "SAT_DOWN");
    SAT_UP = named(new Image(cs, QRect(24, 56, 15, 15), skin::Arrow(skin::Direction::Right)), "SAT_UP");
    LIG_SELECTOR = named(new Image(cs, QRect(56, 17, 15, 6), skin::LigHandle()), "LIG_SELECTOR");
    LIG_SELECTOR->setCursor(Qt::SplitVCursor);
    SAT_SELECTOR = named(new Image(cs, QRect(17, 56, 6, 15), skin::SatHandle()), "SAT_SELECTOR");
    SAT_SELECTOR->setCursor(Qt::SplitHCursor);

    // The hue selector: its vertical middle is the chosen row of the strip.
    HUE_SELECTOR = named(new Panel(this,
                                   QRect(HUE_SELECTOR_LEFT, HUE_CANVAS->y() - HUE_SELECTOR_HEIGHT / 2,
                                         HUE_SELECTOR_WIDTH, HUE_SELECTOR_HEIGHT),
                                   0xB1B1B1),
                         "HUE_SELECTOR");
    QWidget* hs = HUE_SELECTOR->client();
    HUE_COLORFRAME = named(new Shape(hs, QRect(-1, -1, HUE_COLORFRAME_WIDTH, 38), 0x0000FF), "HUE_COLORFRAME");
    HUE_POINT = named(new Image(hs, QRect(0, 12, 9, 9), skin::HuePoint()), "HUE_POINT");
    HUE_POINT->disable();
    HUE_UP = named(new Image(hs, QRect(HUE_ARROWS_LEFT, 1, 15, 15), skin::Arrow(skin::Direction::Up)), "HUE_UP");
    HUE_DOWN = named(new Image(hs, QRect(HUE_ARROWS_LEFT, 17, 15, 15), skin::Arrow(skin::Direction::Down)), "HUE_DOWN");

    // The canvases get the addresses of the model's own bitmaps. After the model redraws one, the
    // canvas needs only pictureChanged(), as SYNC and MAKE_PALETTE call it.
    PALETTE_CANVAS->showPicture(&MODEL.PALETTE_BITMAP());
    HUE_CANVAS->showPicture(&MODEL.HUE_BITMAP());
}

void TPALETTE_DIALOG::BUILD_MENU()
{
    DOVETINTMODE_POPUP = new QMenu(this);
    DOVETINTMODE_POPUP->setObjectName(QStringLiteral("DOVETINTMODE_POPUP"));
    // This entry is connected to nothing and serves as the menu's heading; the five below it
    // choose the notation.
    Changecolordisplaymode1 = DOVETINTMODE_POPUP->addAction(QIcon(QPixmap::fromImage(skin::MenuPicture())),
                                                            QStringLiteral("Change color display mode:"));
    MenuItem1 = DOVETINTMODE_POPUP->addAction(QStringLiteral("Web: #000000"));
    MenuItem2 = DOVETINTMODE_POPUP->addAction(QStringLiteral("Web: #000"));
    MenuItem3 = DOVETINTMODE_POPUP->addAction(QStringLiteral("Hex: 0x000000"));
    MenuItem4 = DOVETINTMODE_POPUP->addAction(QStringLiteral("System: $00000000"));
    MenuItem5 = DOVETINTMODE_POPUP->addAction(QStringLiteral("System: clRed, clBlue"));
    Changecolordisplaymode1->setObjectName(QStringLiteral("Changecolordisplaymode1"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    MenuItem5->setObjectName(QStringLiteral("MenuItem5"));
    connect(MenuItem1, &QAction::triggered, this, &TPALETTE_DIALOG::MENU_WEBClick);
    connect(MenuItem2, &QAction::triggered, this, &TPALETTE_DIALOG::MENU_WEBSHORTSUPPORTClick);
    connect(MenuItem3, &QAction::triggered, this, &TPALETTE_DIALOG::MENU_HEXClick);
    connect(MenuItem4, &QAction::triggered, this, &TPALETTE_DIALOG::MENU_SYSClick);
    connect(MenuItem5, &QAction::triggered, this, &TPALETTE_DIALOG::MENU_SYSIDENTSUPPORTClick);
}

void TPALETTE_DIALOG::CONNECT_HANDLERS()
{
    // A handler of the model, then the controls brought up to date.
    const auto step = [this](void (PaletteModel::*handler)()) {
        // The handler is captured by value because the parameter is gone by the time the signal
        // fires. Qt accepts a functor with fewer arguments than the signal carries, so the same
        // wrapper fits clicks and the mouse signals that pass an event.
        return [this, handler] {
            (MODEL.*handler)();
            SYNC();
        };
    };
    // A press at X, Y of the control.
    const auto pressAt = [this](void (PaletteModel::*handler)(int, int)) {
        return [this, handler](QMouseEvent* e) {
            // The position is relative to the control that was pressed, and toPoint() rounds to
            // the nearest pixel: 10.6 becomes 11. Only presses hand coordinates to the model; the
            // move and release handlers go through step and get none.
            const QPoint p = e->position().toPoint();
            (MODEL.*handler)(p.x(), p.y());
            SYNC();
        };
    };

    // Every arrow but LIG_DOWN steps on the second press of a double click too.
    connect(HUE_UP, &Control::click, this, step(&PaletteModel::HUE_UPClick));
    connect(HUE_UP, &Control::dblClick, this, step(&PaletteModel::HUE_UPClick));
    connect(HUE_DOWN, &Control::click, this, step(&PaletteModel::HUE_DOWNClick));
    connect(HUE_DOWN, &Control::dblClick, this, step(&PaletteModel::HUE_DOWNClick));
    connect(LIG_UP, &Control::click, this, step(&PaletteModel::LIG_UPClick));
    connect(LIG_UP, &Control::dblClick, this, step(&PaletteModel::LIG_UPClick));
    connect(LIG_DOWN, &Control::click, this, step(&PaletteModel::LIG_DOWNClick));
    connect(SAT_DOWN, &Control::click, this, step(&PaletteModel::SAT_DOWNClick));
    connect(SAT_DOWN, &Control::dblClick, this, step(&PaletteModel::SAT_DOWNClick));
    connect(SAT_UP, &Control::click, this, step(&PaletteModel::SAT_UPClick));
    connect(SAT_UP, &Control::dblClick, this, step(&PaletteModel::SAT_UPClick));

    connect(HUE_COLORFRAME, &Control::mouseDown, this, step(&PaletteModel::HUE_COLORFRAMEMouseDown));
    connect(HUE_COLORFRAME, &Control::mouseMove, this, step(&PaletteModel::HUE_COLORFRAMEMouseMove));
    connect(HUE_COLORFRAME, &Control::mouseUp, this, step(&PaletteModel::HUE_COLORFRAMEMouseUp));
    connect(COLOR_COLORFRAME, &Control::mouseDown, this, pressAt(&PaletteModel::COLOR_COLORFRAMEMouseDown));
    connect(COLOR_COLORFRAME, &Control::mouseMove, this, step(&PaletteModel::COLOR_COLORFRAMEMouseMove));
    connect(COLOR_COLORFRAME, &Control::mouseUp, this, step(&PaletteModel::COLOR_COLORFRAMEMouseUp));
    connect(LIG_SELECTOR, &Control::mouseDown, this, step(&PaletteModel::LIG_SELECTORMouseDown));
    connect(LIG_SELECTOR, &Control::mouseMove, this, step(&PaletteModel::LIG_SELECTORMouseMove));
    connect(LIG_SELECTOR, &Control::mouseUp, this, step(&PaletteModel::LIG_SELECTORMouseUp));
    connect(SAT_SELECTOR, &Control::mouseDown, this, step(&PaletteModel::SAT_SELECTORMouseDown));
    connect(SAT_SELECTOR, &Control::mouseMove, this, step(&PaletteModel::SAT_SELECTORMouseMove));
    connect(SAT_SELECTOR, &Control::mouseUp, this, step(&PaletteModel::SAT_SELECTORMouseUp));
    // The window has no system frame, so this picture is its handle. The model puts the new place
    // in its view, SYNC moves the dialog there, and moveEvent reports the place back.
    connect(TITLE, &Control::mouseDown, this, pressAt(&PaletteModel::TITLEMouseDown));
    connect(TITLE, &Control::mouseMove, this, step(&PaletteModel::TITLEMouseMove));
    connect(TITLE, &Control::mouseUp, this, step(&PaletteModel::TITLEMouseUp));

    // The shape is captured by value, so each connection keeps its own; a reference to the loop
    // variable would dangle after the loop.
    for (Shape* s : {Shape15, Shape12, Shape14, Shape11, Shape13, IMPORTER})
        connect(s, &Control::mouseDown, this, [this, s] { IMPORTERMouseDown(s); });

    connect(Image3, &Control::click, this, &TPALETTE_DIALOG::Image3Click);
    connect(Image4, &Control::click, this, &TPALETTE_DIALOG::Image4Click);
    connect(CLOSEBUTTON, &Control::click, this, &TPALETTE_DIALOG::CLOSEBUTTONClick);
    connect(Image2, &Control::click, this, &TPALETTE_DIALOG::Image2Click);
}

void TPALETTE_DIALOG::SYNC()
{
    const PaletteView& v = MODEL.VIEW();
    // A move leads to moveEvent, which reports the place to the model again. The test keeps a SYNC
    // that changes nothing from starting that round trip.
    if (geometry().topLeft() != v.dialog)
        move(v.dialog);
    // The panel's width, the frame's width and the arrows' left edge all come from the view and
    // must change together, or the arrows would no longer line up with the panel. The heights, and
    // the arrows' own y, stay as built.
    HUE_SELECTOR->setGeometry(HUE_SELECTOR_LEFT, v.hueSelectorTop, v.hueSelectorWidth, HUE_SELECTOR_HEIGHT);
    HUE_COLORFRAME->resize(v.hueFrameWidth, HUE_COLORFRAME->height());
    HUE_COLORFRAME->setFill(v.hueFrameFill);
    HUE_UP->move(v.hueArrowsLeft, HUE_UP->y());
    HUE_DOWN->move(v.hueArrowsLeft, HUE_DOWN->y());
    COLOR_SELECTOR->move(v.colorSelector);
    COLOR_SHADOW->move(v.colorShadow);
    COLOR_IMPORTED->setFill(ColorToRGB(v.colorImported));

    // Counts are compared for difference, not order, and several redraws between two calls cost
    // one repaint: with 3 shown and the model at 5, the canvas is told once and 5 is remembered.
    // The starting -1 differs from any count of 0 or more.
    if (MODEL.SQUARE_DRAWS() != SHOWN_SQUARE) {
        SHOWN_SQUARE = MODEL.SQUARE_DRAWS();
        PALETTE_CANVAS->pictureChanged();
    }
    // SYNC runs after each mouse move over the drag controls and also when the dialog loses
    // activation. Without this test it would write the model's values over text the user is still
    // typing; as it is, the boxes change only when the model has counted a new colour update.
    if (MODEL.COLOR_UPDATES() != SHOWN_UPDATE) {
        SHOWN_UPDATE = MODEL.COLOR_UPDATES();
        MODEL.WHILE_UPDATING([this](const PaletteView& shown) {
            COLOR_COLORFRAME->setFill(shown.colorFrameFill);
            COLOR_NEW->setFill(shown.colorFrameFill);
            COLOR_MAX->setFill(shown.colorMax);
            COLOR_DESAT->setFill(shown.colorDesat);
            COLOR_MAXSAT->setFill(shown.colorMaxSat);
            writeText(HUE_INPUT, shown.hue);
            writeText(SAT_INPUT, shown.saturation);
            writeText(LIG_INPUT, shown.lightness);
            writeText(R_INPUT, shown.red);
            writeText(G_INPUT, shown.green);
            writeText(B_INPUT, shown.blue);
            writeText(WEB_COLOR, shown.web);
        });
    }
}

void TPALETTE_DIALOG::MAKE_PALETTE()
{
    MODEL.MAKE_PALETTE();
    // SYNC compares a count for the square but has none for the hue strip, so the strip's canvas
    // must be told here.
    HUE_CANVAS->pictureChanged();
    SYNC();
}

void TPALETTE_DIALOG::IMPORT_COLOR(std::uint32_t value, bool showAsImported)
{
    MODEL.IMPORT_COLOR(value, showAsImported);
    SYNC();
}

void TPALETTE_DIALOG::IMPORTERMouseDown(Shape* sender)
{
    // With false, COLOR_IMPORTED is not set to the quick colour and keeps what it showed before.
    IMPORT_COLOR(sender->fill(), false);
}

// Serves the red, green and blue boxes alike. Enter in one of them commits all three texts
// together, so values typed into the other two count as well.
void TPALETTE_DIALOG::R_INPUTKeyDown(int key)
{
    if (!isEnter(key))
        return;
    // An empty message means the colour was taken. The view must not point into the strings passed
    // in: they are temporaries, gone at the end of this statement, while the message is read after
    // it.
    const std::string_view message =
        MODEL.R_INPUTKeyDown(latin1(R_INPUT->text()), latin1(G_INPUT->text()), latin1(B_INPUT->text()));
    if (!message.empty()) {
        SERVICES.dialogs.message(this, QString::fromLatin1(kProgramTitle),
                                 QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                                 platform::MessageIcon::None);
        // Leaving before SYNC keeps the rejected numbers in the boxes, where the user can correct
        // them.
        return;
    }
    SYNC();
}

void TPALETTE_DIALOG::WEB_COLORKeyDown(int key)
{
    if (!isEnter(key))
        return;
    const QString text = WEB_COLOR->text();
    if (!MODEL.WEB_COLORKeyDown(latin1(text))) {
        // The model's message is a template. Its %s is filled with the text as typed, not with the
        // Latin-1 form the model received, so the user sees exactly what was refused.
        SERVICES.dialogs.error(
            this, QString::fromLatin1(kInvalidInteger.data(), static_cast<qsizetype>(kInvalidInteger.size()))
                      .replace(QLatin1String("%s"), text));
        return;
    }
    SYNC();
}

void TPALETTE_DIALOG::Image4Click()
{
    // popup() returns at once, without waiting for a choice; the choice arrives later through the
    // triggered signal of a menu item.
    DOVETINTMODE_POPUP->popup(POINTER->position());
}

// Shared by the five menu slots, which differ only in the mode they pass. SYNC rewrites the code
// box only if the model counts a colour update for the change of mode.
void TPALETTE_DIALOG::MENU_MODE(ColorMode mode)
{
    MODEL.SET_COLOR_MODE(mode);
    SYNC();
}

void TPALETTE_DIALOG::MENU_WEBClick()
{
    MENU_MODE(ColorMode::WEB);
}

void TPALETTE_DIALOG::MENU_WEBSHORTSUPPORTClick()
{
    MENU_MODE(ColorMode::WEBSHORTSUPPORT);
}

void TPALETTE_DIALOG::MENU_HEXClick()
{
    MENU_MODE(ColorMode::HEX);
}

void TPALETTE_DIALOG::MENU_SYSClick()
{
    MENU_MODE(ColorMode::SYS);
}

void TPALETTE_DIALOG::MENU_SYSIDENTSUPPORTClick()
{
    MENU_MODE(ColorMode::SYSIDENTSUPPORT);
}

void TPALETTE_DIALOG::Image3Click()
{
    // Copies the box as it stands, including text typed but not yet committed with Enter. The
    // selection is needed only for the copy; setSelection(0, 0) drops it and leaves the caret at
    // the start.
    WEB_COLOR->selectAll();
    QGuiApplication::clipboard()->setText(WEB_COLOR->selectedText());
    WEB_COLOR->setSelection(0, 0);
}

void TPALETTE_DIALOG::CLOSEBUTTONClick()
{
    // Only the result code tells this from an accepted close: the model's colour is not put back.
    // A caller that wants to discard the choice has to look at what exec() returns.
    done(QDialog::Rejected);
}

void TPALETTE_DIALOG::Image2Click()
{
    // Must come before done(), since the caller reads CUR_COLOR() once exec() has returned.
    MODEL.UPDATE_COLORS();
    SYNC();
    done(QDialog::Accepted);
}

void TPALETTE_DIALOG::setVisible(bool visible)
{
    // Done here rather than in showEvent so that the pictures and the place are ready before the
    // window appears. Calls that hide the dialog skip the block.
    if (visible && !PLACED) {
        // Centred on the desktop the first time; later showings keep the place.
        PLACED = true;
        TITLE->setPicture(skin::Title(kCaption));
        Image2->setPicture(skin::OkPicture());
        // The platform gives the desktop in device pixels, while move() and width() work in
        // logical ones. With a desktop starting at x 0 and 1920 wide, a dialog 480 wide would go
        // to (1920 - 480) / 2 = 720.
        const QRect desktop = SERVICES.screen.toLogical(SERVICES.screen.geometry());
        move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
        // Qt may hold back the move event of a hidden window until it is shown. Telling the model
        // now keeps a SYNC in between from moving the dialog back to its old place.
        MODEL.DIALOG_MOVED(geometry().topLeft());
    }
    QDialog::setVisible(visible);
}

void TPALETTE_DIALOG::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Typing goes to the dialog even where no window manager activates it. (With
    // openbox, raise() here as well makes Qt take the window for one at 0, 0.)
    activateWindow();
}

bool TPALETTE_DIALOG::event(QEvent* e)
{
    // A drag also ends when the dialog loses the activation: the pointer comes back.
    if (e->type() == QEvent::WindowDeactivate) {
        MODEL.END_DRAGS();
        // Ending a drag can change the model's view, so the controls are brought up to date before
        // QDialog gets the event.
        SYNC();
    }
    return QDialog::event(e);
}

void TPALETTE_DIALOG::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    // Also catches moves the model did not ask for, such as one by the window manager. It reports
    // geometry().topLeft(), the same measure SYNC compares with, so the two agree.
    MODEL.DIALOG_MOVED(geometry().topLeft());
}

void TPALETTE_DIALOG::hideEvent(QHideEvent* e)
{
    // Each way of closing ends up here, so a drag cannot outlast the showing and leave the pointer
    // hidden or the next showing in the middle of a drag.
    MODEL.END_DRAGS();
    SYNC();
    QDialog::hideEvent(e);
}

void TPALETTE_DIALOG::keyPressEvent(QKeyEvent* e)
{
    // There is no cancel: Escape does not close the dialog.
    if (e->key() == Qt::Key_Escape) {
        // QDialog's own handler rejects the dialog on Escape, so the key is taken here and does
        // not reach it.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TPALETTE_DIALOG::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        // The cast relies on the type test above: a KeyPress event is a QKeyEvent. Ordinary keys
        // are passed to the handlers too, which return at once unless the key is Enter.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (watched == R_INPUT || watched == G_INPUT || watched == B_INPUT)
            R_INPUTKeyDown(key);
        else if (watched == WEB_COLOR)
            WEB_COLORKeyDown(key);
        // The key goes on to the box either way.
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace dovetint
