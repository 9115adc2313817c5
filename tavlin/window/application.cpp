// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application.h"

#include "widgets/installed_font.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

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

// The file of Qt's own texts in `language` that QTranslator::load(locale, ...)
// would read: the first of qtbase_<name>.qm for each of the locale's interface
// languages and each shorter form of it ("ru_RU", then "ru"). Empty when none is
// installed.
QString QtCatalogFile(const QLocale& language)
{
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (QString name : language.uiLanguages()) {
        name.replace(u'-', u'_');
        for (;;) {
            for (const QString& form : {name, name.toLower()}) {
                const QString file = folder.filePath(QStringLiteral("qtbase_") + form + QStringLiteral(".qm"));
                if (QFileInfo(file).isFile())
                    return file;
            }
            const qsizetype cut = name.lastIndexOf(u'_');
            if (cut <= 0)
                break;
            name.truncate(cut);
        }
    }
    return {};
}

// Qt's own texts (the buttons of its dialogs, the menus of edit boxes), read from
// their catalog when Qt first asks for one: a start that shows none of them reads
// none of the catalog's 200 kB. The question every start asks, the layout
// direction, is answered without it: the catalog says left to right ("LTR"), as
// the untranslated question does (only "RTL" means right to left).
class QtTexts : public QTranslator {
public:
    QtTexts(QString file, QObject* parent) : QTranslator(parent), file_(std::move(file)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (!catalogRead_.load(std::memory_order_acquire)) {
            if (context && source && std::strcmp(context, "QGuiApplication") == 0 &&
                std::strcmp(source, "QT_LAYOUT_DIRECTION") == 0)
                return {};
            std::call_once(readOnce_, [this] {
                // A catalog that does not read leaves Qt's texts in English.
                static_cast<void>(catalog_.load(file_));
                catalogRead_.store(true, std::memory_order_release);
            });
        }
        return catalog_.translate(context, source, disambiguation, n);
    }

private:
    const QString file_;
    mutable QTranslator catalog_;
    mutable std::once_flag readOnce_;
    mutable std::atomic<bool> catalogRead_{false};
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
    QString catalog = QtCatalogFile(QLocale(QLocale::Russian, QLocale::Russia));
    if (catalog.isEmpty())
        return false;
    return QApplication::installTranslator(new QtTexts(std::move(catalog), &app));
}

}  // namespace tavlin
