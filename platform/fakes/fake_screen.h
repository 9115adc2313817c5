// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen whose pixels come from a QImage the test paints; pixels off the image
// are black. Counts reads so tests can tell whether work was done.

#include "platform/screen.h"
#include "platform/screen_changes.h"

#include <QObject>
#include <functional>
#include <memory>

namespace platform {

class FakeScreen final : public IScreen {
public:
    explicit FakeScreen(QSize size = QSize(1280, 1024));

    // The desktop, Format_RGB32: image pixel (0, 0) is device pixel `origin`
    // (negative where a monitor lies left of or above the primary one).
    QImage image;
    QPoint origin;
    QRect work;  // work area; the primary monitor unless a test sets it
    // The monitors, primary first, behind geometry() and toDevice/toLogical: one
    // unscaled monitor the size of the image unless a test sets a ratio or
    // several monitors (setMonitors).
    std::vector<Monitor> monitorList;
    int pixelReads = 0;
    int grabs = 0;
    int snapshots = 0;
    // What it can read, as a real backend says: Live by default; Snapshots
    // gives pixel() 0 and grab() black (false), None also a null snapshot.
    ScreenAccess readable = ScreenAccess::Live;

    // Screen changes as mayHaveChanged() sees them: fill() and markChanged() are
    // the changes (a test that writes `image` directly after the first look calls
    // markChanged() too). With watchesChanges false the fake answers "maybe"
    // always, as a screen without change watching does, and offers no wake.
    // While a change wake is set, each change queues a call of it, merged with
    // one still queued, as the real screen does; wakeCalls counts the calls.
    bool watchesChanges = true;
    int changeQueries = 0;
    int wakeCalls = 0;
    bool wakeSet() const { return bool(wake_); }
    void markChanged(const QRect& r);

    // Several monitors: the image becomes their bounding desktop, black, with
    // `origin` at its top-left; the work area becomes the primary (first) one.
    void setMonitors(std::vector<Monitor> monitors);

    // Fills a rectangle of the desktop (device pixels) with a colour given as
    // 0x00BBGGRR, and marks it changed.
    void fill(const QRect& r, std::uint32_t colour);

    ScreenAccess access() const override { return readable; }
    std::uint32_t pixel(QPoint p) override;
    bool grab(const QRect& r, QImage& out) override;
    QImage snapshot() override;
    QRect geometry() override;
    QRect workArea() override { return work; }
    QRect desktop() override { return QRect(origin, image.size()); }
    bool mayHaveChanged(const QRect& r, ScreenMark& mark) override;
    bool setChangeWake(std::function<void()> wake) override;
    std::vector<Monitor> monitors() override { return monitorList; }
    using IScreen::grab;

private:
    ScreenChanges changes_;
    std::function<void()> wake_;
    std::unique_ptr<QObject> wakeContext_ = std::make_unique<QObject>();  // drops queued calls with the fake
    bool wakePosted_ = false;
};

}  // namespace platform
