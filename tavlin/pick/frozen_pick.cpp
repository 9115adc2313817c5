// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/frozen_pick.h"

#include "pick/magnifier.h"
#include "pick/magnifier_geometry.h"
#include "pick/screen_pick.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <cstring>

namespace tavlin {

namespace {

// `source` (device pixels) of the frozen desktop `snapshot`, whose image pixel
// (0, 0) is device pixel `origin`, into `out` (made Format_RGB32 of the
// source's size when it is not so already); black off the snapshot.
void copySquare(const QImage& snapshot, QPoint origin, const QRect& source, QImage& out)
{
    if (out.size() != source.size() || out.format() != QImage::Format_RGB32)
        out = QImage(source.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    const QRect in = source.translated(-origin).intersected(snapshot.rect());
    if (in.isEmpty())
        return;
    const QPoint to = in.topLeft() + origin - source.topLeft();
    for (int y = 0; y < in.height(); ++y)
        std::memcpy(out.scanLine(to.y() + y) + std::size_t(to.x()) * 4,
                    snapshot.constScanLine(in.top() + y) + std::size_t(in.left()) * 4, std::size_t(in.width()) * 4);
}

}  // namespace

FrozenPick::FrozenPick(Magnifier& magnifier, QWidget* form, platform::Services services, QToolButton* zoomButton,
                       QToolButton* pickButton, std::function<void(Colour)> pick)
    : magnifier_(magnifier), form_(form), services_(services), pick_(std::move(pick))
{
    if (zoomButton)
        connect(zoomButton, &QToolButton::clicked, this, [this] { start(Tool::Magnifier); });
    if (pickButton)
        connect(pickButton, &QToolButton::clicked, this, [this] { start(Tool::Eyedropper); });
    form_->installEventFilter(this);
}

FrozenPick::~FrozenPick()
{
    if (desktop_ && desktop_->isOpen())
        desktop_->close();
    form_->removeEventFilter(this);
}

void FrozenPick::start(Tool tool)
{
    if (isOpen())
        return;
    QImage snapshot = services_.screen.canRead() ? services_.screen.snapshot() : QImage();
    if (snapshot.isNull()) {  // nothing read: say so rather than pick black
        SayScreenUnreadable(services_, form_);
        return;
    }
    if (!desktop_) {
        first_ = std::make_unique<QWidget>(nullptr, platform::FrozenDesktop::kWindowFlags);
        platform::FrozenDesktop::Options options;
        options.title = form_->window()->windowTitle() + QStringLiteral(" — снимок экрана");
        // The keyboard stays with the main window: the arrows and Escape are
        // caught wherever in the program the keys go (through Xwayland sway
        // hands the keyboard straight back to the main window anyway).
        options.takeKeyboard = false;
        options.nudges = platform::FrozenDesktop::Nudges::CrossHair;
        desktop_ = std::make_unique<platform::FrozenDesktop>(services_, *first_, options);
        connect(desktop_.get(), &platform::FrozenDesktop::moved, this, &FrozenPick::follow);
        connect(desktop_.get(), &platform::FrozenDesktop::clicked, this,
                [this](QPoint, std::uint32_t colour) { take(colour); });
        connect(desktop_.get(), &platform::FrozenDesktop::closeRequested, this, &FrozenPick::cancel);
        connect(desktop_.get(), &platform::FrozenDesktop::closed, this, &FrozenPick::closed);
    }
    tool_ = tool;
    before_ = current_ ? std::optional<Colour>(current_()) : std::nullopt;
    changed_ = false;
    viewBefore_.reset();
    if (tool == Tool::Magnifier) {
        if (magnifier_.Image1->picture())
            viewBefore_ = magnifier_.shown_;
        magnifier_.setMarkerSide();
        magnifier_.fitViewToScreen();
    }
    magnifier_.crossCursor(true);
    QCoreApplication::instance()->installEventFilter(this);
    // The main window stays in sight over the frozen desktop: its view and its
    // colour follow the pick.
    desktop_->keepShown(form_->window());
    desktop_->open(std::move(snapshot));
}

void FrozenPick::follow(QPoint device, std::uint32_t colour)
{
    if (!isOpen())
        return;
    changed_ = true;
    if (pick_)
        pick_(colour);
    if (tool_ == Tool::Magnifier)
        showSquare(device);
}

void FrozenPick::showSquare(QPoint device)
{
    const QRect source = CaptureRect(device, magnifier_.Image1->size(), magnifier_.zoom());
    copySquare(desktop_->snapshot(), desktop_->origin(), source, square_);
    magnifier_.showSquare(square_);
}

void FrozenPick::take(std::uint32_t colour)
{
    if (!isOpen())
        return;
    desktop_->close();
    viewBefore_.reset();
    if (pick_)
        pick_(colour);
}

void FrozenPick::cancel()
{
    if (!isOpen())
        return;
    const bool changed = changed_;
    const bool magnifier = tool_ == Tool::Magnifier;
    desktop_->close();
    if (!changed) {
        viewBefore_.reset();
        return;
    }
    if (magnifier) {
        if (viewBefore_) {
            magnifier_.showSquare(*viewBefore_);
        } else {
            magnifier_.Image1->setPicture(nullptr);  // empty again, as before the first pick
            magnifier_.Image1->update();
        }
    }
    viewBefore_.reset();
    if (before_ && pick_)
        pick_(*before_);
}

void FrozenPick::closed()
{
    tool_.reset();
    QCoreApplication::instance()->removeEventFilter(this);
    magnifier_.crossCursor(false);
}

bool FrozenPick::eventFilter(QObject* watched, QEvent* event)
{
    if (!isOpen())
        return false;
    if (watched == form_ && event->type() == QEvent::Hide) {
        cancel();
        return false;
    }
    // The arrows are the frozen desktop's; Escape gives up; no other key reaches
    // the controls while the pick is open.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
           event->type() == QEvent::ShortcutOverride;
}

}  // namespace tavlin
