// SPDX-License-Identifier: GPL-3.0-or-later
// wayland_portal_shot: asks the desktop portal for a screenshot without a dialog
// (org.freedesktop.portal.Screenshot, interactive=false) and waits for the
// answer on the same connection: the portal drops a request whose caller has
// gone, so a one-shot `gdbus call` never hears back. Prints
//   response CODE URI
// (CODE 0: done, 1: cancelled, 2: failed) and exits 0 only for a screenshot.
// --timeout S (10 by default).
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>

namespace {

class Waiter : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void onResponse(uint code, const QVariantMap& results)
    {
        std::printf("response %u %s\n", code, qPrintable(results.value(QStringLiteral("uri")).toString()));
        std::fflush(stdout);
        QCoreApplication::exit(code == 0 ? 0 : 1);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int timeoutS = 10;
    const qsizetype t = args.indexOf(QStringLiteral("--timeout"));
    if (t >= 0 && t + 1 < args.size())
        timeoutS = args.at(t + 1).toInt();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "wayland_portal_shot: no session bus\n");
        return 2;
    }
    // The request's path is known before the call (sender and token), so the
    // answer cannot come before we listen for it.
    const QString token = QStringLiteral("shot%1").arg(QCoreApplication::applicationPid());
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    Waiter waiter;
    bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"), path,
                QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), &waiter,
                SLOT(onResponse(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
    QVariantMap options;
    options.insert(QStringLiteral("interactive"), false);
    options.insert(QStringLiteral("handle_token"), token);
    call << QString() << options;
    const QDBusReply<QDBusObjectPath> reply = bus.call(call);
    if (!reply.isValid()) {
        std::fprintf(stderr, "wayland_portal_shot: %s\n", qPrintable(reply.error().message()));
        return 2;
    }
    if (reply.value().path() != path)
        std::fprintf(stderr, "wayland_portal_shot: request at %s, not %s\n", qPrintable(reply.value().path()),
                     qPrintable(path));
    QTimer::singleShot(timeoutS * 1000, &app, [] {
        std::fprintf(stderr, "wayland_portal_shot: no response\n");
        QCoreApplication::exit(3);
    });
    return app.exec();
}

#include "portal_shot.moc"
