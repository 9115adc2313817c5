// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

namespace platform::session {

// Gathers what decides how the screen is read, turns it into an ordered list of ways to try, and
// builds the two objects a Wayland session may need: a screen that yields only black and a pointer
// that converts positions. current() takes the facts from the environment and from Qt;
// screenPaths() and onWaylandCompositor() then work from that Environment alone, so one value
// gives consistent answers. The pointer owns its inner pointer but only refers to the screen.
Environment Environment::current()
{
    Environment env;
    env.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    env.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    env.forced = qEnvironmentVariable("SUITE_SCREEN");
    if (qGuiApp)
        env.qtPlatform = QGuiApplication::platformName();
    // isWaylandSession() reads waylandDisplay and sessionType, so both are filled before this
    // test. Elsewhere xwayland keeps its default, which onWaylandCompositor() consults only under
    // these same two conditions.
    if (env.qtPlatform == QLatin1String("xcb") && isWaylandSession(env))
        env.xwayland = xServerIsXwayland();
    return env;
}

bool isWaylandSession(const Environment& env)
{
    return !env.waylandDisplay.isEmpty() || env.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

std::vector<ScreenPath> screenPaths(const Environment& env)
{
    using enum ScreenPath;
    // Spaces and case do not matter: " XCB " gives {Xcb, None}.
    const QString forced = env.forced.trimmed().toLower();
    if (forced == QLatin1String("none"))
        return {None};
    if (forced == QLatin1String("screencopy"))
        return {ScreenCopy, None};
    if (forced == QLatin1String("portal"))
        return {Portal, None};
    if (forced == QLatin1String("xcb"))
        return {Xcb, None};
    if (forced == QLatin1String("qt"))
        return {Qt};
    if (onWaylandCompositor(env))
        return {ScreenCopy, Portal, None};
    return {Xcb, Qt};
}

bool onWaylandCompositor(const Environment& env)
{
    // Qt's Wayland plugins are "wayland", "wayland-egl", "wayland-brcm"...
    const bool waylandQt = env.qtPlatform.startsWith(QLatin1String("wayland"));
    const bool xQt = env.qtPlatform == QLatin1String("xcb");
    return waylandQt || (xQt && isWaylandSession(env) && env.xwayland);
}

namespace {

class UnreadableScreen final : public IScreen {
public:
    ScreenAccess access() const override { return ScreenAccess::None; }
    std::uint32_t pixel(QPoint) override { return 0; }
    bool grab(const QRect& r, QImage& out) override
    {
        // An image of the right size and format is reused. It is blacked out although the grab
        // fails, so old pixels do not remain in it.
        if (out.size() != r.size() || out.format() != QImage::Format_RGB32)
            out = QImage(r.size(), QImage::Format_RGB32);
        out.fill(Qt::black);
        return false;
    }
    QImage snapshot() override { return {}; }
    using IScreen::grab;
};

class WaylandPointer final : public IPointer {
public:
    WaylandPointer(std::unique_ptr<IPointer> inner, bool innerLogical, IScreen& screen)
        : inner_(std::move(inner)), innerLogical_(innerLogical), screen_(screen)
    {
    }
    QPoint position() override
    {
        // Both sources give logical pixels, so the conversion to device pixels is the same for
        // either.
        return screen_.toDevice(QPointF(innerLogical_ ? inner_->position() : QCursor::pos()));
    }
    void warp(QPoint) override {}
    bool canWarp() const override { return false; }
    void hide() override { inner_->hide(); }
    void show() override { inner_->show(); }
    bool hidden() const override { return inner_->hidden(); }

private:
    std::unique_ptr<IPointer> inner_;
    bool innerLogical_;
    IScreen& screen_;
};

}  // namespace

std::unique_ptr<IScreen> makeUnreadableScreen()
{
    return std::make_unique<UnreadableScreen>();
}

std::unique_ptr<IPointer> makeWaylandPointer(std::unique_ptr<IPointer> inner, bool innerLogical, IScreen& screen)
{
    return std::make_unique<WaylandPointer>(std::move(inner), innerLogical, screen);
}

}  // namespace platform::session
