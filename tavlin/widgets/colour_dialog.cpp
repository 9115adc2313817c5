// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/colour_dialog.h"

#include <QColor>

namespace tavlin {

bool TColorDialog::Execute(QWidget* parent)
{
    const auto chosen = dialogs_.chooseColour(parent, QColor(Red(Color), Green(Color), Blue(Color)));
    if (!chosen)
        return false;
    // Built from three channels alone, so whatever top byte Color held before is not carried over
    // by a confirm.
    Color = MakeColour(chosen->red(), chosen->green(), chosen->blue());
    return true;
}

}  // namespace tavlin
