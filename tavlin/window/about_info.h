// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlin's version, who made it and where to reach them, as the titles and the
// about box show them. The version is set once, in the build (tavlin/CMakeLists.txt).

#include <QString>

namespace tavlin::about {

inline constexpr char kVersion[] = TAVLIN_VERSION;
inline constexpr char kCredit[] = "Tavlin developers";
inline constexpr char kMail[] = "tavlin@example.org";
inline constexpr char kWeb[] = "https://example.org/tavlin/";
// The web address as the about box shows it.
inline constexpr char kWebShown[] = "example.org/tavlin";

// "Tavlin Final" and the version: the main window's title.
inline QString Title()
{
    return QStringLiteral("Tavlin Final ") + QLatin1String(kVersion);
}

}  // namespace tavlin::about
