// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that Qt itself sets for start-up and memory: a QApplication showing
// one 400x300 QWidget with a QLabel, built by bench/startup.sh beside the suite's
// programs.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Bare Qt"), &window));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
