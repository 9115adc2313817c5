// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_font.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#ifdef DOVETINT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace dovetint {

namespace {

// The names fontconfig resolves through its rules only: the database lists no
// face under them.
bool isGenericName(const QString& family)
{
    for (const char* name : {"Sans Serif", "Serif", "Monospace"}) {
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The database's families by their names in lower case (as fontconfig compares
// them), less the " [foundry]" it adds where more than one foundry makes one.
QHash<QString, QString> installedFamilies()
{
    QHash<QString, QString> all;
    for (QString f : QFontDatabase::families()) {
        if (f.endsWith(u']')) {
            const qsizetype open = f.lastIndexOf(QLatin1String(" ["));
            if (open > 0)
                f.truncate(open);
        }
        all.insert(f.toLower(), f);
    }
    return all;
}

#ifdef DOVETINT_FONTCONFIG
// The first installed family of fontconfig's substitutions for `family`, upright
// and in the default language, as Qt asks for the fallbacks of Latin text: the
// order a match or a sort would rank the faces by, without scoring every face.
QString firstInstalled(const QString& family, const QHash<QString, QString>& installed)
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
            first = installed.value(candidate.toLower());
    }
    FcPatternDestroy(pattern);
    return first;
}
#endif

}  // namespace

QFont ProgramFont(QFont font)
{
#ifdef DOVETINT_FONTCONFIG
    const QString family = font.family();
    const QHash<QString, QString> installed = installedFamilies();
    if (!isGenericName(family) && installed.contains(family.toLower()))
        return font;
    const QString first = firstInstalled(family, installed);
    // The menus are Russian: the family fontconfig puts first for Latin text is
    // the one it puts first for Russian wherever that family has Cyrillic (one
    // ranked before it with Cyrillic would lack the Latin letters).
    const QList<QFontDatabase::WritingSystem> systems =
        first.isEmpty() ? QList<QFontDatabase::WritingSystem>() : QFontDatabase::writingSystems(first);
    if (systems.contains(QFontDatabase::Latin) && systems.contains(QFontDatabase::Cyrillic))
        font.setFamily(first);
#endif
    return font;
}

}  // namespace dovetint
