#include "settings.h"


namespace tavlin {

namespace {

QString colourText(Colour c)
{
    return QString::fromStdString(HexOfColor(c));
}

// A colour key: the text as an integer ("$" marks hexadecimal), or the default
// with a message when the text is there but is not an integer.
Colour readColour(const platform::IniFile& ini, const char* section, const char* key, Colour def,
                  std::vector<QString>* errors)
{
    const auto text = ini.value(QLatin1String(section), QLatin1String(key));
    if (!text)
        return def;
    const auto v = platform::parseInteger(*text);
    if (!v) {
        if (errors)
            errors->push_back(NotIntegerMessage(*text));
        return def;
    }
    return static_cast<Colour>(*v);
}

} // namespace

QString NotIntegerMessage(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

RulerSettings ReadRulerSettings(const platform::IniFile& ini)
{
    RulerSettings r;
    r.top = ini.readInteger("Ruler", "Top", r.top);
    r.left = ini.readInteger("Ruler", "Left", r.left);
    r.height = ini.readInteger("Ruler", "Height", r.height);
    r.width = ini.readInteger("Ruler", "Width", r.width);
    r.always = ini.readBool("Ruler", "Always", r.always);
    return r;
}

void WriteRulerSettings(platform::IniFile& ini, const RulerSettings& r)
{
    ini.writeInteger("Ruler", "Top", r.top);
    ini.writeInteger("Ruler", "Left", r.left);
    ini.writeInteger("Ruler", "Height", r.height);
    ini.writeInteger("Ruler", "Width", r.width);
    ini.writeBool("Ruler", "Always", r.always);
}

Settings ReadSettings(const platform::IniFile& ini, std::vector<QString>* errors)
{
    Settings s;
    s.zoom = ini.readInteger("Zoom", "Zoom", s.zoom);
    s.lang = ini.readInteger("Color", "Lang", s.lang);
    s.gradientLeft = readColour(ini, "Gradient", "Left", s.gradientLeft, errors);
    s.gradientRight = readColour(ini, "Gradient", "Right", s.gradientRight, errors);
    s.gradientStep = ini.readInteger("Gradient", "Step", s.gradientStep);
    s.mixerFirst = readColour(ini, "Mixer", "First", s.mixerFirst, errors);
    s.mixerSecond = readColour(ini, "Mixer", "Second", s.mixerSecond, errors);
    s.mixerColorFont = readColour(ini, "Mixer", "ColorFont", s.mixerColorFont, errors);
    s.RL = ini.readInteger("Mixer", "RL", s.RL);
    s.GL = ini.readInteger("Mixer", "GL", s.GL);
    s.BL = ini.readInteger("Mixer", "BL", s.BL);
    s.RR = ini.readInteger("Mixer", "RR", s.RR);
    s.GR = ini.readInteger("Mixer", "GR", s.GR);
    s.BR = ini.readInteger("Mixer", "BR", s.BR);
    s.top = ini.readBool("Top", "Top", s.top);
    // The swatch and the current colour both come from this key; it is read once so
    // that a bad text is reported once.
    s.color = readColour(ini, "Color", "Color", s.color, errors);
    s.formTop = ini.readInteger("Form", "Top", s.formTop);
    s.formLeft = ini.readInteger("Form", "Left", s.formLeft);
    s.ruler = ReadRulerSettings(ini);
    return s;
}

void WriteSettings(platform::IniFile& ini, const Settings& s)
{
    ini.writeInteger("Zoom", "Zoom", s.zoom);
    ini.writeString("Color", "Color", colourText(s.color));
    ini.writeInteger("Color", "Lang", s.lang);
    ini.writeInteger("ColorName", "ColorName", s.colorName);
    ini.writeInteger("Palette", "Palette", s.palette);
    ini.writeString("Gradient", "Left", colourText(s.gradientLeft));
    ini.writeString("Gradient", "Right", colourText(s.gradientRight));
    ini.writeInteger("Gradient", "Step", s.gradientStep);
    ini.writeString("Mixer", "First", colourText(s.mixerFirst));
    ini.writeString("Mixer", "Second", colourText(s.mixerSecond));
    ini.writeString("Mixer", "ColorFont", colourText(s.mixerColorFont));
    ini.writeInteger("Mixer", "RL", s.RL);
    ini.writeInteger("Mixer", "GL", s.GL);
    ini.writeInteger("Mixer", "BL", s.BL);
    ini.writeInteger("Mixer", "RR", s.RR);
    ini.writeInteger("Mixer", "GR", s.GR);
    ini.writeInteger("Mixer", "BR", s.BR);
    ini.writeBool("Top", "Top", s.top);
    ini.writeInteger("Form", "Top", s.formTop);
    ini.writeInteger("Form", "Left", s.formLeft);
    WriteRulerSettings(ini, s.ruler);
}

} // namespace tavlin
