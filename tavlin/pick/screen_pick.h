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

namespace tavlin {

Colour PickScreenPixel(const platform::Services& services);

}  // namespace tavlin
