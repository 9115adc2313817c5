// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/screen_pick.h"

#include "platform/frozen_desktop.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tavlin {

// Finds the colour of one screen pixel by whichever route the screen offers. PickReleasePixel
// reads a live screen directly; otherwise it tries OwnWindowPixel, then a snapshot, and when
// neither can serve it reports through SayScreenUnreadable and returns nothing. Positions are
// passed along in device pixels and turned into logical ones only to find and render a window.
Colour PickScreenPixel(const platform::Services& services)
{
    return services.screen.pixel(services.pointer.position());
}

std::optional<Colour> OwnWindowPixel(platform::IScreen& screen, QPoint device, QWidget* first)
{
    const QPointF logical = screen.toLogical(device);
    // Floor, not a plain cast, which rounds towards zero: at -0.5, left of the origin, the cell is
    // -1, not 0.
    const QPoint cell(int(std::floor(logical.x())), int(std::floor(logical.y())));
    const auto holds = [&cell](const QWidget* w) {
        return w && w->isVisible() && w->rect().contains(w->mapFromGlobal(cell));
    };
    // Where Qt cannot tell where windows stand (natively on Wayland it has
    // each at 0, 0), the window the pointer's events come to is the one to ask.
    QWidget* window = first ? first->window() : nullptr;
    if (!holds(window))
        window = QApplication::topLevelAt(cell);
    // Also catches a null result from topLevelAt, so window can be used freely below.
    if (!holds(window))
        return std::nullopt;
    const QPoint local = window->mapFromGlobal(cell);
    // The logical pixel as the window paints it, in device pixels: the one of
    // them under the pointer.
    const QImage painted = window->grab(QRect(local, QSize(1, 1))).toImage();
    if (painted.isNull())
        return std::nullopt;
    // Offset inside the logical pixel: where device 20 and 21 share cell 10, device 21 gives 1,
    // the second rendered pixel.
    const QPoint inCell = device - screen.toDevice(QPointF(cell));
    // With fractional scaling the offset may round past the rendered image's edge, so it is held
    // inside.
    const int x = std::clamp(inCell.x(), 0, painted.width() - 1);
    const int y = std::clamp(inCell.y(), 0, painted.height() - 1);
    return platform::fromQRgb(painted.pixel(x, y)) & 0xFFFFFFu;
}

std::optional<Colour> PickReleasePixel(const platform::Services& services, QWidget* from, const QMouseEvent* release)
{
    platform::IScreen& screen = services.screen;
    if (screen.readsLive())
        return screen.pixel(services.pointer.position());
    QWidget* window = from ? from->window() : nullptr;
    const QPoint device = release && window ? screen.toDevice(window->mapToGlobal(release->scenePosition()))
                                            : services.pointer.position();
    // Tried before the snapshot, so a pick over the program's own window needs none.
    if (const std::optional<Colour> own = OwnWindowPixel(screen, device, from))
        return own;
    // Snapshot pixels count from the desktop's corner, which need not be 0, 0: with a left edge at
    // -1920, device x -1900 is column 20.
    if (screen.canRead())
        return platform::frozen::pixelAt(screen.snapshot(), device - screen.desktop().topLeft());
    SayScreenUnreadable(services, from);
    return std::nullopt;
}

QString ScreenUnreadableText()
{
    return QStringLiteral("Этот рабочий стол не даёт программам читать экран: взять цвет с экрана нельзя.");
}

void SayScreenUnreadable(const platform::Services& services, QWidget* from)
{
    QWidget* parent = from ? from->window() : nullptr;
    services.dialogs.message(parent, parent ? parent->windowTitle() : QString(), ScreenUnreadableText(),
                             platform::MessageIcon::Information);
}

}  // namespace tavlin
