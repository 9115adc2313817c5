// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_xcb.h"

#include "platform/screen_changes.h"
#include "pointer_xcb.h"
#include "screen_native.h"
#include "xcb_connection.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QSocketNotifier>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xinerama.h>

namespace platform {

namespace {

constexpr std::uint8_t kBadMatch = 8;

// One shared-memory segment, attached here and on the server.
struct Segment {
    xcb_shm_seg_t seg = 0;
    std::uint8_t* addr = nullptr;
    std::size_t size = 0;
};

template <typename Reply>
struct Freed {
    Reply* p;
    ~Freed() { std::free(p); }
    Reply* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

bool extensionPresent(xcb_connection_t* c, xcb_extension_t* ext)
{
    const xcb_query_extension_reply_t* e = xcb_get_extension_data(c, ext);
    return e && e->present;
}

// The server's monitors, primary first: RandR's monitors (1.5), its CRTCs in use
// (1.2 to 1.4), or Xinerama's screens; empty where none of them answers.
std::vector<QRect> queryMonitors(xcb_connection_t* c, xcb_window_t root, bool randr)
{
    std::vector<QRect> out;
    if (randr && extensionPresent(c, &xcb_randr_id)) {
        Freed<xcb_randr_query_version_reply_t> v{xcb_randr_query_version_reply(
            c, xcb_randr_query_version(c, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION), nullptr)};
        const int version = v ? int(v->major_version * 100 + v->minor_version) : 0;
        if (version >= 105) {
            Freed<xcb_randr_get_monitors_reply_t> m{
                xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr)};
            if (m) {
                for (auto it = xcb_randr_get_monitors_monitors_iterator(m.p); it.rem;
                     xcb_randr_monitor_info_next(&it)) {
                    const QRect r(it.data->x, it.data->y, it.data->width, it.data->height);
                    if (r.isEmpty())
                        continue;
                    if (it.data->primary)
                        out.insert(out.begin(), r);
                    else
                        out.push_back(r);
                }
            }
        } else if (version >= 102) {
            Freed<xcb_randr_get_screen_resources_current_reply_t> res{xcb_randr_get_screen_resources_current_reply(
                c, xcb_randr_get_screen_resources_current(c, root), nullptr)};
            Freed<xcb_randr_get_output_primary_reply_t> primary{
                xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, root), nullptr)};
            if (res) {
                const xcb_randr_crtc_t* crtcs = xcb_randr_get_screen_resources_current_crtcs(res.p);
                const int n = xcb_randr_get_screen_resources_current_crtcs_length(res.p);
                for (int i = 0; i < n; ++i) {
                    Freed<xcb_randr_get_crtc_info_reply_t> info{xcb_randr_get_crtc_info_reply(
                        c, xcb_randr_get_crtc_info(c, crtcs[i], res->config_timestamp), nullptr)};
                    if (!info || info->mode == XCB_NONE)
                        continue;
                    const QRect r(info->x, info->y, info->width, info->height);
                    if (r.isEmpty() || std::find(out.begin(), out.end(), r) != out.end())
                        continue;  // clones show one picture on several outputs
                    bool isPrimary = false;
                    const xcb_randr_output_t* outputs = xcb_randr_get_crtc_info_outputs(info.p);
                    for (int k = 0; primary && k < xcb_randr_get_crtc_info_outputs_length(info.p); ++k)
                        isPrimary = isPrimary || outputs[k] == primary->output;
                    if (isPrimary)
                        out.insert(out.begin(), r);
                    else
                        out.push_back(r);
                }
            }
        }
        if (!out.empty())
            return out;
    }
    if (extensionPresent(c, &xcb_xinerama_id)) {
        Freed<xcb_xinerama_is_active_reply_t> active{
            xcb_xinerama_is_active_reply(c, xcb_xinerama_is_active(c), nullptr)};
        if (active && active->state) {
            Freed<xcb_xinerama_query_screens_reply_t> s{
                xcb_xinerama_query_screens_reply(c, xcb_xinerama_query_screens(c), nullptr)};
            if (s) {
                for (auto it = xcb_xinerama_query_screens_screen_info_iterator(s.p); it.rem;
                     xcb_xinerama_screen_info_next(&it)) {
                    const QRect r(it.data->x_org, it.data->y_org, it.data->width, it.data->height);
                    if (!r.isEmpty())
                        out.push_back(r);
                }
            }
        }
    }
    return out;
}

// An image whose memory is mapped for it alone and unmapped with its last copy,
// so that a large picture gives its memory back to the system at once (the
// heap would keep it for the next allocation). Huge pages where the system
// offers them: a few page faults instead of thousands.
struct Mapping {
    void* addr;
    std::size_t bytes;
};

