// SPDX-License-Identifier: GPL-3.0-or-later
// Dovetint: the mini window; the snapshot picker and the palette dialog are
// made when it first opens one of them. The program ends when the mini
// window is closed; nothing is saved.
#include "PALETTE.h"
#include "Unit1.h"
#include "Unit12.h"
#include "colour_routines.h"

#include "platform/installed_font.h"
#include "platform/services.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(dovetint::kProgramTitle));
    // The desktop's font named by the installed family it is painted in (the
    // menus are Russian): the code box lays its first text out in it as it is made.
    QApplication::setFont(platform::WithInstalledFamily(QApplication::font(), platform::Letters::LatinAndCyrillic));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RealServices real;
    dovetint::TDovetint mini(real.services());
    std::unique_ptr<dovetint::TDisplay> display;
    std::unique_ptr<dovetint::TPALETTE_DIALOG> dialog;
    mini.useFormsWhenNeeded([&] {
        display = std::make_unique<dovetint::TDisplay>(real.services());
        dialog = std::make_unique<dovetint::TPALETTE_DIALOG>(real.services());
        mini.useForms(*display, *dialog);
    });
    QObject::connect(&mini, &dovetint::TDovetint::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    mini.show();
    return app.exec();
}
