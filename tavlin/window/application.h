// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program sets on the application before its first window: its name, that
// it ends with the main window only, its font named as the face installed for it
// (widgets/installed_font.h), and Qt's own texts (the colour dialog, the
// font dialog, the context menus of edit boxes) and those of the dialogs the
// platform composes in Russian, the language the program speaks.

class QApplication;

namespace tavlin {

// Returns whether Qt's Russian texts were found (Debian's qt6-translations-l10n);
// without them Qt's texts stay in English.
bool SetUpApplication(QApplication& app);

}  // namespace tavlin