void unmapImage(void* info)
{
    auto* m = static_cast<Mapping*>(info);
    munmap(m->addr, m->bytes);
    delete m;
}

QImage returnableImage(QSize size)
{
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(rowBytes) * std::size_t(size.height());
    if (bytes == 0)
        return {};
    void* addr = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (addr == MAP_FAILED)
        return QImage(size, QImage::Format_RGB32);
    madvise(addr, bytes, MADV_HUGEPAGE);
    auto* m = new Mapping{addr, bytes};
    QImage img(static_cast<uchar*>(addr), size.width(), size.height(), rowBytes, QImage::Format_RGB32, unmapImage, m);
    if (img.isNull())
        unmapImage(m);
    return img;
}

}  // namespace

struct XcbScreen::Impl {
    std::shared_ptr<XcbConnection> x;
    xcb_connection_t* conn = nullptr;
    xcb_window_t root = 0;
    QRect rootRect;
    xcbgrab::PixelLayout layout;
    int scanlinePad = 32;
    bool ok = false;

    bool shm = false;  // the server offers MIT-SHM and attaching has not failed
    Segment kept;  // reused by reads up to kKeptSegmentBytes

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
    bool rearm = false;  // changes came since the server's damage was last cleared
    ScreenChanges changes;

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

    bool attach(Segment& s, std::size_t bytes);
    void release(Segment& s);
    bool ensureKept(std::size_t bytes);
    bool shmRead(const QRect& src, const Segment& s, bool& badMatch);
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
    bool setWake(std::function<void()> fn);
    void postWake();
};

XcbScreen::Impl::Impl(std::shared_ptr<XcbConnection> connection) : x(std::move(connection))
{
    if (!x || !x->ok())
        return;
    conn = x->get();
    root = x->root();
    rootRect = x->rootRect();
    const xcb_setup_t* setup = xcb_get_setup(conn);
    const xcb_screen_t* s = x->screen();

    bool haveFormat = false;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == s->root_depth) {
            layout.bitsPerPixel = f.data->bits_per_pixel;
            scanlinePad = f.data->scanline_pad;
            haveFormat = true;
        }
    }
    bool haveVisual = false;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(s); d.rem && !haveVisual; xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == s->root_visual) {
                layout.redMask = v.data->red_mask;
                layout.greenMask = v.data->green_mask;
                layout.blueMask = v.data->blue_mask;
                haveVisual = true;
                break;
            }
        }
    }
    layout.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    ok = haveFormat && haveVisual && scanlinePad > 0 && xcbgrab::supported(layout);
    if (!ok)
        return;

    randr = !std::getenv("PLATFORM_XCB_NO_RANDR");
    damageAllowed = !std::getenv("PLATFORM_XCB_NO_DAMAGE");
    if (std::getenv("PLATFORM_XCB_NO_SHM"))
        return;
    if (extensionPresent(conn, &xcb_shm_id)) {
        Freed<xcb_shm_query_version_reply_t> v{xcb_shm_query_version_reply(conn, xcb_shm_query_version(conn), nullptr)};
        shm = bool(v);
    }
}

XcbScreen::Impl::~Impl()
{
    wakeContext.reset();
    if (!conn)
        return;
    release(kept);
    if (damageOk && x->ok()) {
        xcb_damage_destroy(conn, damage);
        xcb_flush(conn);
    }
}

bool XcbScreen::Impl::attach(Segment& s, std::size_t bytes)
{
    const std::size_t size = (bytes + 0xFFFF) & ~std::size_t(0xFFFF);
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0)
        return false;  // too large for the system's limits, perhaps: GetImage serves
    void* addr = shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    s.seg = xcb_generate_id(conn);
    xcb_generic_error_t* err = xcb_request_check(conn, xcb_shm_attach_checked(conn, s.seg, std::uint32_t(id), 0));
    // Once both sides are attached the segment can be marked for removal: it goes
    // away with the last detach, even if the program dies.
    shmctl(id, IPC_RMID, nullptr);
    if (err) {
        std::free(err);
        shmdt(addr);
        shm = false;  // the server cannot share memory with us (another host?)
        return false;
    }
    s.addr = static_cast<std::uint8_t*>(addr);
    s.size = size;
    return true;
}

void XcbScreen::Impl::release(Segment& s)
{
    if (!s.addr)
        return;
    if (x->ok()) {
        xcb_shm_detach(conn, s.seg);
        xcb_flush(conn);
    }
    shmdt(s.addr);
    s = Segment{};
}

bool XcbScreen::Impl::ensureKept(std::size_t bytes)
{
    if (kept.addr && kept.size >= bytes)
        return true;
    release(kept);
    if (!attach(kept, bytes)) {
        shm = false;
        return false;
    }
    return true;
}

