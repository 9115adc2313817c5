// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The installed family a font is painted in. A family the font database lacks
// (the window's "Verdana" on most Linux desktops) and Qt's generic names ("Sans
// Serif", the application's font) make each new size and weight of every script
// ask fontconfig for a sorted list of fallbacks, a walk over every installed face
// (some 2,600 on a desktop), to end on the first face of that list. Fonts made
// with PaintFamily name that face themselves, looked up once per family, so the
// text looks the same and the walks are left out.
//
// The names kept and shown (the mixer's text font, the font dialog's choice)
// stay the ones given; only what Qt looks up to paint is the installed family.

#include <QFont>
#include <QString>

namespace tavlin {

// `family` where the font database holds it; otherwise the family fontconfig
// puts first for it (for Latin and Cyrillic text alike), where the database holds
// that one; otherwise `family` as it is. Remembered per family.
QString PaintFamily(const QString& family);

// `font` with its family replaced by PaintFamily(family).
QFont PaintFont(QFont font);

}  // namespace tavlin
