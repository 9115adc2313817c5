// Dovetint. Until its mini window exists the program opens the palette dialog on
// the mini window's first colour by itself, and prints the chosen colour's web
// code when the dialog is closed.
#include "PALETTE.h"
#include "colour_routines.h"

#include "platform/services.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(dovetint::kProgramTitle));
    platform::RealServices real;
    dovetint::TPALETTE_DIALOG dialog(real.services());
    dialog.IMPORT_COLOR(0x704349, true); // red 73, green 67, blue 112
    dialog.exec();
    std::printf("%s\n", dovetint::COLOR_TO_WEBTEXT(dialog.CUR_COLOR(), false).c_str());
    return 0;
}
