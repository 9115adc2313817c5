// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registry.h"
#include "nada.h"
#include "program_style.h"
#include "platform/installed_font.h"
#include "platform/services.h"

#include <QApplication>
#include <QStyle>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cindervale"));
    // The desktop's font named by the installed family it is painted in: the menu
    // bar and each edit box lay their text out in it once as they are made.
    QApplication::setFont(platform::WithInstalledFamily(QApplication::font(), platform::Letters::Latin));
    QApplication::setStyle(cindervale::MakeProgramStyle(QApplication::style()->name()));
    platform::RealServices real;
    const auto store = cindervale::Registry::userStore();
    cindervale::nada w(real.services(), *store);
    w.show();
    return app.exec();
}
