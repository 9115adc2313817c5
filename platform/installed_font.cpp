// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/installed_font.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef PLATFORM_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

namespace {

// The names fontconfig resolves through its rules only: the database lists them
// without a face of their own.
bool isGenericName(const QString& family)
{
    for (const char* name : {"Sans Serif", "Serif", "Monospace"}) {
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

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

#ifdef PLATFORM_FONTCONFIG
// The first family of fontconfig's substitutions for `family` (the name itself,
// its aliases, the generic family's preferred ones) that the database lists:
// what a match or a sort would rank first, without scoring every installed face
// (some milliseconds a question with a desktop's 2,600 faces).
QString firstSubstitute(const QString& family, const QStringList& installed)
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

}  // namespace

QString InstalledFamily(const QString& family, Letters letters)
{
    const QStringList installed = QFontDatabase::families();
    if (!isGenericName(family) && !listedAs(installed, family).isEmpty())
        return family;
#ifdef PLATFORM_FONTCONFIG
    const QString first = firstSubstitute(family, installed);
    if (first.isEmpty())
        return family;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(first);
    if (!systems.contains(QFontDatabase::Latin) ||
        (letters == Letters::LatinAndCyrillic && !systems.contains(QFontDatabase::Cyrillic)))
        return family;
    return first;
#else
    static_cast<void>(letters);
    return family;
#endif
}

QFont WithInstalledFamily(QFont font, Letters letters)
{
    font.setFamily(InstalledFamily(font.family(), letters));
    return font;
}

}  // namespace platform
