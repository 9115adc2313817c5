// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/magnifier.h"

#include "pick/frozen_pick.h"
#include "pick/magnifier_geometry.h"
#include "pick/screen_pick.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <utility>

namespace tavlin {

namespace {

// The view's pace: at most one look every 10 ms, however fast the mouse reports.
constexpr int kTickMs = 10;

// How far round the square a look where the screen reports changes grabs, in
// device pixels each way: a hand moving the mouse at its usual pace stays inside
// for several moves.
constexpr int kWideMargin = 32;

// `out` becomes the part `r` of `from` (which holds all of it), reusing its buffer.
void cutOut(const QImage& from, const QRect& r, QImage& out)
{
    if (out.size() != r.size() || out.format() != from.format())
        out = QImage(r.size(), from.format());
    const std::size_t bytes = std::size_t(r.width()) * 4;
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(out.scanLine(y), from.constScanLine(r.y() + y) + std::size_t(r.x()) * 4, bytes);
}

bool sameImage(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.isNull())
        return false;
    const qsizetype row = qsizetype(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(row)) != 0)
            return false;
    return true;
}

// The arrow keys, anywhere in the program, while a pick is on: each press
// (auto-repeats too) is a step of one pixel, ten with Shift; neither the press
// nor the release reaches the control with the focus.
class NudgeKeys final : public QObject {
public:
    NudgeKeys(QObject* parent, std::function<void(QPoint)> nudge) : QObject(parent), nudge_(std::move(nudge)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
            return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        QPoint step;
        switch (k->key()) {
        case Qt::Key_Left: step = QPoint(-1, 0); break;
        case Qt::Key_Right: step = QPoint(1, 0); break;
        case Qt::Key_Up: step = QPoint(0, -1); break;
        case Qt::Key_Down: step = QPoint(0, 1); break;
        default: return false;
        }
        if (t == QEvent::KeyPress)
            nudge_(k->modifiers().testFlag(Qt::ShiftModifier) ? step * 10 : step);
        return true;
    }

private:
    std::function<void(QPoint)> nudge_;
};

}  // namespace

Magnifier::Magnifier(QWidget* form, platform::Services& services, QToolButton* zoomButton, QToolButton* pickButton,
                     std::function<void(tavlin::Colour)> pick)
    : QObject(form), form_(form), services_(services), zoomButton_(zoomButton), pickButton_(pickButton),
      pick_(std::move(pick))
{
    Shape2 = new ShapeOutline(form, QRect(8, 19, 193, 193));
    Image1 = new MagnifierView(form, QRect(9, 20, kViewSide, kViewSide));
    ShapeZoom = new ShapeOutline(form, QRect(9 + kMarkerTopLeft.x(), 20 + kMarkerTopLeft.y(), 5, 5));

    Label1 = new QLabel(QStringLiteral("Лупа"), form);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->move(14, 2);
    Label1->adjustSize();

    TrackBar4 = new QSlider(Qt::Horizontal, form);
    TrackBar4->setGeometry(6, 214, 161, 22);
    TrackBar4->setRange(kZoomMin, kZoomMax);
    TrackBar4->setValue(2);
    TrackBar4->setPageStep(1);
    TrackBar4->setTickPosition(QSlider::TicksBelow);
    TrackBar4->setTickInterval(1);
    TrackBar4->setToolTip(QStringLiteral("Увеличение"));
    connect(TrackBar4, &QSlider::valueChanged, this, [this] { TrackBar4Change(); });

    StaticText2 = new QLabel(form);
    StaticText2->setGeometry(169, 214, 32, 22);
    StaticText2->setAlignment(Qt::AlignCenter);
    StaticText2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText2->setFont(bold);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTickMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    const std::pair<QObject*, const char*> named[] = {
        {Shape2, "Shape2"},       {Image1, "Image1"},           {ShapeZoom, "ShapeZoom"}, {Label1, "Label1"},
        {TrackBar4, "TrackBar4"}, {StaticText2, "StaticText2"}, {Timer1, "Timer1"}};
    for (const auto& [object, name] : named)
        object->setObjectName(QLatin1String(name));

    if (zoomButton_)
        zoomButton_->installEventFilter(this);
    if (pickButton_)
        pickButton_->installEventFilter(this);
    form_->installEventFilter(this);
    if (!services_.screen.readsLive())
        frozen_ = std::make_unique<FrozenPick>(*this, form_, services_, zoomButton_, pickButton_, pick_);
}

Magnifier::~Magnifier()
{
    frozen_.reset();
    Timer1->stop();
    if (asleep_)
        services_.screen.setChangeWake({});
    crossCursor(false);
}

