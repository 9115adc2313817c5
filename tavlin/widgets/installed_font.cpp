// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/installed_font.h"

#include "platform/installed_font.h"

#include <QHash>

namespace tavlin {

QString PaintFamily(const QString& family)
{
    // The window's texts are Russian and Latin.
    static QHash<QString, QString> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    const QString installed = platform::InstalledFamily(family, platform::Letters::LatinAndCyrillic);
    // Kept until the program ends, so a font installed meanwhile goes unnoticed for a family
    // already asked about.
    known.insert(family, installed);
    return installed;
}

QFont PaintFont(QFont font)
{
    // Changes the by-value copy, so the caller's font keeps the name it was given.
    font.setFamily(PaintFamily(font.family()));
    return font;
}

}  // namespace tavlin
