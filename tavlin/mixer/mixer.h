// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour mixer's logic: the mean of colours, and the mixer's state (start and
// end colour, their six sliders, the preview's background and text colour) with
// the rules by which sliders and chosen colours change it. Window-free.
//
// Colours are 0x00BBGGRR values; where a colour is split into red, green and
// blue its low three bytes are taken.

#include "colour/colour.h"

#include <array>
#include <optional>
#include <vector>

namespace tavlin {

// Per-channel mean of the colours: each of red, green and blue summed and divided
// by the number of colours, truncated; top byte 0. Black and white give
// 0x007F7F7F. An empty list gives 0.
Colour AverageColor(const std::vector<Colour>& colours);

constexpr int kMixerSliderMin = 0;
constexpr int kMixerSliderMax = 255;

// A slider position as the slider holds it: clamped to 0..255.
int HoldSliderPosition(int position);

enum class MixerSide {
    Start,  // Shape5, sliders TrackBar5, TrackBar6, TrackBar7
    End,  // Shape19, sliders TrackBar8, TrackBar9, TrackBar10
};

// Everything the mixer shows. The values are those before start-up loads the
// settings: sliders at 255, both colours white to match, the preview white with
// black text.
struct MixerState {
    Colour start = 0x00FFFFFF;  // Shape5
    Colour end = 0x00FFFFFF;  // Shape19
    Colour mix = 0x00FFFFFF;  // background of StaticText15
    Colour text = 0;  // text colour of StaticText15
    std::array<int, 3> startSliders{255, 255, 255};  // red, green, blue
    std::array<int, 3> endSliders{255, 255, 255};
    bool operator==(const MixerState&) const = default;
};

// The colour of three slider positions (red, green, blue), top byte 0.
Colour SliderColour(const std::array<int, 3>& sliders);

// A slider of `side` set to `position` (held to 0..255); `channel` is 0 for red,
// 1 for green, 2 for blue. Only a position that differs from the slider's counts
// as a change. On a change, unless `refreshGuard` is set, the side's colour
// becomes the colour of its three sliders and the mix the mean of the start and
// end colours; that colour is returned: the form makes it CurrentColor without a
// refresh. Nothing is returned when the position did not change, when the guard
// is set (the slider still moves) or for a channel outside 0..2.
std::optional<Colour> MoveMixerSlider(MixerState& state, MixerSide side, int channel, int position, bool refreshGuard);

// A colour chosen for `side` (a confirmed colour dialog, or the swatch's menu): the
// side's colour becomes `colour` (all 32 bits), the mix the mean of the two, then
// the side's red, green and blue sliders are set to the colour's channels in that
// order, each moved slider running MoveMixerSlider. The side's colour thus ends
// as the colour's red, green and blue (top byte 0) when a slider moved, and as
// `colour` itself when none did. Returns what the last moved slider gave to
// CurrentColor, nothing when no slider moved (or all were guarded).
std::optional<Colour> SetMixerColour(MixerState& state, MixerSide side, Colour colour, bool refreshGuard);

// The stored mixer values in the order start-up loads them.
struct MixerSettings {
    Colour first = 0;  // start colour
    Colour second = 0x00FFFFFF;  // end colour
    Colour colorFont = 0;  // preview text colour
    std::array<int, 6> sliders{0, 0, 0, 255, 255, 255};  // RL GL BL RR GR BR
};

// Start-up: the start, end and text colour are set as stored (the mix is not
// recomputed), then the six sliders in the order RL, GL, BL, RR, GR, BR, each held
// to 0..255 and each one that moves running MoveMixerSlider. So a side whose
// stored sliders differ from 255 ends with its sliders' colour. Returns what the
// last moved slider gave to CurrentColor.
std::optional<Colour> LoadMixer(MixerState& state, const MixerSettings& stored, bool refreshGuard);

// The values that close saves.
MixerSettings SavedMixer(const MixerState& state);

}  // namespace tavlin
