// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registry.h"
#include "nada.h"
#include "program_font.h"
#include "program_style.h"
#include "platform/services.h"

#include <QApplication>
#include <QStyle>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cindervale"));
    QApplication::setFont(cindervale::ProgramFont(QApplication::font()));
    QApplication::setStyle(cindervale::MakeProgramStyle(QApplication::style()->name()));
    platform::RealServices real;
    const auto store = cindervale::Registry::userStore();
    cindervale::nada w(real.services(), *store);
    w.show();
    return app.exec();
}
