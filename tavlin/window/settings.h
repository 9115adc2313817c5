#pragma once
// Tavlin's settings file, tavlin.ini beside the program: every key, its default,
// the order in which start-up reads and close writes them.

#include "platform/ini_file.h"
#include "colour/notations.h"

#include <QString>
#include <vector>

namespace tavlin {

// The ruler window's outer bounds and its "Поверх всех" check mark.
struct RulerSettings {
    int top = 0;
    int left = 0;
    int height = 200;
    int width = 200;
    bool always = true;
    bool operator==(const RulerSettings&) const = default;
};

struct Settings {
    int zoom = 2;                 // [Zoom] Zoom
    Colour color = 0;             // [Color] Color: the swatch colour
    int lang = 0;                 // [Color] Lang: notation index
    int colorName = -1;           // [ColorName] ColorName: written, never read
    int palette = 0;              // [Palette] Palette: written, never read
    Colour gradientLeft = 0;      // [Gradient] Left
    Colour gradientRight = 0x00FFFFFF;
    int gradientStep = 2;
    Colour mixerFirst = 0;        // [Mixer] First
    Colour mixerSecond = 0x00FFFFFF;
    Colour mixerColorFont = 0;
    int RL = 0, GL = 0, BL = 0;
    int RR = 255, GR = 255, BR = 255;
    bool top = false;             // [Top] Top: stay on top
    int formTop = 100;            // [Form] Top
    int formLeft = 100;           // [Form] Left
    RulerSettings ruler;          // [Ruler]
    bool operator==(const Settings&) const = default;
};

// The message of a text that does not convert to an integer.
QString NotIntegerMessage(const QString& text);

// Reads every key that start-up reads, in start-up's order. Integer and boolean
// keys whose text is not a number keep their default silently. A colour key whose
// text is present but not an integer keeps its default and adds its message to
// `errors` (in reading order); reading goes on. The ruler's keys are read too
// (they are read again whenever the ruler is switched on).
Settings ReadSettings(const platform::IniFile& ini, std::vector<QString>* errors);

// Writes every key in the file's order.
void WriteSettings(platform::IniFile& ini, const Settings& s);

RulerSettings ReadRulerSettings(const platform::IniFile& ini);
void WriteRulerSettings(platform::IniFile& ini, const RulerSettings& r);

// The file name beside the program.
inline constexpr char kSettingsFileName[] = "tavlin.ini";

} // namespace tavlin
