// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system colour dialog shared by the palette, gradient and mixer buttons. It
// opens with the colour last confirmed in it (black at first), never with the
// current colour; a cancel leaves its colour as it was.

#include "colour/colour.h"
#include "platform/dialogs.h"

class QWidget;

namespace tavlin {

class TColorDialog {
public:
    explicit TColorDialog(platform::IDialogs& dialogs) : dialogs_(dialogs) {}
    tavlin::Colour Color = 0;
    // True when the user confirmed a colour, which is then in Color.
    bool Execute(QWidget* parent);

private:
    platform::IDialogs& dialogs_;
};

}  // namespace tavlin
