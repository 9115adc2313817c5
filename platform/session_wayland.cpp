// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_wayland.h"

#include "wlr-screencopy-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <wayland-client.h>

namespace platform {

namespace {

// One output as the compositor describes it; the values count once "done" has
// come after them.
struct OutputState {
    std::uint32_t global = 0;
    wl_output* output = nullptr;
    // Stays null until the xdg-output manager is bound; describe() also reads it as the mark that
    // this output has been asked already.
    zxdg_output_v1* xdg = nullptr;
    QString name;
    QPoint position;
    QSize logicalSize;
    // The mode before any rotation; outputs() swaps its sides for a quarter turn.
    QSize mode;
    int transform = 0;
    int scale = 1;
    bool described = false;  // a wl_output.done came
    bool placed = false;  // xdg-output's position and size came
};

}  // namespace

struct WaylandConnection::Impl {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_shm* shm = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;
    unsigned screencopyVersion = 0;
    zxdg_output_manager_v1* xdgManager = nullptr;
    unsigned xdgVersion = 0;
    // Held by pointer because the listeners keep each OutputState's raw address, which has to
    // survive the vector growing or erasing.
    std::vector<std::unique_ptr<OutputState>> outputs;
    // Set on the first failure and not cleared again, so ok() stays false from then on.
    bool broken = false;

    // The cache of monitors(): the Qt list it was made from, the result, and whether it still
    // holds. Binding or removing an output drops it.
    std::vector<Monitor> qtMonitors;
    std::vector<Monitor> monitors;
    bool monitorsKnown = false;

    ~Impl();
    void addOutput(std::uint32_t name, std::uint32_t version);
    void describe(OutputState& o);
    bool roundtrip();
};

namespace {

void outputGeometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                    int32_t transform)
{
    static_cast<OutputState*>(data)->transform = transform;
}

void outputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    // A compositor may list several modes for an output; those without the current flag are passed
    // over.
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<OutputState*>(data)->mode = QSize(width, height);
}

void outputDone(void* data, wl_output*)
{
    // Not cleared afterwards: it says that a first full description came, not that a later change
    // is complete.
    static_cast<OutputState*>(data)->described = true;
}

void outputScale(void* data, wl_output*, int32_t factor)
{
    static_cast<OutputState*>(data)->scale = factor;
}

void outputName(void* data, wl_output*, const char* name)
{
    // Overwrites a name from xdg-output, while xdgName() fills only an empty one, so wl_output's
    // name wins in either order.
    static_cast<OutputState*>(data)->name = QString::fromUtf8(name);
}

// Does nothing, but libwayland aborts on an event whose listener slot is null.
void outputDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {outputGeometry, outputMode, outputDone,
                                            outputScale,    outputName, outputDescription};

void xdgPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y)
{
    static_cast<OutputState*>(data)->position = QPoint(x, y);
}

void xdgSize(void* data, zxdg_output_v1*, int32_t width, int32_t height)
{
    auto* o = static_cast<OutputState*>(data);
    o->logicalSize = QSize(width, height);
    // The size event alone sets this; with only a position, outputs() still uses its fallback
    // layout.
    o->placed = true;
}

void xdgDone(void*, zxdg_output_v1*) {}

void xdgName(void* data, zxdg_output_v1*, const char* name)
{
    auto* o = static_cast<OutputState*>(data);
    if (o->name.isEmpty())
        o->name = QString::fromUtf8(name);
}

void xdgDescription(void*, zxdg_output_v1*, const char*) {}

const zxdg_output_v1_listener kXdgListener = {xdgPosition, xdgSize, xdgDone, xdgName, xdgDescription};

void registryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* d = static_cast<WaylandConnection::Impl*>(data);
    if (std::strcmp(interface, wl_shm_interface.name) == 0 && !d->shm) {
        d->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0 && !d->screencopy) {
        // Binding a higher version than the compositor offers is a protocol error, so the lower
        // one is taken: 2 offered gives 2, 4 offered gives 3.
        d->screencopyVersion = std::min(version, 3u);
        d->screencopy = static_cast<zwlr_screencopy_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, d->screencopyVersion));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 && !d->xdgManager) {
        d->xdgVersion = std::min(version, 3u);
        d->xdgManager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, d->xdgVersion));
        // Globals may come in either order: outputs announced before the manager get their
        // xdg-output here, later ones in addOutput().
        for (auto& o : d->outputs)
            d->describe(*o);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        d->addOutput(name, version);
    }
}

