// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What XcbScreen keeps: the connection and the root's pixel layout, the
// shared-memory segments of the grabs (screen_xcb.cpp), the monitors, and the
// watching of changes with DAMAGE (screen_xcb_changes.cpp).

#include "platform/screen_changes.h"
#include "screen_xcb.h"
#include "xcb_connection.h"

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <vector>
#include <xcb/damage.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace platform {

// One shared-memory segment, attached here and on the server.
struct XcbSegment {
    xcb_shm_seg_t seg = 0;
    std::uint8_t* addr = nullptr;
    std::size_t size = 0;
};

struct XcbScreen::Impl {
    std::shared_ptr<XcbConnection> x;
    xcb_connection_t* conn = nullptr;
    xcb_window_t root = 0;
    QRect rootRect;
    xcbgrab::PixelLayout layout;
    int scanlinePad = 32;
    bool ok = false;

    bool shm = false;  // the server offers MIT-SHM and attaching has not failed
    XcbSegment kept;  // reused by reads up to kKeptSegmentBytes

    bool randr = true;
    bool monitorsKnown = false;
    std::vector<Monitor> qtMonitors;  // what Qt said when `monitors` was made
    std::vector<QRect> native;  // the server's monitors, never empty once known
    std::vector<Monitor> monitors;
    QRect desktop;

    bool damageAllowed = true;
    bool damageTried = false;
    bool damageOk = false;
    xcb_damage_damage_t damage = 0;
    std::uint8_t damageEvent = 0;
    bool reported = false;  // changes were read since the last wake was posted
    ScreenChanges changes;
    std::uint64_t clearedAt = 0;  // changes.count() when the server's damage was last cleared

    // The change wake (setChangeWake): the connection's socket is watched for
    // DAMAGE events only while one is set, and the event loop's last look before
    // it sleeps takes those already read into XCB's queue (with a reply, say).
    std::function<void()> wake;
    std::unique_ptr<QObject> wakeContext;  // owns the notifier and the queued calls
    QSocketNotifier* notifier = nullptr;  // made at the first wake, kept, enabled while one is set
    QMetaObject::Connection beforeSleep;
    bool wakePosted = false;

    QImage one;  // reused by pixel()

    explicit Impl(std::shared_ptr<XcbConnection> connection);
    ~Impl();

    std::size_t stride(int width) const
    {
        const std::size_t bitsRow = std::size_t(width) * std::size_t(layout.bitsPerPixel);
        const std::size_t pad = std::size_t(scanlinePad);
        return (bitsRow + pad - 1) / pad * pad / 8;
    }

    bool attach(XcbSegment& s, std::size_t bytes);
    void release(XcbSegment& s);
    bool ensureKept(std::size_t bytes);
    bool shmRead(const QRect& src, const XcbSegment& s, bool& badMatch);
    void refreshRoot();
    // Reads `c.source` into `out` at `c.target`; on failure tells whether the
    // request did not match the root (the screen may have changed size).
    bool read(const xcbgrab::Clip& c, QImage& out, bool& badMatch);
    bool readBand(const xcbgrab::Clip& c, QImage& out, bool& badMatch);
    void convert(const std::uint8_t* data, std::size_t rowBytes, const xcbgrab::Clip& c, QImage& out) const;
    // Makes `monitors`, `native` and `desktop` current: again when Qt's screens
    // changed or the root did.
    void updateMonitors();
    // Paints black what `out` (holding `r`) shows of the root beside every monitor.
    void blackOutsideMonitors(const QRect& r, QImage& out);
    bool watch();
    // Logs a DAMAGE event (any other event is dropped); true for a change.
    bool take(xcb_generic_event_t* e);
    // Reads every event that waits (from the socket too), logs the changes and
    // clears the server's damage when there were some.
    void drainChanges();
    // The event loop is about to sleep: the events already in XCB's queue.
    void drainQueued();
    void afterChanges();
    // `r` is grabbed next: the server is to report its next change.
    void forget(const QRect& r);
    bool setWake(std::function<void()> fn);
    void postWake();
};

}  // namespace platform
