// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_state.h"

#include "colour_codes.h"
#include "colour_names.h"

namespace cindervale {

// Brings the main window's views into line with the three component boxes and returns an ordered
// list of view writes. DeriveViews clamps the boxes first, since later steps read them again, then
// derives indicator, code, swatch, bars and name; the name needs the finished code. The two caret
// functions map a caret from an old text to its rewritten form, and AcceptsComponentKey filters
// typed characters.
std::vector<ViewWrite> DeriveViews(MainViews& v)
{
    using T = ViewWrite::Target;
    std::vector<ViewWrite> writes;
    auto writeBox = [&](int i, const std::string& text) {
        v.boxes[i] = text;
        writes.push_back({T::Box, i, text, 0});
    };

    // 1. Clamp: first every value above 255, then every one below 0.
    for (int i = 0; i < 3; ++i)
        if (ComponentValue(v.boxes[i]) > 255.0)
            writeBox(i, "255");
    for (int i = 0; i < 3; ++i)
        if (ComponentValue(v.boxes[i]) < 0.0)
            writeBox(i, "0");

    // Both are read before the bars touch the boxes, so "2.5" is tested as 2.5 while bar and
    // swatch get 2.
    std::array<double, 3> value{};
    std::array<int, 3> whole{};
    for (int i = 0; i < 3; ++i) {
        value[i] = ComponentValue(v.boxes[i]);
        whole[i] = WholeComponent(value[i]);
    }

    // 2.-4. Pairs, indicator, code.
    const std::string code = HtmlCode(value[0], value[1], value[2]);
    v.dith = IsNonDithering(value[0], value[1], value[2]) ? "yes" : "no";
    writes.push_back({T::Dith, 0, v.dith, 0});
    v.code = code;
    writes.push_back({T::Code, 0, code, 0});

    // 5. Swatch.
    v.swatch = ColourValue(whole[0], whole[1], whole[2]);
    writes.push_back({T::Swatch, 0, {}, static_cast<int>(v.swatch)});

    // 6. Scroll bars; a moved bar writes its position back into its box.
    for (int i = 0; i < 3; ++i) {
        writes.push_back({T::Bar, i, {}, whole[i]});
        if (v.bars[i] != whole[i]) {
            v.bars[i] = whole[i];
            v.boxes[i] = std::to_string(whole[i]);
        }
    }

    // 7. Name.
    v.name = CodeToName(v.code);
    writes.push_back({T::Name, 0, v.name, 0});
    return writes;
}

namespace {

int held(int caret, std::string_view text)
{
    const int size = static_cast<int>(text.size());
    return caret < 0 ? 0 : caret > size ? size : caret;
}

int leadingZeros(std::string_view text)
{
    const std::size_t n = text.find_first_not_of('0');
    return static_cast<int>(n == std::string_view::npos ? text.size() : n);
}

}  // namespace

// Counts the caret from behind the hash: 2 in "3366FF" becomes 3 in "#3366FF". A caret before the
// old hash lands just before the first digit.
int CodeCaretAfterRewrite(std::string_view oldText, int oldCaret, std::string_view newText)
{
    const int oldHash = !oldText.empty() && oldText.front() == '#' ? 1 : 0;
    const int newHash = !newText.empty() && newText.front() == '#' ? 1 : 0;
    const int kept = held(oldCaret, oldText) - oldHash;
    return held(newHash + (kept < 0 ? 0 : kept), newText);
}

// Counts from the first non-zero digit: 3 in "007" becomes 1 in "7". A caret among the old zeros
// lands after the new ones.
int ComponentCaretAfterRewrite(std::string_view oldText, int oldCaret, std::string_view newText)
{
    const int caret = held(oldCaret, oldText);
    const int zeros = leadingZeros(oldText);
    const int kept = caret > zeros ? caret - zeros : 0;
    return held(leadingZeros(newText) + kept, newText);
}

// Character 8 is backspace; a minus sign or a point is refused.
bool AcceptsComponentKey(char32_t ch)
{
    return ch == 8 || (ch >= U'0' && ch <= U'9');
}

}  // namespace cindervale