void registryGlobalRemove(void* data, wl_registry*, uint32_t name)
{
    auto* d = static_cast<WaylandConnection::Impl*>(data);
    // The number may belong to a global of another kind, in which case nothing matches and nothing
    // changes.
    auto it = std::find_if(d->outputs.begin(), d->outputs.end(), [&](const auto& o) { return o->global == name; });
    if (it == d->outputs.end())
        return;
    if ((*it)->xdg)
        zxdg_output_v1_destroy((*it)->xdg);
    // The release request, which tells the compositor too, exists only from version 3; older
    // objects can only be destroyed on this side.
    if (wl_output_get_version((*it)->output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release((*it)->output);
    else
        wl_output_destroy((*it)->output);
    // Frees the state the listeners point at, so both protocol objects have to be gone by now.
    d->outputs.erase(it);
    d->monitorsKnown = false;
}

const wl_registry_listener kRegistryListener = {registryGlobal, registryGlobalRemove};

}  // namespace

void WaylandConnection::Impl::addOutput(std::uint32_t name, std::uint32_t version)
{
    auto o = std::make_unique<OutputState>();
    o->global = name;
    // Capped at 4, the version that brought the name and description events, the last ones
    // kOutputListener handles.
    o->output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 4u)));
    // The address stays good after the move below: the pointer moves, the object does not.
    wl_output_add_listener(o->output, &kOutputListener, o.get());
    describe(*o);
    outputs.push_back(std::move(o));
    monitorsKnown = false;
}

void WaylandConnection::Impl::describe(OutputState& o)
{
    // Reached from addOutput() and again when the manager appears; whichever call comes first with
    // a manager present makes the object.
    if (!xdgManager || o.xdg)
        return;
    o.xdg = zxdg_output_manager_v1_get_xdg_output(xdgManager, o.output);
    zxdg_output_v1_add_listener(o.xdg, &kXdgListener, &o);
}

bool WaylandConnection::Impl::roundtrip()
{
    // A broken connection is not asked again. The display must not be null here, which the
    // constructor and refresh() check first.
    if (broken || wl_display_roundtrip(display) < 0)
        broken = true;
    return !broken;
}

WaylandConnection::Impl::~Impl()
{
    // A failed connect leaves the display null, and then nothing else was ever bound.
    if (!display)
        return;
    for (auto& o : outputs) {
        if (o->xdg)
            zxdg_output_v1_destroy(o->xdg);
        wl_output_destroy(o->output);
    }
    if (xdgManager)
        zxdg_output_manager_v1_destroy(xdgManager);
    if (screencopy)
        zwlr_screencopy_manager_v1_destroy(screencopy);
    if (shm)
        wl_shm_destroy(shm);
    if (registry)
        wl_registry_destroy(registry);
    // Comes last, since every object destroyed above belongs to this display.
    wl_display_disconnect(display);
}

WaylandConnection::WaylandConnection() : d(std::make_unique<Impl>())
{
    d->display = wl_display_connect(nullptr);
    if (!d->display)
        return;
    d->registry = wl_display_get_registry(d->display);
    wl_registry_add_listener(d->registry, &kRegistryListener, d.get());
    d->roundtrip();
}

// Defaulted here and not in the header, because unique_ptr can only delete Impl where its
// definition is known.
WaylandConnection::~WaylandConnection() = default;

bool WaylandConnection::ok() const
{
    return d->display && !d->broken;
}

wl_display* WaylandConnection::display() const
{
    return d->display;
}

wl_shm* WaylandConnection::shm() const
{
    return d->shm;
}

zwlr_screencopy_manager_v1* WaylandConnection::screencopy() const
{
    return d->screencopy;
}

unsigned WaylandConnection::screencopyVersion() const
{
    return d->screencopyVersion;
}

bool WaylandConnection::refresh()
{
    if (!ok())
        return false;
    // Outputs bound in the last round trip describe themselves in the next.
    d->roundtrip();
    // An output that appeared during the round trip above is only bound by now; one more lets its
    // description arrive.
    if (std::any_of(d->outputs.begin(), d->outputs.end(), [](const auto& o) { return !o->described; }))
        d->roundtrip();
    return ok();
}