bool XcbScreen::Impl::shmRead(const QRect& src, const Segment& s, bool& badMatch)
{
    xcb_generic_error_t* err = nullptr;
    Freed<xcb_shm_get_image_reply_t> rep{xcb_shm_get_image_reply(
        conn,
        xcb_shm_get_image(conn, root, std::int16_t(src.x()), std::int16_t(src.y()), std::uint16_t(src.width()),
                          std::uint16_t(src.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, s.seg, 0),
        &err)};
    if (rep)
        return true;
    if (err) {
        badMatch = err->error_code == kBadMatch;
        std::free(err);
    }
    return false;
}

void XcbScreen::Impl::refreshRoot()
{
    Freed<xcb_get_geometry_reply_t> g{xcb_get_geometry_reply(conn, xcb_get_geometry(conn, root), nullptr)};
    if (g)
        rootRect = QRect(0, 0, g->width, g->height);
    monitorsKnown = false;
}

void XcbScreen::Impl::convert(const std::uint8_t* data, std::size_t rowBytes, const xcbgrab::Clip& c, QImage& out) const
{
    const int w = c.source.width();
    for (int y = 0; y < c.source.height(); ++y) {
        auto* dst = reinterpret_cast<std::uint32_t*>(out.scanLine(c.target.y() + y)) + c.target.x();
        xcbgrab::convertRow(layout, data + std::size_t(y) * rowBytes, dst, w);
    }
}

bool XcbScreen::Impl::read(const xcbgrab::Clip& c, QImage& out, bool& badMatch)
{
    badMatch = false;
    // A large rectangle is read in bands of rows no larger than the kept
    // segment: through it, or in GetImage replies of that size, so a snapshot
    // of the whole desktop leaves no large buffer behind.
    const std::size_t rowBytes = stride(c.source.width());
    const int rows = int(std::max<std::size_t>(1, kKeptSegmentBytes / rowBytes));
    for (int y = 0; y < c.source.height(); y += rows) {
        xcbgrab::Clip band = c;
        band.source = QRect(c.source.x(), c.source.y() + y, c.source.width(), std::min(rows, c.source.height() - y));
        band.target = c.target + QPoint(0, y);
        if (!readBand(band, out, badMatch))
            return false;
    }
    return true;
}

bool XcbScreen::Impl::readBand(const xcbgrab::Clip& c, QImage& out, bool& badMatch)
{
    const QRect& s = c.source;
    const std::size_t rowBytes = stride(s.width());
    const std::size_t bytes = rowBytes * std::size_t(s.height());

    if (shm && qint64(s.width()) * s.height() >= kShmMinPixels && ensureKept(bytes)) {
        if (shmRead(s, kept, badMatch)) {
            convert(kept.addr, rowBytes, c, out);
            return true;
        }
        if (badMatch)
            return false;
        // Anything else: give up on shared memory and read the plain way.
        release(kept);
        shm = false;
    }

    xcb_generic_error_t* err = nullptr;
    Freed<xcb_get_image_reply_t> rep{xcb_get_image_reply(
        conn,
        xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(s.x()), std::int16_t(s.y()),
                      std::uint16_t(s.width()), std::uint16_t(s.height()), ~0u),
        &err)};
    if (!rep) {
        if (err) {
            badMatch = err->error_code == kBadMatch;
            std::free(err);
        }
        return false;
    }
    const bool complete = std::size_t(xcb_get_image_data_length(rep.p)) >= bytes;
    if (complete)
        convert(xcb_get_image_data(rep.p), rowBytes, c, out);
    return complete;
}

void XcbScreen::Impl::updateMonitors()
{
    std::vector<Monitor> qt = coords::liveMonitors();
    if (monitorsKnown && qt == qtMonitors)
        return;
    native = queryMonitors(conn, root, randr);
    if (native.empty())
        native.push_back(rootRect);
    qtMonitors = std::move(qt);
    monitors = coords::withDeviceRects(qtMonitors, native);
    desktop = QRect();
    for (const QRect& r : native)
        desktop = desktop.united(r);
    monitorsKnown = true;
}

void XcbScreen::Impl::blackOutsideMonitors(const QRect& r, QImage& out)
{
    updateMonitors();
    for (const QRect& m : native)
        if (m.contains(r))
            return;
    QRegion outside(r);
    for (const QRect& m : native)
        outside -= QRegion(m);
    for (const QRect& g : outside) {
        const QRect in = g.translated(-r.topLeft());
        for (int y = in.top(); y <= in.bottom(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
            std::fill(row + in.left(), row + in.right() + 1, 0xFF000000u);
        }
    }
}

// DAMAGE on the root, reporting each growth of the damaged region as rectangles:
// between two looks only the first change of a place is sent (the log holds it),
// so a busy screen costs few events, and while nobody looks the region fills up
// and the server sends nothing more.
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
        rearm = take(e) || rearm;
    afterChanges();
}

