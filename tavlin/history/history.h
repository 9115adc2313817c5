// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlin's colour history: up to 1001 entries, each a colour and its text, in the
// order the user added or the file listed them. Window-free; the form mirrors it
// in ComboBox1, item i being entry i: every command below says whether it changed
// the entries, so the form appends, removes or clears the matching item.
//
// An entry's text is its label and its saved form: "#RRGGBB" in upper case for an
// entry the user added, the text as it stood in tavlin.txt for a loaded one (any
// bytes, kept unchanged). The colour is what its swatch shows.

#include "colour/colour.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlin {

class History {
public:
    static constexpr int kCapacity = 1001;  // entries the history holds
    static constexpr int kMenuCapacity = 101;  // entries the swatch menu's item adds up to

    // HistoryCount: 0..1001.
    int HistoryCount() const { return static_cast<int>(colors_.size()); }
    // HistoryColors[i] and HistoryTexts[i] for 0 <= i < HistoryCount(); an index
    // outside that range gives 0 and an empty text.
    Colour HistoryColors(int i) const;
    const std::string& HistoryTexts(int i) const;
    // Every text in entry order: the items of ComboBox1.
    const std::vector<std::string>& texts() const { return texts_; }

    // The tool bar's add (ToolButton20Click): appends (color, text) unless the
    // history holds 1001 entries. True when it appended.
    bool add(Colour color, std::string text);
    // The swatch menu's add (Addtohistory1Click): the same while the history holds
    // at most 100 entries, so this one fills it up to 101 only.
    bool addFromMenu(Colour color, std::string text);
    // ToolButton18Click: removes entry `index`, the later entries moving up by one.
    // False, and nothing changes, when `index` is not an entry (-1: none selected).
    bool remove(int index);
    // ToolButton30Click after the user said yes: no entries.
    void clear();

    bool operator==(const History&) const = default;

private:
    std::vector<Colour> colors_;
    std::vector<std::string> texts_;
};

// The selection of ComboBox1 (-1 for none) after a command, given the selection
// before it and the number of entries after it. Up and down move only the
// selection: the current colour stays.
// Up (ToolButton14Click): the entry before; unchanged on the first entry or with
// none selected.
int SelectionUp(int selected);
// Down (ToolButton16Click): the entry after; the first one when none is selected;
// none after the last one.
int SelectionDown(int selected, int count);
// After removing entry `removed`: the entry that took its place, or the new last
// entry when the last one went; none when the history is now empty.
int SelectionAfterRemove(int removed, int count);

// Text to colour, used when a file entry is loaded and when an entry is picked:
// every "#" is removed, giving u; "$00" followed by characters 5-6, 3-4 and 1-2 of
// u (a range past the end of u gives nothing) is read as a hexadecimal integer.
// So "#1E90FF" gives 0x00FF901E (red 0x1E, green 0x90, blue 0xFF), lower-case
// digits read the same, characters after u's sixth are ignored, and a short u
// gives fewer digits ("#1E9" reads "$0091E"). Empty when a digit taken is not a
// hexadecimal digit.
std::optional<Colour> TextToColour(std::string_view text);
// The integer text that TextToColour reads: "#FFF;" gives "$00F;FF". The form's
// conversion message names it.
std::string ColourIntegerText(std::string_view text);

// An entry text as a list item or a message shows it: read as UTF-8, a byte that
// is not part of a UTF-8 character showing as U+FFFD. Only for display: the entry
// keeps its bytes, and picking or saving uses them.
QString DisplayText(const std::string& text);

}  // namespace tavlin
