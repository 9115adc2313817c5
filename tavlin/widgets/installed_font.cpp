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
// `family` as `families` (the font database's) spells it, compared as fontconfig
// compares names (case aside), a foundry the database adds to a family that more
// than one foundry makes ("Nimbus Sans [URW]") left out; empty where not listed.
QString listedAs(const QStringList& families, const QString& family)
{
    for (const QString& f : families) {
        if (f.startsWith(family, Qt::CaseInsensitive) &&
            (f.size() == family.size() || QStringView(f).mid(family.size()).startsWith(u" [")))
            return f.left(family.size());
    }
    return {};
}

// The family of the face fontconfig puts first for `family` in an upright style
// and the default language: the first of the fallbacks Qt asks fontconfig for
// Latin text. It is the first family of fontconfig's substitutions for the
// name (the name itself, its aliases, the generic family's preferred ones) that
// the font database lists: asking fontconfig to match would score every
// installed face to rank them by what the substitutions already put in order,
// some milliseconds with a desktop's 2,600 faces.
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
    const QStringList installed = QFontDatabase::families();
    QString first;
    FcChar8* value = nullptr;
    for (int i = 0; first.isEmpty() && FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(value));
        if (!isGenericName(candidate))
            first = listedAs(installed, candidate);
    }
    FcPatternDestroy(pattern);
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
    if (latin.isEmpty())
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
