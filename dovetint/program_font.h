// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's font: the desktop's, named by the installed family it is
// painted in. The desktop's font is mostly a generic name ("Sans Serif") that
// Qt's font database lists no face for: each new size, weight and script of it
// asks fontconfig for a sorted list of fallbacks, a walk over every installed
// face (some 2,600 on a desktop), to end on the first installed family of
// fontconfig's substitutions for the name. Named as that family, the font paints
// the same and the walks are left out (the mini window's code box, which lays
// its text out once in the application's font as it is made, used it at the
// start). The same rule as Cindervale's program font.

#include <QFont>

namespace dovetint {

// `font` with its family replaced by the installed family fontconfig puts
// first for it, where that family has Latin and Cyrillic letters; otherwise
// `font` as it is.
QFont ProgramFont(QFont font);

}  // namespace dovetint
