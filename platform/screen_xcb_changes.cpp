// SPDX-License-Identifier: GPL-3.0-or-later
// XcbScreen's watching of screen changes: DAMAGE on the root window, the log of
// changed rectangles, and the change wake.
#include "screen_xcb_impl.h"
#include "xcb_reply.h"

#include <QAbstractEventDispatcher>
#include <cstdlib>

namespace platform {

using xcbutil::extensionPresent;
using xcbutil::Freed;

// DAMAGE on the root, reporting each growth of the damaged region as rectangles.
// The region is cleared only when a look is about to grab a rectangle that a
// report since the last clear met, so that the server reports its next change;
// a place nobody looks at is reported once and then fills up. The program's own
// window repainting after each look, or a video playing elsewhere, costs no
// events while the looks go elsewhere.
bool XcbScreen::Impl::watch()
{
    if (damageTried)
        return damageOk;
    damageTried = true;
    if (!damageAllowed || !extensionPresent(conn, &xcb_damage_id))
        return false;
    Freed<xcb_damage_query_version_reply_t> v{xcb_damage_query_version_reply(
        conn, xcb_damage_query_version(conn, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr)};
    if (!v)
        return false;
    damage = xcb_generate_id(conn);
    xcb_generic_error_t* err = xcb_request_check(
        conn, xcb_damage_create_checked(conn, damage, root, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES));
    if (err) {
        std::free(err);
        return false;
    }
    damageEvent = xcb_get_extension_data(conn, &xcb_damage_id)->first_event;
    damageOk = true;
    return true;
}

bool XcbScreen::Impl::take(xcb_generic_event_t* e)
{
    bool changed = false;
    if ((e->response_type & 0x7F) == std::uint8_t(damageEvent + XCB_DAMAGE_NOTIFY)) {
        const auto* n = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
        changes.record(QRect(n->area.x, n->area.y, n->area.width, n->area.height));
        changed = true;
    }
    std::free(e);
    return changed;
}

void XcbScreen::Impl::drainChanges()
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(conn))
        reported = take(e) || reported;
    afterChanges();
}

void XcbScreen::Impl::drainQueued()
{
    if (!x->ok())
        return;
    while (xcb_generic_event_t* e = xcb_poll_for_queued_event(conn))
        reported = take(e) || reported;
    afterChanges();
}

void XcbScreen::Impl::afterChanges()
{
    if (!reported)
        return;
    reported = false;
    postWake();
}

void XcbScreen::Impl::forget(const QRect& r)
{
    // Sent ahead of the grab, in its write: a change the server makes after the
    // clear is reported, one before it is in the grab. A report still on its way
    // is logged when it comes, and the next look at `r` grabs and clears again.
    if (!changes.changedSince(clearedAt, r))
        return;  // nothing of `r` is in the server's region
    xcb_damage_subtract(conn, damage, XCB_NONE, XCB_NONE);
    clearedAt = changes.count();
}

void XcbScreen::Impl::postWake()
{
    if (!wake || wakePosted)
        return;
    // Never from inside a caller's own mayHaveChanged() or grab: from the loop.
    wakePosted = true;
    QMetaObject::invokeMethod(
        wakeContext.get(),
        [this] {
            wakePosted = false;
            const std::function<void()> w = wake;  // the call may set another wake or none
            if (w)
                w();
        },
        Qt::QueuedConnection);
}

bool XcbScreen::Impl::setWake(std::function<void()> fn)
{
    if (!fn) {
        // Nobody waits: the socket and the loop's sleep are left alone (a queued
        // call finds no wake).
        wake = {};
        if (notifier)
            notifier->setEnabled(false);
        QObject::disconnect(beforeSleep);
        return true;
    }
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    if (!loop || !watch() || !x->ok()) {
        setWake({});
        return false;
    }
    wake = std::move(fn);
    if (!wakeContext) {
        wakeContext = std::make_unique<QObject>();
        notifier = new QSocketNotifier(xcb_get_file_descriptor(conn), QSocketNotifier::Read, wakeContext.get());
        QObject::connect(notifier, &QSocketNotifier::activated, wakeContext.get(), [this] {
            if (!x->ok()) {
                notifier->setEnabled(false);  // a broken connection reads as ready for ever
                return;
            }
            drainChanges();
        });
    }
    notifier->setEnabled(true);
    xcb_flush(conn);  // a look's subtract that no grab sent
    if (!beforeSleep)
        beforeSleep = QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, wakeContext.get(),
                                       [this] { drainQueued(); });
    return true;
}

bool XcbScreen::mayHaveChanged(const QRect& r, ScreenMark& mark)
{
    if (!ok() || !d->watch())
        return IScreen::mayHaveChanged(r, mark);
    // Another rectangle is grabbed anyway: the server's reports wait for the
    // next look at the same one (reports read then that are older than this
    // grab cost one extra grab, never a miss). A magnifier following the
    // pointer looks at a new rectangle nearly every tick.
    if (mark.set && mark.rect == r)
        d->drainChanges();
    const bool maybe = d->changes.mayHaveChanged(r, mark);
    if (maybe)
        d->forget(r);
    return maybe;
}

bool XcbScreen::setChangeWake(std::function<void()> wake)
{
    if (!ok()) {
        d->setWake({});
        return false;
    }
    return d->setWake(std::move(wake));
}

}  // namespace platform
