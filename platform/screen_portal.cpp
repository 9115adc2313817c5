// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_portal.h"

#include "mapped_image.h"
#include "screen_native.h"
#include "session_outputs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <unistd.h>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Waits for one Request's Response on the thread it lives in.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    QEventLoop loop;
    bool answered = false;
    uint response = 2;
    QString uri;

public Q_SLOTS:
    void onResponse(uint code, const QVariantMap& results)
    {
        answered = true;
        response = code;
        uri = results.value(QStringLiteral("uri")).toString();
        loop.quit();
    }
};

// Asks for a screenshot and waits for its answer: the uri, or empty. The wait
// runs a local event loop that leaves the user's input queued: QtDBus hands the
// answer to the thread of the receiving object through its event loop (a
// receiver on a thread of its own hears nothing from the portal with Qt 6.4).
QString requestScreenshot(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {};
    static std::atomic<unsigned> serial{0};
    const QString token =
        QStringLiteral("screen%1_%2").arg(QCoreApplication::applicationPid()).arg(serial.fetch_add(1) + 1);
    // The Request's path is known before the call (the portal's rule), so the
    // answer cannot come before we listen for it.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    PortalRequest request;
    const char* slot = SLOT(onResponse(uint, QVariantMap));  // normalised: QtDBus looks it up as written
    if (!bus.connect(kService, handle, kRequest, QStringLiteral("Response"), &request, slot))
        return {};

    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("interactive"), false}};
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qWarning("The desktop portal gives no screenshot: %s", qPrintable(reply.errorMessage()));
        bus.disconnect(kService, handle, kRequest, QStringLiteral("Response"), &request, slot);
        return {};
    }
    const QString given = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    if (!given.isEmpty() && given != handle) {
        // A portal older than handle tokens: listen where it says.
        bus.disconnect(kService, handle, kRequest, QStringLiteral("Response"), &request, slot);
        handle = given;
        bus.connect(kService, handle, kRequest, QStringLiteral("Response"), &request, slot);
    }
    const int left = timeoutMs - int(clock.elapsed());
    if (!request.answered && left > 0) {
        QTimer::singleShot(left, &request.loop, &QEventLoop::quit);
        request.loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QCoreApplication::sendPostedEvents(&request);  // an answer queued meanwhile
    bus.disconnect(kService, handle, kRequest, QStringLiteral("Response"), &request, slot);
    if (!request.answered || request.response != 0)
        return {};
    return request.uri;
}

}  // namespace

PortalScreen::PortalScreen(std::function<std::vector<Monitor>()> monitors) : monitors_(std::move(monitors)) {}

bool PortalScreen::removesAfterReading(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.ownerId() != uint(getuid()))
        return false;
    const QString dir = file.canonicalPath();
    QStringList temporary = {QDir(QDir::tempPath()).canonicalPath(), QStringLiteral("/tmp"),
                             QStringLiteral("/var/tmp")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        temporary << QDir(runtime).canonicalPath();
    return temporary.contains(dir);
}

bool PortalScreen::available()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    QDBusConnectionInterface* names = bus.interface();
    if (names->isServiceRegistered(kService))
        return true;
    return names->activatableServiceNames().value().contains(kService);
}

std::uint32_t PortalScreen::pixel(QPoint)
{
    return 0;
}

bool PortalScreen::grab(const QRect& r, QImage& out)
{
    if (out.size() != r.size() || out.format() != QImage::Format_RGB32)
        out = QImage(r.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    return false;
}

QImage PortalScreen::snapshot()
{
    // A timer or paint of the caller's that asks again while the answer is
    // awaited gets nothing rather than a second request inside the first.
    if (waiting_)
        return {};
    waiting_ = true;
    const QString uri = requestScreenshot(kTimeoutMs);
    waiting_ = false;
    const QUrl url(uri);
    if (uri.isEmpty() || !url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    QImage shot;
    {
        // Decoded into memory of its own (the reader fills an image of the
        // picture's size and format in place), given back as soon as it goes.
        QImageReader reader(path);
        const QSize size = reader.size();
        const QImage::Format format = reader.imageFormat();
        if (size.isValid() && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32)) {
            shot = mappedImage(size);
            if (format == QImage::Format_ARGB32)
                shot.reinterpretAsFormat(format);
        }
        reader.read(&shot);
    }
    if (removesAfterReading(path))
        QFile::remove(path);
    if (shot.isNull())
        return {};
    const std::vector<Monitor> m = monitors();
    return wayland::fromLayoutShot(shot, m);
}

std::vector<Monitor> PortalScreen::monitors()
{
    return monitors_ ? monitors_() : IScreen::monitors();
}

std::unique_ptr<IScreen> makePortalScreen()
{
    if (!PortalScreen::available())
        return nullptr;
    return std::make_unique<PortalScreen>(makeWaylandMonitors());
}

}  // namespace platform

#include "screen_portal.moc"
