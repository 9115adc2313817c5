// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colour_names.h"

namespace tavlin {

namespace {

// A colour value from its HTML code written as one number, 0xRRGGBB.
constexpr Colour Html(std::uint32_t rrggbb)
{
    // Red is shifted down without a mask, so the argument has to fit in 24 bits; anything above
    // would reach MakeColour as a red over 255. Html(0x1E90FF) splits into 0x1E = 30, 0x90 = 144
    // and 0xFF = 255, and the packed value is 0x00FF901E: the HTML code has red first, the stored
    // colour has red in its low byte.
    return MakeColour(static_cast<int>(rrggbb >> 16), static_cast<int>((rrggbb >> 8) & 0xFFu),
                      static_cast<int>(rrggbb & 0xFFu));
}

} // namespace

// The position of a name is its only link to its colour, so a name added, removed or moved here
// needs the same change at the same place in ColorValues, and kColorNameCount must follow. Too
// many entries do not compile, but too few do: the tail is then filled with empty views here and
// with zero, which reads as black, in ColorValues. The sorting follows the spelling in the table,
// which is why "fuschia" stands between forestgreen and gainsboro.
const std::array<std::string_view, kColorNameCount> ColorNames = {
    "aliceblue", "antiquewhite", "aqua", "aquamarine", "azure", "beige", "bisque", "black",
    "blanchedalmond", "blue", "blueviolet", "brown", "burlywood", "cadetblue", "chartreuse",
    "chocolate", "coral", "cornflowerblue", "cornsilk", "crimson", "cyan", "darkblue",
    "darkcyan", "darkgoldenrod", "darkgray", "darkgreen", "darkkhaki", "darkmagenta",
    "darkolivegreen", "darkorange", "darkorchid", "darkred", "darksalmon", "darkseagreen",
    "darkslateblue", "darkslategray", "darkturquoise", "darkviolet", "deeppink",
    "deepskyblue", "dimgray", "dodgerblue", "firebrick", "floralwhite", "forestgreen",
    "fuschia", "gainsboro", "ghostwhite", "gold", "goldenrod", "gray", "green",
    "greenyellow", "honeydew", "hotpink", "indianred", "indigo", "ivory", "khaki",
    "lavender", "lavenderblush", "lawngreen", "lemonchiffon", "lightblue", "lightcoral",
    "lightcyan", "lightgoldenrodyellow", "lightgray", "lightgreen", "lightpink",
    "lightsalmon", "lightseagreen", "lightskyblue", "lightslategray", "lightsteelblue",
    "lightyellow", "lime", "limegreen", "linen", "magenta", "maroon", "mediumaquamarine",
    "mediumblue", "mediumorchid", "mediumpurple", "mediumseagreen", "mediumslateblue",
    "mediumspringgreen", "mediumturquoise", "mediumvioletred", "midnightblue", "mintcream",
    "mistyrose", "moccasin", "navajowhite", "navy", "oldlace", "olive", "olivedrab",
    "orange", "orangered", "orchid", "palegoldenrod", "palegreen", "paleturquoise",
    "palevioletred", "papayawhip", "peachpuff", "peru", "pink", "plum", "powderblue",
    "purple", "red", "rosybrown", "royalblue", "saddlebrown", "salmon", "sandybrown",
    "seagreen", "seashell", "sienna", "silver", "skyblue", "slateblue", "slategray", "snow",
    "springgreen", "steelblue", "tan", "teal", "thistle", "tomato", "turquoise", "violet",
    "wheat", "white", "whitesmoke", "yellow", "yellowgreen",
};

// In the order of ColorNames, as HTML codes: aliceblue is #F0F8FF.
const std::array<Colour, kColorNameCount> ColorValues = {
    Html(0xF0F8FF), Html(0xFAEBD7), Html(0x00FFFF), Html(0x7FFFD4), Html(0xF0FFFF),
    Html(0xF5F5DC), Html(0xFFE4C4), Html(0x000000), Html(0xFFEBCD), Html(0x0000FF),
    Html(0x8A2BE2), Html(0xA52A2A), Html(0xDEB887), Html(0x5F9EA0), Html(0x7FFF00),
    Html(0xD2691E), Html(0xFF7F50), Html(0x6495ED), Html(0xFFF8DC), Html(0xDC143C),
    Html(0x00FFFF), Html(0x00008B), Html(0x008B8B), Html(0xB8860B), Html(0xA9A9A9),
    Html(0x006400), Html(0xBDB76B), Html(0x8B008B), Html(0x556B2F), Html(0xFF8C00),
    Html(0x9932CC), Html(0x8B0000), Html(0xE9967A), Html(0x8FBC8F), Html(0x483D8B),
    Html(0x2F4F4F), Html(0x00CED1), Html(0x9400D3), Html(0xFF1493), Html(0x00BFFF),
    Html(0x696969), Html(0x1E90FF), Html(0xB22222), Html(0xFFFAF0), Html(0x228B22),
    Html(0xFF00FF), Html(0xDCDCDC), Html(0xF8F8FF), Html(0xFFD700), Html(0xDAA520),
    Html(0x808080), Html(0x008000), Html(0xADFF2F), Html(0xF0FFF0), Html(0xFF69B4),
    Html(0xCD5C5C), Html(0x4B0082), Html(0xFFFFF0), Html(0xF0E68C), Html(0xE6E6FA),
    Html(0xFFF0F5), Html(0x7CFC00), Html(0xFFFACD), Html(0xADD8E6), Html(0xF08080),
    Html(0xE0FFFF), Html(0xFAFAD2), Html(0xD3D3D3), Html(0x90EE90), Html(0xFFB6C1),
    Html(0xFFA07A), Html(0x20B2AA), Html(0x87CEFA), Html(0x778899), Html(0xB0C4DE),
    Html(0xFFFFE0), Html(0x00FF00), Html(0x32CD32), Html(0xFAF0E6), Html(0xFF00FF),
    Html(0x800000), Html(0x66CDAA), Html(0x0000CD), Html(0xBA55D3), Html(0x9370DB),
    Html(0x3CB371), Html(0x7B68EE), Html(0x00FA9A), Html(0x48D1CC), Html(0xC71585),
    Html(0x191970), Html(0xF5FFFA), Html(0xFFE4E1), Html(0xFFE4B5), Html(0xFFDEAD),
    Html(0x000080), Html(0xFDF5E6), Html(0x808000), Html(0x6B8E23), Html(0xFFA500),
    Html(0xFF4500), Html(0xDA70D6), Html(0xEEE8AA), Html(0x98FB98), Html(0xAFEEEE),
    Html(0xDB7093), Html(0xFFEFD5), Html(0xFFDAB9), Html(0xCD853F), Html(0xFFC0CB),
    Html(0xDDA0DD), Html(0xB0E0E6), Html(0x800080), Html(0xFF0000), Html(0xBC8F8F),
    Html(0x4169E1), Html(0x8B4513), Html(0xFA8072), Html(0xF4A460), Html(0x2E8B57),
    Html(0xFFF5EE), Html(0xA0522D), Html(0xC0C0C0), Html(0x87CEEB), Html(0x6A5ACD),
    Html(0x708090), Html(0xFFFAFA), Html(0x00FF7F), Html(0x4682B4), Html(0xD2B48C),
    Html(0x008080), Html(0xD8BFD8), Html(0xFF6347), Html(0x40E0D0), Html(0xEE82EE),
    Html(0xF5DEB3), Html(0xFFFFFF), Html(0xF5F5F5), Html(0xFFFF00), Html(0x9ACD32),
};

// The view returned for a valid index points at a string literal, so it stays valid for the whole
// run and the caller has nothing to keep alive.
std::string_view ColorNameAt(int index)
{
    // Both bounds are tested on the signed index before the cast. Cast first, -1 would turn into a
    // huge std::size_t, and operator[] does not check its argument.
    return index >= 0 && index < kColorNameCount ? ColorNames[static_cast<std::size_t>(index)]
                                                 : std::string_view();
}

// Absence needs the optional because no colour value is free to stand for it: zero is black, entry
// 7 of the table.
std::optional<Colour> ColorValueAt(int index)
{
    // With 140 entries, 139 is the last index let through; 140 and -1 both return here.
    if (index < 0 || index >= kColorNameCount)
        return std::nullopt;
    // The index is 0..139 at this point, so the cast keeps its value.
    return ColorValues[static_cast<std::size_t>(index)];
}

} // namespace tavlin