void Magnifier::setCurrentColour(std::function<tavlin::Colour()> current)
{
    if (frozen_)
        frozen_->setCurrentColour(std::move(current));
}

void Magnifier::showSquare(QImage& square)
{
    StretchNearest(square, view_);
    square.swap(shown_);
    Image1->setPicture(&view_);
    Image1->update();
}

void Magnifier::setZoom(int z)
{
    TrackBar4->setValue(ClampZoom(z));
}

int Magnifier::zoom() const
{
    return TrackBar4->value();
}

void Magnifier::setZoomLabel()
{
    StaticText2->setText(QString::fromStdString(ZoomLabel(zoom())));
}

void Magnifier::setMarkerSide()
{
    const int side = MarkerSide(zoom());
    ShapeZoom->resize(side, side);
}

void Magnifier::TrackBar4Change()
{
    setZoomLabel();
    setMarkerSide();
    if (ZoomActive)
        lookSoon();  // another square round the pointer
}

void Magnifier::crossCursor(bool on)
{
    if (on == crossCursor_)
        return;
    crossCursor_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::CrossCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Magnifier::pickScreenPixel()
{
    if (pick_)
        pick_(PickScreenPixel(services_));
}

// The view's picture covers the view's device pixels, at the ratio of the
// monitor that holds the window (the one Qt paints the window for), so that it
// is drawn one picture pixel to one device pixel.
void Magnifier::fitViewToScreen()
{
    const QRect logical(Image1->mapToGlobal(QPoint(0, 0)), Image1->size());
    const QSize size = services_.screen.toDevice(logical).size();
    const QPoint centre = form_->window()->geometry().center();
    const std::vector<platform::Monitor> monitors = services_.screen.monitors();
    double ratio = monitors.empty() ? 1.0 : monitors.front().ratio;
    for (const platform::Monitor& m : monitors) {
        if (m.logical.contains(centre)) {
            ratio = m.ratio;
            break;
        }
    }
    if (view_.size() != size) {
        view_ = QImage(size, QImage::Format_RGB32);
        if (Image1->picture())
            StretchNearest(shown_, view_);  // the picture on show, at the new size
    }
    view_.setDevicePixelRatio(ratio);
    if (Image1->picture())
        Image1->setPicture(&view_);  // its size or ratio may be new
}

void Magnifier::ToolButton1MouseDown()
{
    crossCursor(true);
    setMarkerSide();
    ZoomActive = true;
    fitViewToScreen();
    mark_ = {};
    source_ = QRect();
    wideRect_ = QRect();
    asleep_ = false;
    changeSeen_ = false;
    lastLook_.invalidate();
    dragsChanged();
    lookSoon();  // the square round the pointer at once
}

void Magnifier::ToolButton1MouseMove()
{
    if (!ZoomActive)
        return;
    // The colour follows at the view's pace: the next look takes the pixel under
    // the pointer from its grab, so a look paints the view and the colour once,
    // with no read of its own.
    pickDue_ = true;
    lookSoon();
}

void Magnifier::ToolButton1MouseUp()
{
    if (pickDue_ || Timer1->isActive())
        Timer1Timer();  // the look that was due: the last move's square and colour
    ZoomActive = false;
    Timer1->stop();
    if (asleep_)
        services_.screen.setChangeWake({});
    asleep_ = false;
    dragsChanged();
    if (!PickActive)
        crossCursor(false);
}

void Magnifier::refreshView(const QRect& source)
{
    if (watched_) {
        // The square is cut from a wider grab round it for as long as nothing
        // the screen reported since meets the wider rectangle: a pointer moving
        // a few pixels at a time costs no read of the screen at most moves.
        if (!wideRect_.contains(source))
            wideRect_ = source.adjusted(-kWideMargin, -kWideMargin, kWideMargin, kWideMargin);
        const bool maybe = services_.screen.mayHaveChanged(wideRect_, mark_) || changeSeen_;
        changeSeen_ = false;
        if (maybe || wide_.size() != wideRect_.size())
            services_.screen.grab(wideRect_, wide_);
        cutOut(wide_, source.translated(-wideRect_.topLeft()), grab_);
    } else {
        // Nothing under the square may have changed since the last look: no grab.
        const bool maybe = services_.screen.mayHaveChanged(source, mark_) || changeSeen_;
        changeSeen_ = false;
        if (!maybe && Image1->picture())
            return;
        services_.screen.grab(source, grab_);
    }
    // The screen may report a change that left the same pixels (a repaint), or
    // cannot tell at all: a grab that repeats the one on show leaves the view.
    if (Image1->picture() && sameImage(grab_, shown_))
        return;
    StretchNearest(grab_, view_);
    grab_.swap(shown_);  // the next grab reuses the older buffer
    Image1->setPicture(&view_);
    Image1->update();
}

void Magnifier::Timer1Timer()
{
    if (!ZoomActive) {  // a tick left in the queue after the release
        Timer1->stop();
        return;
    }
    Timer1->stop();
    if (form_->window()->isMinimized()) {
        Timer1->start(kTickMs);  // looks again later
        return;
    }
    lastLook_.start();
    const QPoint pointer = services_.pointer.position();
    const QRect source = CaptureRect(pointer, Image1->size(), zoom());
    source_ = source;
    refreshView(source);
    if (pickDue_) {
        // The view's picture is the square as it is now, the pointer's pixel in it.
        pickDue_ = false;
        const QPoint at = pointer - source.topLeft();
        if (pick_ && shown_.rect().contains(at))
            pick_(platform::fromQRgb(shown_.pixel(at)) & 0x00FFFFFFu);
        else
            pickScreenPixel();
    }
    // Until the next move, nudge or zoom change, the view sleeps: the screen
    // reports a change under the square. A screen that cannot report is looked
    // at again every tick.
    if (services_.screen.setChangeWake([this] { screenMayHaveChanged(); })) {
        asleep_ = true;
        if (!watched_) {
            // The square just grabbed stands for the wider one until it moves
            // off it.
            watched_ = true;
            wideRect_ = source_;
            wide_ = shown_;
        }
    } else {
        asleep_ = false;
        watched_ = false;
        Timer1->start(kTickMs);
    }
}

// The pointer moved, the zoom changed or the square may show something new: the
// view looks now, or where it looked less than a tick ago, a tick after that look
// (a look already due takes it), so that it follows at the timer's pace however
// fast the mouse reports, with no look that finds nothing new in between.
void Magnifier::lookSoon()
{
    if (!ZoomActive)
        return;
    const qint64 since = lastLook_.isValid() ? lastLook_.elapsed() : kTickMs;
    if (since >= kTickMs) {
        Timer1Timer();
        return;
    }
    if (asleep_ || !Timer1->isActive()) {
        asleep_ = false;
        services_.screen.setChangeWake({});
        Timer1->start(int(kTickMs - since));
    }
}

void Magnifier::screenMayHaveChanged()
{
    if (!ZoomActive || !asleep_)
        return;  // a look is due anyway
    if (!services_.screen.mayHaveChanged(readRect(), mark_))
        return;  // a change elsewhere: sleep on
    changeSeen_ = true;
    lookSoon();
}

void Magnifier::nudge(QPoint step)
{
    services_.pointer.warp(services_.pointer.position() + step);
    // The colour and the view follow now; the motion event the warp makes picks
    // the same pixel again.
    pickScreenPixel();
    if (ZoomActive)
        Timer1Timer();
}

void Magnifier::dragsChanged()
{
    const bool on = ZoomActive || PickActive;
    if (on && !nudgeKeys_) {
        nudgeKeys_ = new NudgeKeys(this, [this](QPoint step) { nudge(step); });
        QCoreApplication::instance()->installEventFilter(nudgeKeys_);
    } else if (!on && nudgeKeys_) {
        delete nudgeKeys_;  // leaves the application's filters with it
        nudgeKeys_ = nullptr;
    }
}

void Magnifier::ToolButton21MouseDown()
{
    crossCursor(true);
    PickActive = true;
    dragsChanged();
}

void Magnifier::ToolButton21MouseMove()
{
    if (PickActive)
        pickScreenPixel();
}

void Magnifier::ToolButton21MouseUp()
{
    PickActive = false;
    dragsChanged();
    if (!ZoomActive)
        crossCursor(false);
}

void Magnifier::endDrags()
{
    if (ZoomActive)
        ToolButton1MouseUp();
    if (PickActive)
        ToolButton21MouseUp();
}

bool Magnifier::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (watched == form_) {
        if (t == QEvent::Hide || t == QEvent::WindowDeactivate)
            endDrags();
        return false;
    }
    const bool zoom = watched == zoomButton_;
    const bool pick = watched == pickButton_;
    if (!zoom && !pick)
        return false;
    if (frozen_)
        return false;  // clicks, not drags
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: zoom ? ToolButton1MouseDown() : ToolButton21MouseDown(); break;
    case QEvent::MouseMove: zoom ? ToolButton1MouseMove() : ToolButton21MouseMove(); break;
    case QEvent::MouseButtonRelease: zoom ? ToolButton1MouseUp() : ToolButton21MouseUp(); break;
    case QEvent::Hide: zoom ? ToolButton1MouseUp() : ToolButton21MouseUp(); break;
    default: break;
    }
    return false;
}

}  // namespace tavlin
