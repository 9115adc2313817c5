// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen pick every Tavlin picker ends with (the magnifier's and the
// eyedropper's drags, a release after a press on a palette picture or on the
// gradient strip): the colour of the screen pixel under the pointer's hot spot
// at this moment, wherever on the desktop the pointer is.
//
// The pointer is read in the screen's device pixels, so the pixel is exact on
// every monitor and at every scaling of the user interface (fractional ones
// included), never a neighbour or a blend; a mouse event's own position, in
// Qt's logical pixels, cannot tell the device pixels of one logical pixel apart.
// A point on no monitor, or a read that fails, gives black.

#include "colour/colour.h"
#include "platform/services.h"

#include <QString>
#include <optional>

class QMouseEvent;
class QWidget;

namespace tavlin {

Colour PickScreenPixel(const platform::Services& services);

// The pick of a release (on a palette picture, on the gradient strip): the
// pixel under the pointer wherever it is. Where the screen is read live it is
// PickScreenPixel. Elsewhere (Wayland) the program's own window under the
// pointer is read by rendering it, which shows what the user sees there (the
// picture's pixel, a frame line); off the program's windows, a snapshot of the
// screen is read where the screen gives them, and where it gives nothing the
// window of `from` says so (ScreenUnreadableText) and nothing is picked.
// `release`, where given, is the release's event: off the live screen its
// place in its window (fractions of a logical pixel kept, as Qt keeps them
// there and not in the global position) tells the device pixel, which the
// pointer service reads there in whole logical pixels only.
std::optional<Colour> PickReleasePixel(const platform::Services& services, QWidget* from,
                                       const QMouseEvent* release = nullptr);

// The device pixel `device` of one of the program's own visible windows, read
// by rendering the window (`first`'s window where it lies there: a release
// comes to the window its press was on); nothing where no window of the
// program's lies there.
std::optional<Colour> OwnWindowPixel(platform::IScreen& screen, QPoint device, QWidget* first = nullptr);

// What a picking button says where the desktop lets no program read the
// screen, and saying it in a message box over `from`'s window.
QString ScreenUnreadableText();
void SayScreenUnreadable(const platform::Services& services, QWidget* from);

}  // namespace tavlin
