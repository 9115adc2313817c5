// SPDX-License-Identifier: GPL-3.0-or-later
// wayland_probe: a window that tells on stdout what reaches it, for checking the
// input of a test session. It shows full screen (on the output the compositor
// gives it, or on output NAME with --screen NAME) in one flat colour and prints
// one line an event:
//   size W H DPR           shown, or shown at a new size: logical pixels, device
//                          pixel ratio
//   press X Y BUTTON       X Y: window position in logical pixels (fractions
//   release X Y BUTTON          kept); BUTTON: 1 left, 2 middle, 3 right
//   wheel STEPS            positive: down
//   key TEXT               the text of a key press (or its key code)
// --title TEXT sets the window title (and app id), "wayland_probe" by default.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>

namespace {

int buttonNumber(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
    }
}

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class Probe : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(QPoint(0, 0), size()), QColor(0x20, 0x40, 0x60));
    }
    void exposeEvent(QExposeEvent* e) override
    {
        QRasterWindow::exposeEvent(e);
        tellSize();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QRasterWindow::resizeEvent(e);
        tellSize();
    }
    void tellSize()
    {
        if (!isExposed())
            return;
        const QString line = QStringLiteral("size %1 %2 %3").arg(width()).arg(height()).arg(devicePixelRatio());
        if (line != told_) {
            told_ = line;
            say(line);
        }
    }
    void mousePressEvent(QMouseEvent* e) override { tell("press", e); }
    void mouseReleaseEvent(QMouseEvent* e) override { tell("release", e); }
    void wheelEvent(QWheelEvent* e) override { say(QStringLiteral("wheel %1").arg(-e->angleDelta().y() / 120)); }
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString text = e->text();
        const bool printable =
            !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        say(QStringLiteral("key %1").arg(printable ? text : QString::number(e->key())));
    }

private:
    void tell(const char* what, QMouseEvent* e)
    {
        say(QStringLiteral("%1 %2 %3 %4")
                .arg(QLatin1String(what))
                .arg(e->position().x())
                .arg(e->position().y())
                .arg(buttonNumber(e->button())));
    }
    QString told_;
};

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const char* name, const QString& fallback) {
        const qsizetype i = args.indexOf(QLatin1String(name));
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
    };
    const QString title = option("--title", QStringLiteral("wayland_probe"));
    const QString screenName = option("--screen", QString());
    QGuiApplication::setDesktopFileName(title);
    Probe probe;
    probe.setTitle(title);
    if (!screenName.isEmpty()) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const auto it =
            std::find_if(screens.begin(), screens.end(), [&](QScreen* s) { return s->name() == screenName; });
        if (it == screens.end()) {
            say(QStringLiteral("no screen %1").arg(screenName));
            return 1;
        }
        probe.setScreen(*it);
        probe.setGeometry((*it)->geometry());
    }
    probe.showFullScreen();
    return app.exec();
}
