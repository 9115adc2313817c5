// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shape drawn with a mask pen (TShape with pmMask): a 1-pixel black outline,
// the interior left transparent. The magnifier's frame and marker and the palette
// panel's frame are such shapes.

#include <QWidget>

namespace tavlin {

class ShapeOutline : public QWidget {
public:
    // Lets mouse events through to what lies beneath unless `takesMouse`.
    ShapeOutline(QWidget* parent, const QRect& geometry, bool takesMouse = false);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace tavlin
