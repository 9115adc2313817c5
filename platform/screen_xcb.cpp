#include "screen_xcb.h"

#include "screen_native.h"
#include "screen_qt.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <cstring>

#include <cstdlib>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace platform {

namespace {
constexpr std::uint8_t kBadMatch = 8;
}

struct XcbScreen::Impl {
    xcb_connection_t* conn = nullptr;
    xcb_window_t root = 0;
    QRect rootRect;
    xcbgrab::PixelLayout layout;
    int scanlinePad = 32;
    bool ok = false;

    bool shm = false;  // the server offers MIT-SHM and attaching has not failed
    xcb_shm_seg_t seg = 0;
    int shmid = -1;
    std::uint8_t* shmAddr = nullptr;
    std::size_t shmSize = 0;

    QImage one;   // reused by pixel()
    QtScreen qt;  // geometry and work area as the toolkit sees them

    explicit Impl(const char* display);
    ~Impl();

    std::size_t stride(int width) const
    {
        const std::size_t bitsRow = std::size_t(width) * std::size_t(layout.bitsPerPixel);
        const std::size_t pad = std::size_t(scanlinePad);
        return (bitsRow + pad - 1) / pad * pad / 8;
    }

    void detachSegment();
    bool ensureSegment(std::size_t bytes);
    void refreshRoot();
    // Reads `c.source` into `out` at `c.target`; on failure tells whether the
    // request did not match the root (the screen may have changed size).
    bool read(const xcbgrab::Clip& c, QImage& out, bool& badMatch);
    void convert(const std::uint8_t* data, std::size_t rowBytes, const xcbgrab::Clip& c, QImage& out) const;
};

XcbScreen::Impl::Impl(const char* display)
{
    int screenNumber = 0;
    conn = xcb_connect(display, &screenNumber);
    if (!conn || xcb_connection_has_error(conn))
        return;
    const xcb_setup_t* setup = xcb_get_setup(conn);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return;
    const xcb_screen_t* s = it.data;
    root = s->root;
    rootRect = QRect(0, 0, s->width_in_pixels, s->height_in_pixels);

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

    if (std::getenv("PLATFORM_XCB_NO_SHM"))
        return;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn, &xcb_shm_id);
    if (ext && ext->present) {
        xcb_shm_query_version_reply_t* v = xcb_shm_query_version_reply(conn, xcb_shm_query_version(conn), nullptr);
        shm = v != nullptr;
        std::free(v);
    }
}

XcbScreen::Impl::~Impl()
{
    if (conn) {
        detachSegment();
        xcb_disconnect(conn);
    }
}

void XcbScreen::Impl::detachSegment()
{
    if (!shmAddr)
        return;
    xcb_shm_detach(conn, seg);
    xcb_flush(conn);
    shmdt(shmAddr);
    shmAddr = nullptr;
    shmSize = 0;
    shmid = -1;
}

bool XcbScreen::Impl::ensureSegment(std::size_t bytes)
{
    if (shmAddr && shmSize >= bytes)
        return true;
    detachSegment();
    const std::size_t size = (bytes + 0xFFFF) & ~std::size_t(0xFFFF);
    shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (shmid < 0) {
        shm = false;
        return false;
    }
    void* addr = shmat(shmid, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
        shmctl(shmid, IPC_RMID, nullptr);
        shm = false;
        return false;
    }
    seg = xcb_generate_id(conn);
    xcb_generic_error_t* err = xcb_request_check(conn, xcb_shm_attach_checked(conn, seg, std::uint32_t(shmid), 0));
    // Once both sides are attached the segment can be marked for removal: it goes
    // away with the last detach, even if the program dies.
    shmctl(shmid, IPC_RMID, nullptr);
    if (err) {
        std::free(err);
        shmdt(addr);
        shm = false;
        return false;
    }
    shmAddr = static_cast<std::uint8_t*>(addr);
    shmSize = size;
    return true;
}

void XcbScreen::Impl::refreshRoot()
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(conn, xcb_get_geometry(conn, root), nullptr);
    if (g) {
        rootRect = QRect(0, 0, g->width, g->height);
        std::free(g);
    }
}

void XcbScreen::Impl::convert(const std::uint8_t* data, std::size_t rowBytes, const xcbgrab::Clip& c,
                              QImage& out) const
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
    const QRect& s = c.source;
    const std::size_t rowBytes = stride(s.width());
    const std::size_t bytes = rowBytes * std::size_t(s.height());
    const auto x = std::int16_t(s.x()), y = std::int16_t(s.y());
    const auto w = std::uint16_t(s.width()), h = std::uint16_t(s.height());

    if (shm && s.width() * s.height() >= kShmMinPixels && ensureSegment(bytes)) {
        xcb_generic_error_t* err = nullptr;
        xcb_shm_get_image_reply_t* rep = xcb_shm_get_image_reply(
            conn, xcb_shm_get_image(conn, root, x, y, w, h, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, seg, 0), &err);
        if (rep) {
            std::free(rep);
            convert(shmAddr, rowBytes, c, out);
            return true;
        }
        if (err) {
            badMatch = err->error_code == kBadMatch;
            std::free(err);
            if (badMatch)
                return false;
        }
        // Anything else: give up on shared memory and read the plain way.
        detachSegment();
        shm = false;
    }

    xcb_generic_error_t* err = nullptr;
    xcb_get_image_reply_t* rep =
        xcb_get_image_reply(conn, xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, w, h, ~0u), &err);
    if (!rep) {
        if (err) {
            badMatch = err->error_code == kBadMatch;
            std::free(err);
        }
        return false;
    }
    const bool complete = std::size_t(xcb_get_image_data_length(rep)) >= bytes;
    if (complete)
        convert(xcb_get_image_data(rep), rowBytes, c, out);
    std::free(rep);
    return complete;
}

XcbScreen::XcbScreen(const char* display) : d(std::make_unique<Impl>(display)) {}

XcbScreen::~XcbScreen() = default;

bool XcbScreen::ok() const
{
    return d->ok && !xcb_connection_has_error(d->conn);
}

bool XcbScreen::usesShm() const
{
    return d->ok && d->shm;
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
        if (d->read(c, out, badMatch))
            return true;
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
    QImage img;
    if (!grab(geometry(), img))
        return {};
    return img;
}

QRect XcbScreen::geometry()
{
    const QRect g = d->qt.geometry();
    return g.isEmpty() ? d->rootRect : g;
}

QRect XcbScreen::workArea()
{
    const QRect g = d->qt.workArea();
    return g.isEmpty() ? d->rootRect : g;
}

std::unique_ptr<IScreen> makeNativeScreen()
{
    // Only when the program itself runs on X11: another platform plugin may
    // still see a DISPLAY and would read the wrong screen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto xcb = std::make_unique<XcbScreen>();
    if (!xcb->ok())
        return nullptr;
    return xcb;
}

} // namespace platform
