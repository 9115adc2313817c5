// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_wlr.h"

#include "mapped_image.h"
#include "session_outputs.h"
#include "session_wayland.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace platform {

namespace {

// One output's copy: the compositor says which buffer it wants, we make it in
// shared memory and ask for the copy, it says when the pixels are there.
struct Frame {
    wl_shm* shm = nullptr;
    // From version 3 on, the compositor ends its buffer offers with a buffer-done event.
    // snapshot() overwrites this with the version the connection reports, which decides which
    // handler starts the copy.
    unsigned version = 1;
    wayland::Output output;
    zwlr_screencopy_frame_v1* frame = nullptr;

    bool offered = false;  // a shared-memory buffer of a format we read
    std::uint32_t format = 0;
    QSize size;
    std::uint32_t stride = 0;
    std::uint32_t flags = 0;
    // Set by the first copy(), so a second buffer event cannot map memory or send the request
    // again.
    bool asked = false;
    bool ready = false;
    bool failed = false;

    int fd = -1;
    // MAP_FAILED, not null, stands for "no mapping": the destructor unmaps anything else.
    void* data = MAP_FAILED;
    std::size_t bytes = 0;
    wl_buffer* buffer = nullptr;

    bool finished() const { return ready || failed; }
    void copy();
    ~Frame();
};

// Translates a wl_shm format into the one compose() works with. On false, `as` is left unset, so
// it may be read only after a true result.
bool readable(std::uint32_t format, wayland::PixelFormat& as)
{
    switch (format) {
    case WL_SHM_FORMAT_XRGB8888: as = wayland::PixelFormat::Xrgb8888; return true;
    case WL_SHM_FORMAT_ARGB8888: as = wayland::PixelFormat::Argb8888; return true;
    case WL_SHM_FORMAT_XBGR8888: as = wayland::PixelFormat::Xbgr8888; return true;
    case WL_SHM_FORMAT_ABGR8888: as = wayland::PixelFormat::Abgr8888; return true;
    default: return false;
    }
}

// Makes the shared-memory buffer for the accepted offer and sends the copy request. It does not
// wait: frameReady or frameFailed reports the outcome later. Any failure here sets `failed`, which
// also ends the wait in snapshot(), and leaves what was already made to the destructor.
void Frame::copy()
{
    if (asked)
        return;
    asked = true;
    if (!offered || !shm) {
        failed = true;
        return;
    }
    // The stride, not the width, gives the size, as rows may be padded: a stride of 7680 and 1080
    // rows take 8294400 bytes.
    bytes = std::size_t(stride) * std::size_t(size.height());
    fd = memfd_create("screen-copy", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, off_t(bytes)) < 0) {
        failed = true;
        return;
    }
    data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        failed = true;
        return;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(bytes));
    buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), int32_t(stride), format);
    // The pool is only needed to create the buffer. By the Wayland protocol its memory stays until
    // the buffers made from it are gone too.
    wl_shm_pool_destroy(pool);
    zwlr_screencopy_frame_v1_copy(frame, buffer);
}

// Each resource is tested on its own because copy() can stop at any step. The mapping goes here as
// well, so pointers into `data` are valid only while the Frame lives.
Frame::~Frame()
{
    if (frame)
        zwlr_screencopy_frame_v1_destroy(frame);
    if (buffer)
        wl_buffer_destroy(buffer);
    if (data != MAP_FAILED)
        munmap(data, bytes);
    if (fd >= 0)
        close(fd);
}

void frameBuffer(void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width, uint32_t height,
                 uint32_t stride)
{
    auto* f = static_cast<Frame*>(data);
    wayland::PixelFormat as;
    // Of several formats, the first we read; XRGB over the others.
    if (!readable(format, as) || (f->offered && f->format == WL_SHM_FORMAT_XRGB8888))
        return;
    // Every format readable() accepts has four bytes a pixel, so a row of 1920 pixels needs a
    // stride of at least 7680. A smaller one would have rows overlap.
    if (stride < width * 4 || width == 0 || height == 0)
        return;
    f->offered = true;
    f->format = format;
    f->size = QSize(int(width), int(height));
    f->stride = stride;
    // Before version 3 the one buffer event is all there is.
    if (f->version < 3)
        f->copy();
}

void frameFlags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags)
{
    static_cast<Frame*>(data)->flags = flags;
}

void frameReady(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t)
{
    static_cast<Frame*>(data)->ready = true;
}

void frameFailed(void* data, zwlr_screencopy_frame_v1*)
{
    static_cast<Frame*>(data)->failed = true;
}

// Nothing here uses damage or dmabuf offers, but libwayland aborts when an event arrives for an
// empty listener slot, so both have a handler that does nothing.
void frameDamage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {}

void frameDmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}

