// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit12.h"

#include "MImage.h"
#include "PALETTE.h"
#include "Unit1.h"
#include "code_box.h"
#include "colour_routines.h"
#include "controls.h"
#include "skin.h"

#include <QAction>
#include <QBitmap>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <utility>

namespace dovetint {

namespace {

// Sets a box's text only when it differs (an equal write would move the caret).
void writeText(QLineEdit* box, const QString& t)
{
    // An equal text also leaves textChanged unsent, so GetColorScreenChange does not run and a
    // caller that needs the swatch set has to do it itself.
    if (box->text() != t)
        box->setText(t);
}

QString fromLatin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// `picture` with its exact fuchsia pixels transparent.
QImage keyedTransparent(const QImage& picture)
{
    // In this format each pixel is a plain QRgb with its own alpha. rgb() gives the key with alpha
    // 255, so a partly transparent fuchsia pixel does not match and stays.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(kFuchsia).rgb();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    // Qt paints the premultiplied format faster, and a zeroed pixel is the same in both formats.
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// The order of the steps matters: translucent_ is settled before buildControls, which chooses the
// background picture and the swatch's filter by it, and FormCreate comes last because it reads
// pictures from the finished controls.
TDovetint::TDovetint(platform::Services services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), services_(services)
{
    setObjectName(QStringLiteral("Dovetint"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setFixedSize(115, 105);
    QPalette pal = palette();
    // Colours here are 0x00BBGGRR, so this is red 142, green 147, blue 179.
    pal.setColor(QPalette::Window, ToQColor(0xB3938E));
    setPalette(pal);
    // Where a window's mask cuts nothing of what it shows, the see-through
    // pixels are transparent ones of a translucent window (set before the
    // window exists), and nothing fills its background under the skin.
    translucent_ = !services_.placement.masksShow();
    if (translucent_)
        setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(!translucent_);
    buildControls();
    connectHandlers();
    FormCreate();
}

TDovetint::~TDovetint() = default;

void TDovetint::buildControls()
{
    // Hands back the pointer in its own type, so that a control is made, named and stored in one
    // expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    // Made first, because Qt stacks later siblings above earlier ones and the buttons, label and
    // boxes must lie over the background.
    Image1 = named(new Image(this, QRect(0, 0, 115, 105),
                             translucent_ ? keyedTransparent(skin::MiniBackground()) : skin::MiniBackground()),
                   "Image1");
    Dial1 = named(new TMImage(this, QRect(4, 56, 106, 22), skin::MiniDial(false)), "Dial1");
    Disp1 = named(new TMImage(this, QRect(4, 79, 106, 22), skin::MiniDisp(false)), "Disp1");
    // Min1 ends at 77 + 16 = 93, where Close1 begins, so the two meet without a gap or an overlap.
    Min1 = named(new TMImage(this, QRect(77, 0, 16, 14), skin::MiniMin(false)), "Min1");
    Close1 = named(new TMImage(this, QRect(93, 0, 16, 14), skin::MiniClose(false)), "Close1");
    // The hover and pressed pictures, on hidden controls until FormCreate takes them.
    Dial2 = named(new TMImage(this, QRect(4, 56, 106, 22), skin::MiniDial(true)), "Dial2");
    Disp2 = named(new TMImage(this, QRect(4, 79, 106, 22), skin::MiniDisp(true)), "Disp2");
    min2 = named(new TMImage(this, QRect(77, 0, 16, 14), skin::MiniMin(true)), "min2");
    close2 = named(new TMImage(this, QRect(93, 0, 16, 14), skin::MiniClose(true)), "close2");
    for (TMImage* hidden : {Dial2, Disp2, min2, close2})
        hidden->hide();

    Label1 = named(new QLabel(this), "Label1");
    Label1->setGeometry(6, 23, 103, 13);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(skin::SansSerif(11));
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, ToQColor(0xE6CDCA));
    Label1->setPalette(lp);

    GetColorScreen = named(new QLineEdit(this), "GetColorScreen");
    GetColorScreen->setGeometry(4, 37, 61, 19);
    GetColorScreen->setFrame(false);
    GetColorScreen->setFont(skin::SansSerif(11));
    GetColorScreen->setTextMargins(2, 0, 0, 0);
    QPalette bp = GetColorScreen->palette();
    bp.setColor(QPalette::Base, ToQColor(0xE6CDCA));
    bp.setColor(QPalette::Text, Qt::black);
    GetColorScreen->setPalette(bp);
    // With this policy the box emits customContextMenuRequested instead of opening its built-in
    // menu, and connectHandlers answers with PopupMenu1.
    GetColorScreen->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see the box's keys before the box does.
    GetColorScreen->installEventFilter(this);

    RGBs = named(new Shape(this, QRect(64, 37, 46, 19), 0x704349), "RGBs");  // red 73, green 67, blue 112
    if (translucent_)
        RGBs->installEventFilter(this);  // a fuchsia fill paints transparent

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    // The captions read Undo, Copy and Paste. eventFilter compares key presses with the shortcuts
    // set here, so a changed shortcut needs no change there.
    N1 = PopupMenu1->addAction(QStringLiteral("Отмена"));
    N1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    N2 = PopupMenu1->addAction(QStringLiteral("Копировать"));
    N2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    N3 = PopupMenu1->addAction(QStringLiteral("Вставить"));
    N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    N1->setObjectName(QStringLiteral("N1"));
    N2->setObjectName(QStringLiteral("N2"));
    N3->setObjectName(QStringLiteral("N3"));
}

void TDovetint::connectHandlers()
{
    connect(Image1, &Control::mouseDown, this, &TDovetint::Image1MouseDown);
    connect(Image1, &Control::mouseMove, this, [this] { Image1MouseMove(); });
    connect(Image1, &Control::mouseUp, this, [this] { Image1MouseUp(); });
    connect(Dial1, &TMImage::mouseEnter, this, &TDovetint::Dial1MouseEnter);
    connect(Dial1, &TMImage::mouseLeave, this, &TDovetint::Dial1MouseLeave);
    connect(Dial1, &Control::click, this, &TDovetint::SpeedButton1Click);
    connect(Disp1, &TMImage::mouseEnter, this, &TDovetint::Disp1MouseEnter);
    connect(Disp1, &TMImage::mouseLeave, this, &TDovetint::Disp1MouseLeave);
    connect(Disp1, &Control::click, this, &TDovetint::Disp1Click);
    // Min1 and Close1 change their picture while pressed, Dial1 and Disp1 while the pointer is
    // over them, hence down, up and leave here but enter and leave above.
    connect(Min1, &Control::mouseDown, this, [this] { Min1MouseDown(); });
    connect(Min1, &Control::mouseUp, this, [this] { Min1MouseUp(); });
    connect(Min1, &TMImage::mouseLeave, this, &TDovetint::Min1MouseLeave);
    connect(Min1, &Control::click, this, &TDovetint::Min1Click);
    connect(Close1, &Control::mouseDown, this, [this] { Close1MouseDown(); });
    connect(Close1, &Control::mouseUp, this, [this] { Close1MouseUp(); });
    connect(Close1, &TMImage::mouseLeave, this, &TDovetint::Close1MouseLeave);
    connect(Close1, &Control::click, this, &TDovetint::Close1Click);
    // textChanged fires for setText as well as for typing, so a code written by setCode updates
    // the numbers and the swatch through the same handler.
    connect(GetColorScreen, &QLineEdit::textChanged, this, &TDovetint::GetColorScreenChange);
    connect(GetColorScreen, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(GetColorScreen->mapToGlobal(at)); });
    connect(N1, &QAction::triggered, this, &TDovetint::N1Click);
    connect(N2, &QAction::triggered, this, &TDovetint::N2Click);
    connect(N3, &QAction::triggered, this, &TDovetint::N3Click);
}

// Keeps plain pointers without taking ownership, so both forms must live as long as this window
// may use them. Meant to be called once: a second call would connect the signals a second time.
void TDovetint::useForms(TDisplay& display, TPALETTE_DIALOG& dialog)
{
    display_ = &display;
    dialog_ = &dialog;
    connect(&display, &TDisplay::showing, this, [this] { raise(); });
    connect(&display, &TDisplay::colourPassed, this, &TDovetint::PickerMove);
    connect(&display, &TDisplay::colourPicked, this, &TDovetint::PickerClick);
    connect(&display, &TDisplay::cancelled, this, &TDovetint::PickerCancel);
    // It follows the pick live, so it stays in sight over the frozen screen.
    display.keepShown(this);
}

void TDovetint::useFormsWhenNeeded(std::function<void()> make)
{
    makeForms_ = std::move(make);
}

bool TDovetint::haveForms()
{
    // The exchange empties makeForms_ before the call, so the maker runs once even if it leads
    // back here, and the temporary keeps it alive until it returns.
    if (!display_ && makeForms_)
        std::exchange(makeForms_, nullptr)();  // calls useForms
    // Still false when no maker was given or the maker did not call useForms; the click handlers
    // then do nothing.
    return display_ && dialog_;
}

// Runs once, after buildControls: the four hidden controls it reads are deleted and null
// afterwards. The PIC_ images stay valid because QImage counts the references to its pixels.
void TDovetint::FormCreate()
{
    // Each button's pictures are kept for the whole run; the hidden controls
    // that held the hover and pressed ones go.
    PIC_CLOSE = Close1->picture();
    PIC_CLOSE_DOWN = close2->picture();
    PIC_MIN = Min1->picture();
    PIC_MIN_DOWN = min2->picture();
    PIC_DIAL = Dial1->picture();
    PIC_DIAL_HOT = Dial2->picture();
    PIC_DISP = Disp1->picture();
    PIC_DISP_HOT = Disp2->picture();
    // Goes through the addresses of the members, so that the members themselves become null and
    // not copies of them.
    for (TMImage** hidden : {&close2, &min2, &Dial2, &Disp2}) {
        delete *hidden;
        *hidden = nullptr;
    }
    refreshMask();
}

void TDovetint::showPicture(TMImage* button, const QImage& picture)
{
    // Compares the addresses of the pixel buffers, not the pixels. Copies of a QImage share one
    // buffer until one of them is changed, so an equal address means the picture is already up,
    // and the full render in refreshMask is spared.
    if (button->picture().constBits() == picture.constBits())
        return;
    button->setPicture(picture);
    // Another picture may have its fuchsia in other places, so the window's shape is worked out
    // again after the change.
    refreshMask();
}

void TDovetint::Dial1MouseEnter()
{
    showPicture(Dial1, PIC_DIAL_HOT);
}
void TDovetint::Dial1MouseLeave()
{
    showPicture(Dial1, PIC_DIAL);
}
void TDovetint::Disp1MouseEnter()
{
    showPicture(Disp1, PIC_DISP_HOT);
}
void TDovetint::Disp1MouseLeave()
{
    showPicture(Disp1, PIC_DISP);
}
void TDovetint::Min1MouseDown()
{
    showPicture(Min1, PIC_MIN_DOWN);
}
void TDovetint::Min1MouseUp()
{
    showPicture(Min1, PIC_MIN);
}
void TDovetint::Min1MouseLeave()
{
    // Puts the normal picture back when the pointer leaves with the button held. Without a press
    // before it, showPicture finds that picture in place and returns.
    showPicture(Min1, PIC_MIN);
}
void TDovetint::Close1MouseDown()
{
    showPicture(Close1, PIC_CLOSE_DOWN);
}
void TDovetint::Close1MouseUp()
{
    showPicture(Close1, PIC_CLOSE);
}
void TDovetint::Close1MouseLeave()
{
    showPicture(Close1, PIC_CLOSE);
}

void TDovetint::Min1Click()
{
    showMinimized();
}

void TDovetint::Close1Click()
{
    // Goes through closeEvent, which ends a running pick instead of closing, or emits closed()
    // once the close is accepted.
    close();
}

QPoint TDovetint::pointer() const
{
    const QPointF p = services_.screen.toLogical(services_.pointer.position());
    // floor, not a bare cast, because coordinates left of or above the origin are negative: -0.5
    // must become -1, while a cast would give 0 and make the pixels around the origin uneven.
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

void TDovetint::Image1MouseDown(QMouseEvent* e)
{
    // The window manager moves the window where it can; elsewhere the moves do.
    if (e->button() == Qt::LeftButton && services_.placement.startSystemMove(this))
        return;
    const QPoint p = pointer();
    // Keeps the pointer's offset from the window's corner. Pointer 500, 300 over a window at 450,
    // 280 gives 50, 20; a move to 510, 305 then puts the window at 460, 285.
    DRAG_DX = p.x() - x();
    DRAG_DY = p.y() - y();
    DRAGGING = true;
}

void TDovetint::Image1MouseMove()
{
    if (!DRAGGING)
        return;
    const QPoint p = pointer();
    services_.placement.moveFrame(this, QPoint(p.x() - DRAG_DX, p.y() - DRAG_DY));
}

void TDovetint::Image1MouseUp()
{
    DRAGGING = false;
}

void TDovetint::GetColorScreenChange()
{
    // A code still being typed, such as "#FF800", stands for nothing, so the numbers and swatch
    // keep the last complete colour. "#FF8000" gives 0x000080FF and the numbers "255 - 128 - 0".
    const std::optional<std::uint32_t> c = CodeBoxColour(GetColorScreen->text().toLatin1().toStdString());
    if (!c)
        return;
    Label1->setText(fromLatin1(ThreeNumberText(*c)));
    setSwatch(*c);
}

void TDovetint::setSwatch(std::uint32_t colour)
{
    // The fill comes before refreshMask, which renders the window as it is at that moment.
    RGBs->setFill(colour);
    const bool seeThrough = (colour & 0x00FFFFFFu) == kFuchsia;
    // The window's shape depends on the swatch only in whether it is fuchsia, so the mask is
    // redone on a change to or from fuchsia and not for each colour the pointer passes.
    if (seeThrough != swatchSeeThrough_) {
        swatchSeeThrough_ = seeThrough;
        refreshMask();
    }
}

// A code that differs from the box's text also changes the numbers and the swatch, through
// GetColorScreenChange; an equal one changes nothing.
void TDovetint::setCode(const std::string& code)
{
    writeText(GetColorScreen, fromLatin1(code));
}

void TDovetint::SpeedButton1Click()
{
    if (!haveForms())
        return;
    const std::uint32_t c = RGBs->fill();
    dialog_->IMPORT_COLOR(c, true);
    // Kept before the dialog opens, so that N1Click can bring back the swatch's colour from before
    // the choice.
    UNDO_COLOR = c;
    services_.dialogs.showModal(*dialog_);
    const std::uint32_t chosen = dialog_->CUR_COLOR();
    // The code goes first because writing it makes GetColorScreenChange fill the swatch with the
    // exact colour. For fuchsia the box then reads "#FF00FF", and the next line replaces the fill
    // with 0x00FF00FE; in the other order the swatch would end up see-through.
    setCode(COLOR_TO_WEBTEXT(chosen, false));
    setSwatch(SwatchAfterPalette(chosen));
}

void TDovetint::Disp1Click()
{
    if (!haveForms())
        return;
    // Tested before anything is stored or opened, so the window keeps what it shows.
    if (!services_.screen.canRead()) {
        // A desktop that lets no program read its screen (a Wayland compositor
        // with neither screen copies nor a screenshot portal): nothing to
        // freeze, and no colour is taken.
        services_.dialogs.message(this, QString::fromLatin1(kProgramTitle),
                                  QStringLiteral("Этот рабочий стол не даёт программам читать экран: взять цвет с "
                                                 "экрана нельзя."),
                                  platform::MessageIcon::Information);
        return;
    }
    // Saved before the picker opens, because each colour passed over rewrites the box, the numbers
    // and the swatch. PickerCancel reads it back.
    beforePick_ = Shown{GetColorScreen->text(), Label1->text(), RGBs->fill()};
    // The snapshot is an argument, so it is taken before Open runs and the picker's own windows
    // are not in it.
    display_->Open(SCREEN_SNAPSHOT(services_.screen));
}

void TDovetint::PickerMove(std::uint32_t colour)
{
    // The numbers and the swatch follow through GetColorScreenChange when the text changes.
    setCode(COLOR_TO_WEBTEXT(colour, false));
}

void TDovetint::PickerClick(std::uint32_t colour)
{
    // Swatch and numbers are set directly, because the box often holds this code already from the
    // last PickerMove, and an equal text triggers no handler.
    setSwatch(colour);
    Label1->setText(fromLatin1(ThreeNumberText(colour)));
    setCode(COLOR_TO_WEBTEXT(colour, false));
}

void TDovetint::PickerCancel()
{
    // The code is restored first, since its change handler recomputes the numbers and the swatch
    // from it. The saved values then have the last word: with "#FF00FF" in the box and a swatch of
    // 0x00FF00FE, the handler alone would leave the swatch fuchsia.
    writeText(GetColorScreen, beforePick_.code);
    Label1->setText(beforePick_.numbers);
    setSwatch(beforePick_.swatch);
}

void TDovetint::N1Click()
{
    // UNDO_COLOR starts at 0, so before the palette dialog was first opened this gives "#000000"
    // and a black swatch. It is not changed here, so repeating the undo gives the same colour.
    setCode(COLOR_TO_WEBTEXT(UNDO_COLOR, false));
    setSwatch(UNDO_COLOR);
}

void TDovetint::N2Click()
{
    // Copies the whole code whatever was selected, then drops the selection.
    GetColorScreen->selectAll();
    QGuiApplication::clipboard()->setText(GetColorScreen->selectedText());
    GetColorScreen->setSelection(0, 0);
}

void TDovetint::N3Click()
{
    // Emptied first so that the paste replaces the text instead of going in at the caret. The
    // empty text stands for no colour, so the swatch stays until a complete code arrives.
    GetColorScreen->clear();
    GetColorScreen->paste();
}

void TDovetint::refreshMask()
{
    // The window as it paints, mask or not, at one pixel per logical pixel: cut
    // where it shows fuchsia, or nothing (a translucent window's transparent
    // pixels).
    QImage shot(size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Starting from alpha 0 also marks the places where nothing
    // gets painted, which the translucent case looks for.
    shot.fill(Qt::transparent);
    // IgnoreMask is needed because the present mask would otherwise clip the rendering, and a
    // pixel once cut could not come back when its picture or the swatch changes.
    render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    const QRgb key = ToQColor(kFuchsia).rgb();
    // A translucent window paints its see-through pixels transparent instead of fuchsia, so they
    // are turned into the key colour and one mask call serves both cases.
    if (translucent_) {
        for (int y = 0; y < shot.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shot.scanLine(y));
            for (int x = 0; x < shot.width(); ++x)
                if (qAlpha(line[x]) == 0)
                    line[x] = key;
        }
    }
    setMask(QPixmap::fromImage(shot).createMaskFromColor(ToQColor(kFuchsia), Qt::MaskInColor));
}

void TDovetint::setVisible(bool visible)
{
    if (visible && !placed_) {
        // Centred on the primary monitor the first time; later showings keep the place.
        placed_ = true;
        const QRect desktop = services_.screen.toLogical(services_.screen.geometry());
        // On a desktop of 1920 x 1080 at 0, 0 this gives (1920 - 115) / 2 = 902 and (1080 - 105) /
        // 2 = 487. Done before the base class shows the window, so it does not appear elsewhere
        // first.
        services_.placement.moveFrame(this, QPoint(desktop.x() + (desktop.width() - width()) / 2,
                                                   desktop.y() + (desktop.height() - height()) / 2));
    }
    QWidget::setVisible(visible);
}

void TDovetint::closeEvent(QCloseEvent* e)
{
    if (display_ && display_->isVisible()) {
        // Alt+F4 while picking (the window manager closes the focused window,
        // this one): the pick ends, the program stays.
        e->ignore();
        // Cancel tells cancelled(), which brings PickerCancel to restore what the window showed.
        display_->Cancel();
        return;
    }
    // The base class may leave the event refused, so closed() waits for its answer.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        Q_EMIT closed();
}

bool TDovetint::eventFilter(QObject* watched, QEvent* e)
{
    // On a translucent window a fuchsia swatch is see-through inside its pen.
    if (watched == RGBs && e->type() == QEvent::Paint && (RGBs->fill() & 0x00FFFFFFu) == kFuchsia) {
        QPainter p(RGBs);
        // Clear mode erases to full transparency; painting a transparent colour in the normal mode
        // would change nothing. The normal mode returns for the border.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(RGBs->rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (RGBs->hasPen()) {
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            // A one-pixel outline covers one pixel more than the size given, so 45 x 18 keeps the
            // right and bottom edges inside the 46 x 19 swatch.
            p.drawRect(0, 0, RGBs->width() - 1, RGBs->height() - 1);
        }
        // Stops the swatch's own paint, which would fill it with opaque fuchsia again.
        return true;
    }
    // The code box's menu items answer their shortcuts before the box's own
    // undo, copy and paste do.
    if (watched == GetColorScreen && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QKeySequence pressed(k->keyCombination());
        for (QAction* item : {N1, N2, N3}) {
            if (pressed != item->shortcut())
                continue;
            if (e->type() == QEvent::ShortcutOverride)
                e->accept();  // comes back as a key press
            else
                item->trigger();
            // The box does not get the key, so its built-in action does not run on top of the menu
            // item's. Keys that match no item go on to the base class below.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace dovetint
