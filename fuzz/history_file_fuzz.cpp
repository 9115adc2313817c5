// SPDX-License-Identifier: GPL-3.0-or-later
// Tavlin's history file tavlin.txt read from any bytes.
//
// Properties: at most 1001 entries; each text is at most seven bytes of the file
// and its colour is the colour its text gives (a plain colour); a skipped entry is
// reported; writing what was read and reading it again gives the same history
// (read, write, read is stable), and so does writing that again.

#include "fuzz_support.h"

#include "history/history_file.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::check;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tavlin::HistoryLoad load = tavlin::ReadHistoryText(bytes);
    const tavlin::History& h = load.history;

    check(h.HistoryCount() >= 0 && h.HistoryCount() <= tavlin::History::kCapacity, "history beyond 1001 entries");
    check(!load.accessError, "reading bytes reported a file error");
    check(load.badInteger.has_value() == (load.skipped > 0), "skipped entries and their message disagree");
    check(static_cast<int>(h.texts().size()) == h.HistoryCount(), "texts and colours differ in number");
    for (int i = 0; i < h.HistoryCount(); ++i) {
        const std::string& text = h.HistoryTexts(i);
        check(!text.empty() && text.size() <= 7, "entry text longer than seven bytes", text);
        check(bytes.find(text) != std::string_view::npos, "entry text not taken from the file", text);
        check(text.find('\n') == std::string::npos, "entry text holds a line end", text);
        const auto colour = tavlin::TextToColour(text);
        check(colour.has_value() && *colour == h.HistoryColors(i), "entry colour is not its text's colour", text);
        check(h.HistoryColors(i) <= 0x00FFFFFFu, "entry colour is not a plain colour", text);
    }

    const std::string written = tavlin::WriteHistoryText(h);
    const tavlin::HistoryLoad again = tavlin::ReadHistoryText(written);
    check(again.history == h, "read, write, read gives another history", written);
    check(again.skipped == 0, "the written form holds entries that are not colours", written);
    check(tavlin::WriteHistoryText(again.history) == written, "writing the history read back differs", written);
    return 0;
}
