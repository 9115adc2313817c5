// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_xcb_impl.h"

#include "pointer_xcb.h"
#include "screen_native.h"
#include "mapped_image.h"
#include "xcb_connection.h"
#include "xcb_monitors.h"
#include "xcb_reply.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace platform {

using xcbutil::extensionPresent;
using xcbutil::Freed;
using xcbutil::queryMonitors;

namespace {

// The X protocol's BadMatch error code. GetImage gives it for a rectangle that leaves the root,
// and grab() answers it by reading the root's size again.
constexpr std::uint8_t kBadMatch = 8;

}  // namespace

// Collects what converting a row needs: the pixel size and row padding of the root's depth, the
// colour masks of its visual and the server's byte order. `ok` needs all of them in a layout
// xcbgrab supports. The extensions are looked at only after that.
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
            // Bits per pixel can exceed the depth: a root of depth 24 commonly has 32 bits a
            // pixel.
            layout.bitsPerPixel = f.data->bits_per_pixel;
            scanlinePad = f.data->scanline_pad;
            haveFormat = true;
        }
    }
    bool haveVisual = false;
    // The break below leaves only the inner loop; `!haveVisual` in this condition ends the outer
    // one.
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
        // The extension being listed is not enough: shared memory is used only once the server has
        // answered a version request.
        Freed<xcb_shm_query_version_reply_t> v{xcb_shm_query_version_reply(conn, xcb_shm_query_version(conn), nullptr)};
        shm = bool(v);
    }
}

// Requests go out only while the connection is up, but release() drops our own side of the segment
// either way.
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

// Creates a segment of at least `bytes` and attaches it here and at the server. `s` is written
// only on success, so a failed call leaves nothing to release.
bool XcbScreen::Impl::attach(XcbSegment& s, std::size_t bytes)
{
    // Rounded up to whole 64 KiB, so slightly larger requests later still fit: 65536 bytes stay
    // 65536, 65537 become 131072.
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
    // The checked request waits for the server's verdict. Marking the segment for removal before
    // the server has attached could make that attach fail.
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

// Safe to repeat, as the segment is reset to empty at the end. The flush is needed because a
// detach has no reply that would push it out.
void XcbScreen::Impl::release(XcbSegment& s)
{
    if (!s.addr)
        return;
    if (x->ok()) {
        xcb_shm_detach(conn, s.seg);
        xcb_flush(conn);
    }
    shmdt(s.addr);
    s = XcbSegment{};
}

// Reuses the kept segment when it is large enough and replaces it otherwise. A 64 KiB segment
// serves 128 x 128 pixels at four bytes each (65536 bytes); 200 x 200 (160000 bytes) needs a new
// one of 196608.
bool XcbScreen::Impl::ensureKept(std::size_t bytes)
{
    if (kept.addr && kept.size >= bytes)
        return true;
    release(kept);
    if (!attach(kept, bytes)) {
        // A failed attach turns shared memory off for later reads too, so they do not repeat the
        // attempt.
        shm = false;
        return false;
    }
    return true;
}

// Waits for the server to write the rectangle to the start of the segment. Without a reply or an
// error, as on a broken connection, `badMatch` keeps its value and the result is false.
bool XcbScreen::Impl::shmRead(const QRect& src, const XcbSegment& s, bool& badMatch)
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
    // Qt's screen list may still look unchanged, so this makes updateMonitors() ask the server
    // again. If the geometry request fails, the old root rectangle stays.
    monitorsKnown = false;
}

