// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application.h"

#include "widgets/installed_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace tavlin {

namespace {

// The texts of the dialogs the platform composes (the font dialog with its text
// colour, "platform::QtDialogs"), which no catalog of Qt's holds, in Russian.
class PlatformDialogTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !source || std::strcmp(context, "platform::QtDialogs") != 0)
            return {};
        static constexpr struct {
            const char* source;
            const char* text;
        } kTexts[] = {
            {"Font", "Шрифт"},        {"&Colour:", "&Цвет:"},    {"Custom", "Особый"},   {"Black", "Черный"},
            {"Maroon", "Бордовый"},   {"Green", "Зеленый"},      {"Olive", "Оливковый"}, {"Navy", "Темно-синий"},
            {"Purple", "Фиолетовый"}, {"Teal", "Сине-зеленый"},  {"Gray", "Серый"},      {"Silver", "Серебряный"},
            {"Red", "Красный"},       {"Lime", "Лайм"},          {"Yellow", "Желтый"},   {"Blue", "Синий"},
            {"Fuchsia", "Фуксия"},    {"Aqua", "Морская волна"}, {"White", "Белый"},
        };
        for (const auto& t : kTexts)
            if (std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.text);
        return {};
    }
};

}  // namespace

bool SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tavlin"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop's font where fontconfig stands in for it: the same face, named
    // as installed, for the menus, tips and dialogs that keep to it and for Qt's
    // own use of it (every edit box lays its text out in it once while made).
    QApplication::setFont(PaintFont(QApplication::font()));

    QApplication::installTranslator(new PlatformDialogTexts(&app));
    auto* qtTexts = new QTranslator(&app);
    if (!qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    return QApplication::installTranslator(qtTexts);
}

}  // namespace tavlin
