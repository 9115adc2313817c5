// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A connection of our own to the Wayland compositor ($WAYLAND_DISPLAY), apart
// from Qt's (which under XWayland does not exist): the outputs and their layout
// (wl_output, xdg-output), shared memory and the wlroots screen-copy manager
// where the compositor offers them. Nothing watches it in the event loop: what
// the compositor sends waits until refresh() or dispatchUntil() reads it.

#include "platform/coordinates.h"
#include "session_outputs.h"

#include <functional>
#include <memory>
#include <vector>

struct wl_display;
struct wl_output;
struct wl_shm;
struct zwlr_screencopy_manager_v1;

namespace platform {

class WaylandConnection {
public:
    // Connects and learns the globals (one round trip). Check ok().
    WaylandConnection();
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    // Connected, and the connection not broken since.
    bool ok() const;
    wl_display* display() const;
    // nullptr where the compositor offers none.
    wl_shm* shm() const;
    zwlr_screencopy_manager_v1* screencopy() const;
    // The screen-copy manager's version (0 without one).
    unsigned screencopyVersion() const;

    // Reads what the compositor has said (a round trip: new, gone and changed
    // outputs). False when the connection broke.
    bool refresh();
    // The outputs as last read, each fully described, in the compositor's order,
    // and their wl_output objects in the same order.
    std::vector<wayland::Output> outputs() const;
    std::vector<wl_output*> outputHandles() const;
    // Qt's monitors with the outputs' device rectangles (wayland::monitorsOf),
    // refreshed when Qt's own list changes.
    std::vector<Monitor> monitors();

    // Reads and handles events until `done()` holds or `timeoutMs` has passed.
    // False on the timeout or a broken connection.
    bool dispatchUntil(const std::function<bool()>& done, int timeoutMs);

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

// The monitors of a connection of their own, as WaylandConnection::monitors()
// gives them; an empty function where it cannot connect (the Wayland module's
// makeWaylandMonitors, wayland_module.h).
std::function<std::vector<Monitor>()> makeConnectionMonitors();

}  // namespace platform
