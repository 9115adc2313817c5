#pragma once
// Who made Tavlin and where to reach them, as the about box shows it.

namespace tavlin::about {

inline constexpr char kCredit[] = "Tavlin developers";
inline constexpr char kMail[] = "tavlin@example.org";
inline constexpr char kWeb[] = "https://example.org/tavlin/";
// The web address as the about box shows it.
inline constexpr char kWebShown[] = "example.org/tavlin";

} // namespace tavlin::about