void XcbScreen::Impl::drainQueued()
{
    if (!x->ok())
        return;
    while (xcb_generic_event_t* e = xcb_poll_for_queued_event(conn))
        rearm = take(e) || rearm;
    afterChanges();
}

void XcbScreen::Impl::afterChanges()
{
    // Clearing the server's region makes it report the next change of a place it
    // already reported. A change it swallows before the clear lies inside a
    // rectangle already logged, and is read by any grab sent after the clear.
    if (!rearm)
        return;
    xcb_damage_subtract(conn, damage, XCB_NONE, XCB_NONE);
    xcb_flush(conn);
    rearm = false;
    postWake();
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
    if (!beforeSleep)
        beforeSleep = QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, wakeContext.get(),
                                       [this] { drainQueued(); });
    return true;
}

XcbScreen::XcbScreen(const char* display) : XcbScreen(std::make_shared<XcbConnection>(display)) {}

XcbScreen::XcbScreen(std::shared_ptr<XcbConnection> connection) : d(std::make_unique<Impl>(std::move(connection))) {}

XcbScreen::~XcbScreen() = default;

bool XcbScreen::ok() const
{
    return d->ok && d->x->ok();
}

bool XcbScreen::usesShm() const
{
    return d->ok && d->shm;
}

bool XcbScreen::watchesChanges() const
{
    return d->damageOk;
}

bool XcbScreen::grab(const QRect& r, QImage& out)
{
    if (out.size() != r.size() || out.format() != QImage::Format_RGB32)
        out = QImage(r.size(), QImage::Format_RGB32);
    if (out.isNull())
        return r.isEmpty();  // an empty request reads nothing; a huge one cannot be held
    if (!ok()) {
        out.fill(Qt::black);
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const xcbgrab::Clip c = xcbgrab::clipToScreen(r, d->rootRect);
        if (!c.whole)
            out.fill(Qt::black);
        if (c.empty())
            return true;
        bool badMatch = false;
        if (d->read(c, out, badMatch)) {
            d->blackOutsideMonitors(r, out);
            return true;
        }
        if (!badMatch)
            break;
        d->refreshRoot();  // the screen changed size under us: clip again
    }
    out.fill(Qt::black);
    return false;
}

std::uint32_t XcbScreen::pixel(QPoint p)
{
    if (!ok() || !d->rootRect.contains(p))
        return 0;
    if (!grab(QRect(p, QSize(1, 1)), d->one))
        return 0;
    return fromQRgb(d->one.pixel(0, 0)) & 0x00FFFFFFu;
}

QImage XcbScreen::snapshot()
{
    if (!ok())
        return {};
    QImage img = returnableImage(desktop().size());
    if (img.isNull() || !grab(desktop(), img))
        return {};
    return img;
}

std::vector<Monitor> XcbScreen::monitors()
{
    if (!ok())
        return IScreen::monitors();
    d->updateMonitors();
    return d->monitors;
}

QRect XcbScreen::desktop()
{
    if (!ok())
        return {};
    d->updateMonitors();
    return d->desktop;
}

QRect XcbScreen::geometry()
{
    if (!ok())
        return {};
    d->updateMonitors();
    return d->monitors.empty() ? d->rootRect : d->monitors.front().device;
}

QRect XcbScreen::workArea()
{
    const QRect g = geometry();
    QScreen* s = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!s || d->monitors.empty())
        return g;
    return coords::toDeviceWithin(s->availableGeometry(), d->monitors.front());
}

bool XcbScreen::mayHaveChanged(const QRect& r, ScreenMark& mark)
{
    if (!ok() || !d->watch())
        return IScreen::mayHaveChanged(r, mark);
    d->drainChanges();
    return d->changes.mayHaveChanged(r, mark);
}

bool XcbScreen::setChangeWake(std::function<void()> wake)
{
    if (!ok()) {
        d->setWake({});
        return false;
    }
    return d->setWake(std::move(wake));
}

NativeBackend makeNativeBackend()
{
    // Only when the program itself runs on X11: another platform plugin may
    // still see a DISPLAY and would read the wrong screen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto connection = std::make_shared<XcbConnection>();
    auto screen = std::make_unique<XcbScreen>(connection);
    if (!screen->ok())
        return {};
    return NativeBackend{std::move(screen), std::make_unique<XcbPointer>(connection)};
}

std::unique_ptr<IScreen> makeNativeScreen()
{
    return makeNativeBackend().screen;
}

}  // namespace platform