std::vector<wayland::Output> WaylandConnection::outputs() const
{
    std::vector<wayland::Output> out;
    for (const auto& o : d->outputs) {
        // Leaves out outputs not yet described or without a current mode. outputHandles() has to
        // use the same test, or the two lists stop matching index by index.
        if (!o->described || o->mode.isEmpty())
            continue;
        wayland::Output w;
        w.name = o->name;
        w.transform = o->transform;
        // Odd transforms hold a quarter turn: a 1920x1080 mode with transform 1 gives 1080x1920,
        // with transform 2 it stays. Without xdg-output, scale 2 then makes the first 540x960
        // logical.
        w.buffer = (o->transform & 1) ? o->mode.transposed() : o->mode;
        // Without xdg-output the layout is not known: the output's logical
        // size from its integer scale, at the origin.
        w.logical =
            o->placed ? QRect(o->position, o->logicalSize) : QRect(QPoint(0, 0), w.buffer / std::max(o->scale, 1));
        out.push_back(w);
    }
    wayland::placeDevices(out);
    return out;
}

std::vector<wl_output*> WaylandConnection::outputHandles() const
{
    std::vector<wl_output*> out;
    for (const auto& o : d->outputs)
        if (o->described && !o->mode.isEmpty())
            out.push_back(o->output);
    return out;
}

std::vector<Monitor> WaylandConnection::monitors()
{
    std::vector<Monitor> qt = coords::liveMonitors();
    // Qt's list is read on each call, but the compositor is asked only when that list differs or
    // the cache was dropped.
    if (d->monitorsKnown && qt == d->qtMonitors)
        return d->monitors;
    refresh();
    const std::vector<wayland::Output> outs = outputs();
    d->monitors = wayland::monitorsOf(qt, outs);
    d->qtMonitors = std::move(qt);
    // Set after refresh(), whose handlers may clear it. On a broken connection it stays false, so
    // each call works anew from the outputs last read.
    d->monitorsKnown = ok();
    return d->monitors;
}

bool WaylandConnection::dispatchUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    wl_display* dpy = d->display;
    // done() is asked before any waiting, so a condition that already holds succeeds even with a
    // timeout of 0.
    while (ok() && !done()) {
        // Preparing to read fails while events are still queued. They are handled first, as poll()
        // would otherwise sleep over news already here, and they may themselves satisfy done().
        while (wl_display_prepare_read(dpy) != 0) {
            if (wl_display_dispatch_pending(dpy) < 0) {
                d->broken = true;
                return false;
            }
            if (done())
                return true;
        }
        // Sends the requests whose answers are awaited. EAGAIN means the socket is full: the rest
        // stays buffered for the next turn.
        if (wl_display_flush(dpy) < 0 && errno != EAGAIN) {
            // Each successful prepare has to end in a read or a cancel, here and on the timeout
            // path below.
            wl_display_cancel_read(dpy);
            d->broken = true;
            return false;
        }
        // The limit covers the whole call: of 500 ms with 480 gone, poll() gets 20. With nothing
        // left it is skipped and counts as a timeout.
        const int left = timeoutMs - int(clock.elapsed());
        pollfd p{wl_display_get_fd(dpy), POLLIN, 0};
        const int n = left > 0 ? poll(&p, 1, left) : 0;
        if (n <= 0) {
            wl_display_cancel_read(dpy);
            if (n < 0 && errno == EINTR)
                continue;
            // A timeout does not mark the connection broken, so the caller may try again.
            return false;
        }
        // Reading only queues the events; dispatching runs the handlers that can make done() true.
        if (wl_display_read_events(dpy) < 0 || wl_display_dispatch_pending(dpy) < 0) {
            d->broken = true;
            return false;
        }
    }
    return ok();
}

std::function<std::vector<Monitor>()> makeConnectionMonitors()
{
    // Shared because std::function needs a copyable callable: all copies use one connection and
    // its cache, and the last one gone closes it.
    auto connection = std::make_shared<WaylandConnection>();
    if (!connection->ok())
        return {};
    return [connection] { return connection->monitors(); };
}

}  // namespace platform
