// SPDX-License-Identifier: GPL-3.0-or-later
// Dovetint: the mini window, then the snapshot picker and the palette dialog,
// both hidden until the mini window opens them. The program ends when the mini
// window is closed; nothing is saved.
#include "PALETTE.h"
#include "Unit1.h"
#include "Unit12.h"
#include "colour_routines.h"

#include "platform/services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(dovetint::kProgramTitle));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RealServices real;
    dovetint::TDovetint mini(real.services());
    dovetint::TDisplay display(real.services());
    dovetint::TPALETTE_DIALOG dialog(real.services());
    mini.useForms(display, dialog);
    QObject::connect(&mini, &dovetint::TDovetint::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    mini.show();
    return app.exec();
}
