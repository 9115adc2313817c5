// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's style: the application's own (Fusion where the desktop names
// none), except that the menu bar's overflow button gets its picture when it is
// first drawn. Qt's menu bar asks for that picture as it is made, and reading
// it from the style's resources probes every image format plugin (GIF, ICO,
// JPEG with its library) before the built-in PNG reader answers: some 300 KB
// loaded at the start for a button that shows only when the menus overflow the
// bar, which the main window's fixed width never lets them do. And tall scroll
// bars are drawn in bands of rows, which keeps Qt's raster engine from starting
// its pool of drawing threads for them (program_style.cpp).

#include <QString>

class QStyle;

namespace cindervale {

// A new style for QApplication::setStyle, on a new instance of the style named
// `base` (QStyle::name()).
QStyle* MakeProgramStyle(const QString& base);

}  // namespace cindervale
