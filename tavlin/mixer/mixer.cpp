// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer/mixer.h"

#include <algorithm>
#include <cstdint>

namespace tavlin {

// Averages colours and applies slider moves, chosen colours and stored settings to a MixerState
// that the caller owns. Both SetMixerColour and LoadMixer write the colours first and then pass
// the channels through MoveMixerSlider, which alone changes slider positions and decides whether a
// move counts. A counted move rebuilds its side's colour from all three sliders and then the mix,
// so the order of the moves settles which colour is returned last.
Colour AverageColor(const std::vector<Colour>& colours)
{
    if (colours.empty())
        return 0;
    std::uint64_t r = 0, g = 0, b = 0;
    for (Colour c : colours) {
        r += static_cast<std::uint64_t>(Red(c));
        g += static_cast<std::uint64_t>(Green(c));
        b += static_cast<std::uint64_t>(Blue(c));
    }
    const std::uint64_t n = colours.size();
    return MakeColour(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

int HoldSliderPosition(int position)
{
    return std::clamp(position, kMixerSliderMin, kMixerSliderMax);
}

Colour SliderColour(const std::array<int, 3>& sliders)
{
    return MakeColour(sliders[0], sliders[1], sliders[2]);
}

std::optional<Colour> MoveMixerSlider(MixerState& state, MixerSide side, int channel, int position, bool refreshGuard)
{
    if (channel < 0 || channel > 2)
        return std::nullopt;
    std::array<int, 3>& sliders = side == MixerSide::Start ? state.startSliders : state.endSliders;
    const int held = HoldSliderPosition(position);
    // Compared after clamping, so a request for 300 on a slider at 255 is no move.
    if (sliders[static_cast<std::size_t>(channel)] == held)
        return std::nullopt;
    // Stored before the guard is looked at: a guarded position is kept and enters the colour at
    // that side's next unguarded move.
    sliders[static_cast<std::size_t>(channel)] = held;
    if (refreshGuard)
        return std::nullopt;
    const Colour c = SliderColour(sliders);
    (side == MixerSide::Start ? state.start : state.end) = c;
    state.mix = AverageColor({state.start, state.end});
    return c;
}

std::optional<Colour> SetMixerColour(MixerState& state, MixerSide side, Colour colour, bool refreshGuard)
{
    (side == MixerSide::Start ? state.start : state.end) = colour;
    state.mix = AverageColor({state.start, state.end});
    std::optional<Colour> current;
    const int channels[3] = {Red(colour), Green(colour), Blue(colour)};
    // Each counted move overwrites the side's colour with a partly updated one. From black to red
    // 0x1E, green 0x90, blue 0xFF the side passes through (1E,0,0) and (1E,90,0) before the last
    // move completes it.
    for (int ch = 0; ch < 3; ++ch)
        if (auto c = MoveMixerSlider(state, side, ch, channels[ch], refreshGuard))
            current = c;
    return current;
}

std::optional<Colour> LoadMixer(MixerState& state, const MixerSettings& stored, bool refreshGuard)
{
    state.start = stored.first;
    state.end = stored.second;
    state.text = stored.colorFont;
    std::optional<Colour> current;
    // Indexes 0 to 2 are the start side and 3 to 5 the end side; i = 4 is the end side's channel
    // 1, green.
    for (int i = 0; i < 6; ++i) {
        const MixerSide side = i < 3 ? MixerSide::Start : MixerSide::End;
        if (auto c = MoveMixerSlider(state, side, i % 3, stored.sliders[static_cast<std::size_t>(i)], refreshGuard))
            current = c;
    }
    return current;
}

MixerSettings SavedMixer(const MixerState& state)
{
    MixerSettings s;
    s.first = state.start;
    s.second = state.end;
    s.colorFont = state.text;
    for (std::size_t i = 0; i < 3; ++i) {
        s.sliders[i] = state.startSliders[i];
        s.sliders[i + 3] = state.endSliders[i];
    }
    return s;
}

}  // namespace tavlin
