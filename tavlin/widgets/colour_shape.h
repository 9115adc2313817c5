// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle shape (TShape) painted with a black 1-pixel pen and a solid brush of
// one colour, as the gradient's and the mixer's colour swatches are. It takes the
// press, so the release of that press comes back to it wherever the pointer is.

#include "colour/colour.h"

#include <QWidget>

namespace tavlin {

class ColourShape : public QWidget {
public:
    ColourShape(QWidget* parent, const QRect& geometry);

    // The brush colour: the whole value is kept, its low three bytes are painted.
    tavlin::Colour brushColour() const { return colour_; }
    void setBrushColour(tavlin::Colour c);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    tavlin::Colour colour_ = 0x00FFFFFF;  // a new shape's brush is white
};

}  // namespace tavlin