// `data` starts at the clip's first row, so only the target is offset within `out`. `out` must
// have 32-bit pixels and hold the whole target area.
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
    // With 15360 bytes a row, 1048576 / 15360 gives bands of 68 rows, so 2160 rows take 32 bands,
    // the last of 52. The minimum of 1 keeps the loop moving when a single row exceeds the limit.
    const int rows = int(std::max<std::size_t>(1, kKeptSegmentBytes / rowBytes));
    for (int y = 0; y < c.source.height(); y += rows) {
        xcbgrab::Clip band = c;
        band.source = QRect(c.source.x(), c.source.y() + y, c.source.width(), std::min(rows, c.source.height() - y));
        band.target = c.target + QPoint(0, y);
        // Bands already converted stay in `out` on failure; grab() overwrites or blackens them.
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

    // Small bands skip shared memory: 64 x 64 is 4096 pixels and uses it, 100 x 40 is 4000 and
    // goes through GetImage. ensureKept() comes last so that those never allocate a segment.
    if (shm && qint64(s.width()) * s.height() >= kShmMinPixels && ensureKept(bytes)) {
        if (shmRead(s, kept, badMatch)) {
            convert(kept.addr, rowBytes, c, out);
            return true;
        }
        // The rectangle is at fault here, not shared memory. GetImage would refuse it as well, so
        // the caller has to clip again, and `shm` stays on.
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
    // Checked before converting, as a shorter reply would have convertRow read past its end.
    const bool complete = std::size_t(xcb_get_image_data_length(rep.p)) >= bytes;
    if (complete)
        convert(xcb_get_image_data(rep.p), rowBytes, c, out);
    return complete;
}

// Refreshes the server's rectangles, the matched monitors and their bounds together. The server is
// asked only when Qt's list differs from the last one or refreshRoot() cleared `monitorsKnown`, so
// callers can run this on every read.
void XcbScreen::Impl::updateMonitors()
{
    std::vector<Monitor> qt = coords::liveMonitors();
    if (monitorsKnown && qt == qtMonitors)
        return;
    native = queryMonitors(conn, root, randr);
    // With no monitor reported, the root counts as one. Otherwise blackOutsideMonitors() would
    // blacken every grab.
    if (native.empty())
        native.push_back(rootRect);
    qtMonitors = std::move(qt);
    monitors = coords::withDeviceRects(qtMonitors, native);
    desktop = QRect();
    for (const QRect& r : native)
        desktop = desktop.united(r);
    monitorsKnown = true;
}

// Paints the parts of `r` that no monitor shows. With 1920 x 1080 at (0,0) and 1280 x 1024 at
// (1920,0), a grab of the whole root gets a black strip of 1280 x 56 at (1920,1024). A request
// inside one monitor returns before any region is built.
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
        // The region is in root coordinates, the image starts at the corner of `r`.
        const QRect in = g.translated(-r.topLeft());
        for (int y = in.top(); y <= in.bottom(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
            std::fill(row + in.left(), row + in.right() + 1, 0xFF000000u);
        }
    }
}

XcbScreen::XcbScreen(const char* display) : XcbScreen(std::make_shared<XcbConnection>(display)) {}

XcbScreen::XcbScreen(std::shared_ptr<XcbConnection> connection) : d(std::make_unique<Impl>(std::move(connection))) {}

XcbScreen::~XcbScreen() = default;

bool XcbScreen::ok() const
{
    // `d->ok` holds the result of construction; the connection is asked each time, as it can break
    // later.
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
    // The second attempt is for a BadMatch alone: the root may have shrunk since its size was
    // read. Any other failure would only repeat.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const xcbgrab::Clip c = xcbgrab::clipToScreen(r, d->rootRect);
        if (!c.whole)
            out.fill(Qt::black);
        // A request that misses the root altogether is no failure: there is nothing to read, and
        // the result is true.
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
    // Removes what a failed read may have left from its first bands.
    out.fill(Qt::black);
    return false;
}

std::uint32_t XcbScreen::pixel(QPoint p)
{
    if (!ok() || !d->rootRect.contains(p))
        return 0;
    // `d->one` is kept between calls, so grab() finds the right size and format and allocates
    // nothing.
    if (!grab(QRect(p, QSize(1, 1)), d->one))
        return 0;
    return fromQRgb(d->one.pixel(0, 0)) & 0x00FFFFFFu;
}

QImage XcbScreen::snapshot()
{
    if (!ok())
        return {};
    // grab() fills this image in place only if its size and format fit; otherwise it would replace
    // it with an ordinary one.
    QImage img = mappedImage(desktop().size());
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
    // Called first also because it refreshes `d->monitors`. Its front entry is taken for Qt's
    // primary screen, whose available area is then converted to device pixels.
    const QRect g = geometry();
    QScreen* s = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!s || d->monitors.empty())
        return g;
    return coords::toDeviceWithin(s->availableGeometry(), d->monitors.front());
}

NativeBackend makeNativeBackend()
{
    // Only when the program itself runs on X11: another platform plugin may
    // still see a DISPLAY and would read the wrong screen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    // Screen and pointer share this connection, and each holds a reference, so either can be
    // destroyed first.
    auto connection = std::make_shared<XcbConnection>();
    auto screen = std::make_unique<XcbScreen>(connection);
    if (!screen->ok())
        return {};
    return NativeBackend{std::move(screen), std::make_unique<XcbPointer>(connection)};
}

std::unique_ptr<IScreen> makeNativeScreen()
{
    // Moves the screen out of the temporary backend; the pointer made with it is destroyed at
    // once.
    return makeNativeBackend().screen;
}

}  // namespace platform
