// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The magnifier's view Image1: shows a picture at its natural size; nothing (the
// window's background) until it has one.

#include <QImage>
#include <QWidget>

namespace tavlin {

class MagnifierView : public QWidget {
    Q_OBJECT
public:
    MagnifierView(QWidget* parent, const QRect& geometry);
    // The picture shown; the view keeps the pointer, not a copy.
    void setPicture(const QImage* picture);
    const QImage* picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QImage* picture_ = nullptr;
};

}  // namespace tavlin
