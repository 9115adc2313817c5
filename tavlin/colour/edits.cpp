// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/edits.h"

#include <algorithm>

namespace tavlin {

// Pure integer rules for one keystroke, one component or a whole colour. They share no state, and
// the three component edits clamp before calculating, so later arithmetic works on 0..255.
bool KeyFilterPasses(char32_t ch, std::u16string_view text, int caret)
{
    if (ch == 8)
        return true;
    if (ch < U'0' || ch > U'9')
        return false;
    const auto comma = text.find(u',');
    if (comma == std::u16string_view::npos)
        return true;
    const long long p = static_cast<long long>(comma) + 1;  // 1-based
    const long long length = static_cast<long long>(text.size());
    return !(length - p > 1 && caret >= p);
}

int WebSafe(int p)
{
    p = std::clamp(p, 0, 255);
    // Adding 25 before the truncating division rounds to nearest: 76 gives 101 / 51 = 1, so 51; 77
    // gives 102 / 51 = 2, so 102.
    return (p + 25) / 51 * 51;
}

int Lighter(int p)
{
    p = std::clamp(p, 0, 255);
    return p <= 235 ? p + 20 : 255;
}

int Darker(int p)
{
    p = std::clamp(p, 0, 255);
    return p >= 20 ? p - 20 : 0;
}

Colour Invert(Colour c)
{
    return MakeColour(255 - Red(c), 255 - Green(c), 255 - Blue(c));
}

QString NotIntegerMessage(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

}  // namespace tavlin
