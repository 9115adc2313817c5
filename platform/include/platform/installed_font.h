// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The installed family a font is painted in. A font naming a family the font
// database lacks (one not installed, or a generic name such as "Sans Serif" that
// only fontconfig's rules resolve) is painted through fontconfig's fallbacks:
// each new size, weight and script asks fontconfig for a sorted list of them, a
// walk over every installed face (some 2,600 on a desktop), to end on the first
// installed family of fontconfig's substitutions for the name. Named as that
// family, the font paints the same and the walks are left out.

#include <QFont>
#include <QString>

namespace platform {

// The letters the texts painted in a font are written in.
enum class Letters { Latin, LatinAndCyrillic };

// `family` where the font database lists it; otherwise the first installed
// family of fontconfig's substitutions for it (upright, in the default language,
// as Qt asks for the fallbacks of Latin text), as the database spells it, where
// that family has all of `letters` (the family put first for Latin text is the
// one put first for Russian wherever it has Cyrillic: one ranked before it with
// Cyrillic would lack the Latin letters); otherwise `family`. Where there is no
// fontconfig, `family`. Asks fontconfig on each call.
QString InstalledFamily(const QString& family, Letters letters);

// `font` with its family replaced by InstalledFamily().
QFont WithInstalledFamily(QFont font, Letters letters);

}  // namespace platform
