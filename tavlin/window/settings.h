// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlin's settings store: the file tavlin.ini in Tavlin's files folder (beside the
// program, or under the user's config folder where the program's own is not
// writable: FilesFolder below), every key with its section, its form and its
// default named once in this module. Start-up loads every value at once and the
// close saves them at once; the ruler switch loads and saves the ruler's keys
// alone. No form opens the file itself.
//
// Adding a key: a member with its default in Settings (or RulerSettings) and one
// line in ForEachKey (or ForEachRulerKey) below, in the file's order.

#include "colour/colour.h"
#include "colour/edits.h"  // NotIntegerMessage: what a bad colour key reports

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
    int zoom = 2;
    Colour color = 0;  // the swatch colour
    int lang = 0;  // notation index
    int colorName = -1;  // written, never read
    int palette = 0;  // written, never read
    Colour gradientLeft = 0;
    Colour gradientRight = 0x00FFFFFF;
    int gradientStep = 2;
    Colour mixerFirst = 0;
    Colour mixerSecond = 0x00FFFFFF;
    Colour mixerColorFont = 0;
    int RL = 0, GL = 0, BL = 0;
    int RR = 255, GR = 255, BR = 255;
    bool top = false;  // stay on top
    int formTop = 100;  // the main window's outer frame
    int formLeft = 100;
    RulerSettings ruler;
    bool operator==(const Settings&) const = default;
};

// How a key is read at start-up: in start-up's order (1 first), or never.
inline constexpr int kNeverRead = 0;

// The ruler's keys, in the file's order: f(section, key, member, read order).
template <class R, class F>
void ForEachRulerKey(R& r, F&& f)
{
    f("Ruler", "Top", r.top, 19);
    f("Ruler", "Left", r.left, 20);
    f("Ruler", "Height", r.height, 21);
    f("Ruler", "Width", r.width, 22);
    f("Ruler", "Always", r.always, 23);
}

// Every key, in the order a close writes them (their order in a file the close
// creates). Members of type int are integers, bool booleans ("1"/"0"), Colour
// colours ("$" and eight hexadecimal digits).
template <class S, class F>
void ForEachKey(S& s, F&& f)
{
    f("Zoom", "Zoom", s.zoom, 1);
    f("Color", "Color", s.color, 16);
    f("Color", "Lang", s.lang, 2);
    f("ColorName", "ColorName", s.colorName, kNeverRead);
    f("Palette", "Palette", s.palette, kNeverRead);
    f("Gradient", "Left", s.gradientLeft, 3);
    f("Gradient", "Right", s.gradientRight, 4);
    f("Gradient", "Step", s.gradientStep, 5);
    f("Mixer", "First", s.mixerFirst, 6);
    f("Mixer", "Second", s.mixerSecond, 7);
    f("Mixer", "ColorFont", s.mixerColorFont, 8);
    f("Mixer", "RL", s.RL, 9);
    f("Mixer", "GL", s.GL, 10);
    f("Mixer", "BL", s.BL, 11);
    f("Mixer", "RR", s.RR, 12);
    f("Mixer", "GR", s.GR, 13);
    f("Mixer", "BR", s.BR, 14);
    f("Top", "Top", s.top, 15);
    f("Form", "Top", s.formTop, 17);
    f("Form", "Left", s.formLeft, 18);
    ForEachRulerKey(s.ruler, f);
}

// True when a new file can be made in `folder` now. It makes one (a temporary
// file, removed at once): a read-only mount or an immutable folder refuses even
// root, whom every permission check lets through.
bool CanCreateFileIn(const QString& folder);

// The user's config folder: $XDG_CONFIG_HOME, else $HOME/.config; empty when
// neither is set.
QString UserConfigHome();

// The folder of tavlin.ini and tavlin.txt (the history), decided once at start-up:
// - `programDir`, the program's own folder, wherever a file can be created there
//   (`canCreateIn`): a copy unpacked into a folder of the user's, with its files
//   already there or not;
// - else `configHome`/tavlin, made when missing (an installed program in /usr/bin,
//   a read-only medium). When that folder holds neither file yet, the files found
//   beside the program are copied into it first, so what was kept there goes on;
// - `programDir` again when `configHome` is empty or its folder cannot be made
//   (saving then fails and says so, as for any file that cannot be written).
QString FilesFolder(const QString& programDir, const QString& configHome = UserConfigHome(),
                    bool (*canCreateIn)(const QString& folder) = CanCreateFileIn);

class SettingsStore {
public:
    // The store over the settings file in `folder` (Tavlin's files folder).
    explicit SettingsStore(const QString& folder);

    QString path() const { return path_; }
    // The folder of the file; the history file lives beside it.
    QString folder() const { return folder_; }

    // Every key that start-up reads. A missing file, section or key gives the
    // default; an integer or boolean whose text is not a number keeps its default
    // silently. A colour key whose text is there but is not an integer keeps its
    // default and adds its message to `errors`, in start-up's reading order.
    Settings load(std::vector<QString>* errors = nullptr) const;
    RulerSettings loadRuler() const;

    // Writes every key and replaces the file atomically; a key whose stored text
    // already reads as the value is left as the file has it, and so is every other
    // line. False when the file cannot be written (the old one stays); `failure`
    // then gets the message to show.
    bool save(const Settings& s, QString* failure = nullptr) const;
    // The same for the ruler's keys alone.
    bool saveRuler(const RulerSettings& r, QString* failure = nullptr) const;

private:
    QString folder_;
    QString path_;
};

}  // namespace tavlin
