// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of Tavlin's tool-bar buttons and its program icon, drawn in code.

#include <QIcon>

namespace tavlin::icons {

QIcon Magnifier();
QIcon Palette();
QIcon Eyedropper();
QIcon Ruler();
QIcon Pin();
QIcon Info();
QIcon WebSafe();
QIcon Lighter();
QIcon Darker();
QIcon Copy();
QIcon History(bool up);
QIcon Program();

}  // namespace tavlin::icons
