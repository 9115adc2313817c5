// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The style of the main window's group boxes: the application's own, except
// that captions are bold (the group's font, which its controls inherit, stays as
// it is) and Fusion's group frame is drawn from its picture made once. Fusion itself
// loads that picture at every paint of a group (a file lookup, its modification
// time and a cache search each time), which is most of what a repaint under the
// colour group's sliders costs while the magnifier moves. The frame looks the
// same; other styles are left entirely to themselves.
//
// Set on the group boxes only (a widget's style does not reach its children).
// One instance shared by every group, owned by the application.

class QImage;
class QStyle;

namespace tavlin {

QStyle* GroupFrameStyle();

// The picture Fusion draws a group's frame from (its fusion_groupbox.png), made
// without reading it.
QImage FusionGroupFramePicture();

}  // namespace tavlin
