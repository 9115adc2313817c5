// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/installed_font.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#ifdef TAVLIN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tavlin {

namespace {

// The names Qt's fontconfig database lists without a face of their own: a font
// naming one of them is always painted through fontconfig's fallbacks.
bool isGenericName(const QString& family)
{
    for (const char* name : {"Sans Serif", "Serif", "Monospace"}) {
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

#ifdef TAVLIN_FONTCONFIG
// The family of the face fontconfig puts first for `family` in an upright style
// and the default language: the first of the fallbacks Qt asks fontconfig for
// Latin text, asked as Qt asks.
QString fontconfigFirst(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPattern* defaults = FcPatternCreate();
    FcDefaultSubstitute(defaults);
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults, FC_LANG, 0, &language) == FcResultMatch)
        FcPatternAddString(pattern, FC_LANG, language);
    FcPatternDestroy(defaults);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString first;
    FcChar8* matched = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        first = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    if (match)
        FcPatternDestroy(match);
    return first;
}
#endif

QString lookUp(const QString& family)
{
    if (!isGenericName(family) && QFontDatabase::hasFamily(family))
        return family;
#ifdef TAVLIN_FONTCONFIG
    // The window's texts are Russian and Latin. Qt asks for Cyrillic with Russian
    // as the language and for Latin with the default one; the answers differ only
    // in the language fontconfig weighs, so the face put first for Latin is put
    // first for Russian too wherever it has Cyrillic (a face ranked before it
    // with Cyrillic would have to lack the Latin letters).
    const QString latin = fontconfigFirst(family);
    if (latin.isEmpty() || isGenericName(latin) || !QFontDatabase::hasFamily(latin))
        return family;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(latin);
    if (!systems.contains(QFontDatabase::Latin) || !systems.contains(QFontDatabase::Cyrillic))
        return family;
    return latin;
#else
    return family;
#endif
}

}  // namespace

QString PaintFamily(const QString& family)
{
    static QHash<QString, QString> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    const QString installed = lookUp(family);
    known.insert(family, installed);
    return installed;
}

QFont PaintFont(QFont font)
{
    font.setFamily(PaintFamily(font.family()));
    return font;
}

}  // namespace tavlin
