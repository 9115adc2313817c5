/*
 * Runs two drags that start on tool buttons: one magnifies the screen around the pointer, the
 * other picks colours. An event filter on the buttons turns presses, moves and releases into calls
 * that set or clear ZoomActive and PickActive. While ZoomActive holds, a timer grabs the screen,
 * stretches the grab and shows it; moves in either drag also report the pixel under the pointer
 * through pick_. Both drags share one override cursor, which goes when the last of them ends.
 * Hiding or deactivating the form ends both.
 */
#include "window/magnifier.h"

#include "window/magnifier_geometry.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <cstring>

using namespace tavlin;

namespace {

// Works for formats of four bytes a pixel only, as the row length shows. Null images count as
// different. Rows are compared one by one, leaving out any padding at their ends.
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

} // namespace

Magnifier::Magnifier(QWidget* form, platform::Services& services, QToolButton* zoomButton,
                     QToolButton* pickButton, std::function<void(tavlin::Colour)> pick)
    : QObject(form),
      form_(form),
      services_(services),
      zoomButton_(zoomButton),
      pickButton_(pickButton),
      pick_(std::move(pick)),
      view_(kViewSide, kViewSide, QImage::Format_RGB32)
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
    // Connected after the range and value are set, since the handler writes to StaticText2, which
    // is made only below.
    connect(TrackBar4, &QSlider::valueChanged, this, [this] { TrackBar4Change(); });

    StaticText2 = new QLabel(form);
    StaticText2->setGeometry(169, 214, 32, 22);
    StaticText2->setAlignment(Qt::AlignCenter);
    StaticText2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText2->setFont(bold);

    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    if (zoomButton_)
        zoomButton_->installEventFilter(this);
    if (pickButton_)
        pickButton_->installEventFilter(this);
    form_->installEventFilter(this);
}

// The override cursor belongs to the whole application and would outlive this object if it were
// destroyed during a drag.
Magnifier::~Magnifier()
{
    Timer1->stop();
    crossCursor(false);
}

void Magnifier::setZoom(int z)
{
    // The label and marker follow through valueChanged, which QSlider emits only when the value
    // really changes.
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
}

void Magnifier::crossCursor(bool on)
{
    // Override cursors form a stack, so each one set needs exactly one restore. The flag keeps at
    // most one entry of ours there, however often a press or release is repeated.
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
    // Asks for the pointer's place on the screen now, as the event's own position is relative to
    // the button and may be out of date.
    const QPoint at = services_.pointer.position();
    if (pick_)
        pick_(services_.screen.pixel(at));
}

void Magnifier::ToolButton1MouseDown()
{
    crossCursor(true);
    setMarkerSide();
    ZoomActive = true;
    Timer1->start();
}

void Magnifier::ToolButton1MouseMove()
{
    if (ZoomActive)
        pickScreenPixel();
}

void Magnifier::ToolButton1MouseUp()
{
    ZoomActive = false;
    Timer1->stop();
    // The colour pick may still be under way and needs the cross; its own release then takes it
    // away.
    if (!PickActive)
        crossCursor(false);
}

void Magnifier::Timer1Timer()
{
    if (!ZoomActive) {  // a tick left in the queue after the release
        Timer1->stop();
        return;
    }
    // The timer keeps running, so the picture resumes once the window is restored.
    if (form_->window()->isMinimized())
        return;
    const QRect source = CaptureRect(services_.pointer.position(), Image1->size(), zoom());
    services_.screen.grab(source, grab_);
    // Held still over a still screen, the grab repeats the one on show: the view
    // would be repainted with the same pixels, so leave it.
    if (Image1->picture() && sameImage(grab_, shown_))
        return;
    // Has to come before the swap, after which grab_ holds the older picture and shown_ the one
    // the next tick compares with.
    StretchNearest(grab_, view_);
    grab_.swap(shown_);  // the next grab reuses the older buffer
    Image1->setPicture(&view_);
    Image1->update();
}

// Picks nothing yet: a colour is reported only when the pointer moves.
void Magnifier::ToolButton21MouseDown()
{
    crossCursor(true);
    PickActive = true;
}

void Magnifier::ToolButton21MouseMove()
{
    if (PickActive)
        pickScreenPixel();
}

void Magnifier::ToolButton21MouseUp()
{
    PickActive = false;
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
    // A form that is hidden or loses activation may never see the release, so the drags are ended
    // here.
    if (watched == form_) {
        if (t == QEvent::Hide || t == QEvent::WindowDeactivate)
            endDrags();
        return false;
    }
    const bool zoom = watched == zoomButton_;
    const bool pick = watched == pickButton_;
    if (!zoom && !pick)
        return false;
    switch (t) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case a quick second
    // press would start no drag.
    case QEvent::MouseButtonDblClick:
        zoom ? ToolButton1MouseDown() : ToolButton21MouseDown();
        break;
    case QEvent::MouseMove:
        zoom ? ToolButton1MouseMove() : ToolButton21MouseMove();
        break;
    case QEvent::MouseButtonRelease:
        zoom ? ToolButton1MouseUp() : ToolButton21MouseUp();
        break;
    // A hidden button may get no release. Ending a drag that is not running changes nothing, so
    // this needs no test.
    case QEvent::Hide:
        zoom ? ToolButton1MouseUp() : ToolButton21MouseUp();
        break;
    default:
        break;
    }
    // The buttons still get their events and show themselves pressed as usual.
    return false;
}