// All buffer offers have been made, so the copy can start with the one frameBuffer kept. Without a
// usable offer, copy() marks the frame failed.
void frameBufferDone(void* data, zwlr_screencopy_frame_v1*)
{
    static_cast<Frame*>(data)->copy();
}

// The handlers must stand in the order of the protocol's events, as libwayland calls them by
// position.
const zwlr_screencopy_frame_v1_listener kFrameListener = {frameBuffer, frameFlags,  frameReady,     frameFailed,
                                                          frameDamage, frameDmabuf, frameBufferDone};

}  // namespace

WlrScreen::WlrScreen(std::shared_ptr<WaylandConnection> connection) : wl_(std::move(connection)) {}

WlrScreen::~WlrScreen() = default;

bool WlrScreen::ok() const
{
    return wl_ && wl_->ok() && wl_->shm() && wl_->screencopy();
}

ScreenAccess WlrScreen::access() const
{
    return ok() ? ScreenAccess::Snapshots : ScreenAccess::None;
}

std::uint32_t WlrScreen::pixel(QPoint)
{
    return 0;
}

bool WlrScreen::grab(const QRect& r, QImage& out)
{
    if (out.size() != r.size() || out.format() != QImage::Format_RGB32)
        out = QImage(r.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    return false;
}

QImage WlrScreen::snapshot()
{
    if (!ok())
        return {};
    monitors();  // the outputs as they are now, where Qt has seen a change
    const std::vector<wayland::Output> outputs = wl_->outputs();
    // Paired with `outputs` by index, which is why differing counts end the snapshot below.
    const std::vector<wl_output*> handles = wl_->outputHandles();
    const QRect bounds = wayland::desktop(outputs);
    if (bounds.isEmpty() || outputs.size() != handles.size())
        return {};

    // Every output is asked for at once; the compositor copies them in one go.
    std::vector<std::unique_ptr<Frame>> frames;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // On the heap, because the listener keeps the raw pointer: the Frame must not move when
        // the vector grows.
        auto f = std::make_unique<Frame>();
        f->shm = wl_->shm();
        f->version = wl_->screencopyVersion();
        f->output = outputs[i];
        f->frame = zwlr_screencopy_manager_v1_capture_output(wl_->screencopy(), 0, handles[i]);
        zwlr_screencopy_frame_v1_add_listener(f->frame, &kFrameListener, f.get());
        frames.push_back(std::move(f));
    }
    // A failed frame counts as finished, so a refusal ends the wait without using up the timeout.
    // The check after it then tells copied from failed.
    const bool all = wl_->dispatchUntil(
        [&] { return std::all_of(frames.begin(), frames.end(), [](const auto& f) { return f->finished(); }); },
        kTimeoutMs);
    if (!all || std::any_of(frames.begin(), frames.end(), [](const auto& f) { return !f->ready; }))
        return {};

    QImage img = mappedImage(bounds.size());
    if (img.isNull())
        return {};
    // Starts as the whole image, in image coordinates, and loses each output's rectangle. What
    // remains belongs to no output and is painted black.
    QRegion gaps(QRect(QPoint(0, 0), bounds.size()));
    std::vector<wayland::Pixels> pixels;
    for (const auto& f : frames) {
        wayland::Pixels p;
        p.device = f->output.device;
        // Points into the frame's mapping without copying it, so `frames` has to outlive
        // compose().
        p.bits = static_cast<const uchar*>(f->data);
        p.stride = qsizetype(f->stride);
        p.size = f->size;
        readable(f->format, p.format);
        p.yInvert = (f->flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
        p.transform = f->output.transform;
        pixels.push_back(p);
        // Device rectangles can start left of or above zero: with bounds from x = -1920, an output
        // at x = 0 lands at image column 1920.
        gaps -= QRegion(p.device.translated(-bounds.topLeft()));
    }
    for (const QRect& g : gaps) {
        for (int y = g.top(); y <= g.bottom(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
            // QRect::right() is the last column inside, hence the + 1 for the end of the fill.
            std::fill(row + g.left(), row + g.right() + 1, 0xFF000000u);
        }
    }
    wayland::compose(img, bounds.topLeft(), pixels);
    return img;
}

std::vector<Monitor> WlrScreen::monitors()
{
    if (!ok())
        return IScreen::monitors();
    return wl_->monitors();
}

QRect WlrScreen::desktop()
{
    if (!ok())
        return {};
    // Called for its refresh of the outputs, as in snapshot(); the list it returns is not needed.
    monitors();
    return wayland::desktop(wl_->outputs());
}

std::unique_ptr<IScreen> makeWlrScreen()
{
    auto connection = std::make_shared<WaylandConnection>();
    auto screen = std::make_unique<WlrScreen>(connection);
    if (!screen->ok())
        return nullptr;
    return screen;
}

}  // namespace platform
