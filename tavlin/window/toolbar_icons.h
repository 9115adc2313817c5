// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of Tavlin's tool-bar buttons and its program icon (their drawings:
// icon_pictures.h).

#include "window/icon_pictures.h"

#include <QIcon>
#include <QPixmap>

namespace tavlin::icons {

// The picture as the program shows it, from its pixels.
QPixmap PicturePixmap(Picture p);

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
// The history's buttons that delete every colour, delete one and add one.
QIcon DeleteAll();
QIcon Delete();
QIcon Add();
QIcon Program();

}  // namespace tavlin::icons
