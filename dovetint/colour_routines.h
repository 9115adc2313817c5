// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dovetint's colour arithmetic and colour-code texts: free functions that hold no
// state.
//
// Colour values are 32-bit, laid out 0x00BBGGRR (red in the low byte). Besides
// plain colours (top byte 0) they may be system colours (top byte 0xFF, low byte
// the index of a system colour of the desktop), clNone 0x1FFFFFFF or clDefault
// 0x20000000.
//
// Texts are 8-bit texts of any length (the forms pass Latin-1, one byte per
// character). Every reader takes any text: bad input yields a value (or, for the
// system-number reader alone, a failure), never undefined behaviour.

#include <QImage>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class IScreen;
}

namespace dovetint {

// The program's title: the caption of its message boxes.
inline constexpr const char* kProgramTitle = "Dovetint";

inline constexpr std::uint32_t clNone = 0x1FFFFFFF;
inline constexpr std::uint32_t clDefault = 0x20000000;

// ---- Identifiers and system colours ----------------------------------------

struct ColorIdent {
    const char* ident;
    std::uint32_t value;
};

// The 52 identifiers: 20 plain colours, clNone and clDefault, and 30 system
// colours (0xFF000000 plus the system colour index; there is no index 25).
// Identifiers and values are each unique.
extern const std::array<ColorIdent, 52> COLOR_IDENTS;

struct SysColor {
    int index;
    std::uint32_t value;  // plain colour, 0x00BBGGRR
};
// The desktop's current colours of the 30 system colour indices: a fixed table,
// ordered by index.
extern const std::array<SysColor, 30> SYS_COLORS;

// The colour of system colour `index` (0..30 except 25); 0 (black) for an index
// that has none.
std::uint32_t GetSysColor(int index);

// A value as a plain colour to paint with: system colours resolved, any other
// value through its low three bytes.
std::uint32_t ColorToRGB(std::uint32_t v);

// ---- The web code ----------------------------------------------------------

// "#" and the value's digits red first: #RRGGBB for a plain colour; #RGB when
// `shortForm` is allowed and each of red, green and blue is a doubled digit.
// System colours (top bit set) are resolved first; a value of 0x01000000 or more
// gives more digits (0x1FFFFFFF gives #FFFFFFF1).
std::string COLOR_TO_WEBTEXT(std::uint32_t v, bool shortForm);

// #RRGGBB or #RGB, either case, as 0x00BBGGRR. A text that is empty or does not
// begin with # gives clNone (0x1FFFFFFF); a # text of another length than 4 or
// 7, or with a bad digit, gives 0 (black). A final h or H of the digit text
// (the second red digit) is dropped: #1H2233 gives 0x033221.
std::uint32_t WEBTEXT_TO_COLOR(std::string_view t);

// Hexadecimal digits in either case as a 32-bit integer (wrapping past 32 bits);
// one final H is dropped. Any character that is no hexadecimal digit, or an
// empty text, gives 0.
std::uint32_t HEXTEXT_TO_INT(std::string_view t);

// ---- The system number -----------------------------------------------------

// The identifier of `v` when `ident` is allowed and COLOR_IDENTS has it;
// otherwise "$" and the 32 bits as eight upper-case hexadecimal digits.
std::string COLOR_TO_SYSTEXT(std::uint32_t v, bool ident);

// An identifier of COLOR_IDENTS (letter case ignored), or a 32-bit integer:
// leading spaces, an optional sign, then "$", "x", "X", "0x" or "0X" and at most
// eight significant hexadecimal digits (negated after "-"), or decimal digits
// within -2147483648..2147483647; nothing may follow. Nothing (the conversion
// fails) for any other text; InvalidIntegerText gives the message.
std::optional<std::uint32_t> SYSTEXT_TO_COLOR(std::string_view t);

// "'%s' is not a valid integer value" with %s replaced by `t`.
inline constexpr std::string_view kInvalidInteger = "'%s' is not a valid integer value";
std::string InvalidIntegerText(std::string_view t);

// ---- Code notations --------------------------------------------------------

enum class ColorMode { WEB, WEBSHORTSUPPORT, HEX, SYS, SYSIDENTSUPPORT };

// "WEB", "WEBSHORTSUPPORT", "HEX", "SYS", "SYSIDENTSUPPORT".
std::string_view ColorModeName(ColorMode mode);

// The text the code box shows for `v` in `mode`: #RRGGBB, #RGB where possible,
// 0xRRGGBB (red first, like the web code), $BBGGRR with the top byte, or an
// identifier where there is one.
std::string COLOR_TO_MODETEXT(ColorMode mode, std::uint32_t v);

// The code box's text read back by `mode`'s rule. "HEX" reads "#" followed by
// characters 3 to 8 of `t` (whatever the first two are). Fails only in the two
// "SYS" notations (see SYSTEXT_TO_COLOR).
std::optional<std::uint32_t> MODETEXT_TO_COLOR(ColorMode mode, std::string_view t);

// ---- Hue, saturation, lightness --------------------------------------------

struct HSL_RECORD {
    std::int32_t HUE;  // degrees 0..360
    std::int32_t SAT;  // per cent 0..100
    std::int32_t LIG;  // per cent 0..100: the largest component (the value of HSV)
};

// The hue, saturation and lightness numbers of a colour, from its low three bytes
// (system colours and the special values are not resolved). Saturation and hue
// go through single-precision steps, each rounded once; the hue is rounded half
// to even and every grey has hue 300. SAT and LIG are 0.392 times saturation and
// the largest component (0..255), to the nearest integer, an exact half upward.
HSL_RECORD COLOR_TO_HSL(std::uint32_t v);

// ---- The screen ------------------------------------------------------------

// A copy of the whole screen, owned by the caller (a null image when the screen
// cannot be read). A pixel read back from it has the screen's colour.
QImage SCREEN_SNAPSHOT(platform::IScreen& screen);

// The messages of the red, green and blue boxes.
inline constexpr std::string_view kRgbRangeMessage =
    "Значения RGB должны быть в промежутке 0-255.\r\nПроверьте поля ввода.";
inline constexpr std::string_view kRgbDigitsMessage =
    "Цвета записываются только цифрами.\r\nЗначения RGB должны быть в промежутке 0-255.\r\n"
    "Проверьте поля ввода.";

// The texts of the red, green and blue boxes read as a colour. Each text must
// have 1 to 3 characters (else the range message), all digits 0-9 (else the
// digits message), and each number be below 256 (else the range message); the
// rules are checked in that order over all three boxes.
struct RgbBoxesRead {
    std::uint32_t colour = 0;
    std::string_view message;  // kRgbRangeMessage or kRgbDigitsMessage on failure, else empty
};
RgbBoxesRead READ_RGB_BOXES(std::string_view r, std::string_view g, std::string_view b);

}  // namespace dovetint
