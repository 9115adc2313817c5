// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavlin {

bool SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tavlin"));
    QApplication::setQuitOnLastWindowClosed(false);

    auto* qtTexts = new QTranslator(&app);
    if (!qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    return QApplication::installTranslator(qtTexts);
}

}  // namespace tavlin
