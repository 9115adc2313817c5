// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history.h"

#include <utility>

namespace tavlin {

namespace {

// The first six characters of the text with every "#" removed (fewer when the
// text has fewer): all that TextToColour reads.
std::string LeadingDigits(std::string_view text)
{
    std::string u;
    for (char c : text) {
        if (c == '#')
            continue;
        u.push_back(c);
        if (u.size() == 6)
            break;
    }
    return u;
}

// Characters from..from+1 (0-based) of u, or what of them exists.
std::string_view Pair(std::string_view u, std::size_t from)
{
    // Asking for more characters than remain is harmless, since substr clamps the length, but a
    // start beyond the end would throw, so that case gives an empty view. With u = "1E9", Pair(u,
    // 2) is "9" and Pair(u, 4) is empty.
    return from < u.size() ? u.substr(from, 2) : std::string_view();
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

Colour History::HistoryColors(int i) const
{
    return i >= 0 && i < HistoryCount() ? colors_[static_cast<std::size_t>(i)] : 0;
}

const std::string& History::HistoryTexts(int i) const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::string kNone;
    return i >= 0 && i < HistoryCount() ? texts_[static_cast<std::size_t>(i)] : kNone;
}

bool History::add(Colour color, std::string text)
{
    if (HistoryCount() >= kCapacity)
        return false;
    // HistoryCount looks at colors_ alone, so both vectors must grow, shrink and clear together
    // for an index to name the same entry in each.
    colors_.push_back(color);
    texts_.push_back(std::move(text));
    return true;
}

bool History::addFromMenu(Colour color, std::string text)
{
    if (HistoryCount() >= kMenuCapacity)
        return false;
    return add(color, std::move(text));
}

bool History::remove(int index)
{
    if (index < 0 || index >= HistoryCount())
        return false;
    colors_.erase(colors_.begin() + index);
    texts_.erase(texts_.begin() + index);
    return true;
}

void History::clear()
{
    colors_.clear();
    texts_.clear();
}

int SelectionUp(int selected)
{
    return selected > 0 ? selected - 1 : selected;
}

int SelectionDown(int selected, int count)
{
    // With an empty list next is 0, which is not below count, so the result stays -1.
    const int next = selected < 0 ? 0 : selected + 1;
    return next < count ? next : -1;
}

int SelectionAfterRemove(int removed, int count)
{
    if (count <= 0 || removed < 0)
        return -1;
    return removed < count ? removed : count - 1;
}

std::string ColourIntegerText(std::string_view text)
{
    const std::string u = LeadingDigits(text);
    std::string out = "$00";
    // The pairs go in reverse because red stands first in the text but in the lowest byte of the
    // colour.
    out += Pair(u, 4);
    out += Pair(u, 2);
    out += Pair(u, 0);
    return out;
}

std::optional<Colour> TextToColour(std::string_view text)
{
    // Skips the "$". At most eight digits remain, the first two being zeros: "#1E9" leaves
    // "0091E", which gives 0x91E.
    const std::string digits = ColourIntegerText(text).substr(1);
    Colour value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<Colour>(d);
    }
    return value;
}

QString DisplayText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavlin
