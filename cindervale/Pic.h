#pragma once
// The screen picker: a borderless window over the whole primary screen showing a
// frozen image of it, unscaled at 0, 0. Two labels in the top-left corner show the
// code and colour under the pointer and jump out of its way; a click hands the code
// to the main window and shows it again.

#include "picker_state.h"
#include "platform/services.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace cindervale {

class nada;

class Pic : public QWidget {
    Q_OBJECT
public:
    Pic(nada& main, platform::Services services);

    QLabel* HTM;
    QLabel* HTMC;
    PickerLabels labels;

    // The frozen screen (device pixels), shown until the picker is clicked.
    void setPicture(QImage image);
    const QImage& picture() const { return picture_; }

    // Pointer at X, Y twips of the screen's device pixels.
    void Form_MouseMove(int xTwips, int yTwips);
    void HTM_MouseMove();
    void HTMC_MouseMove();
    void Form_Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void placeLabels();
    void labelMove();
    QPoint devicePixel(QPointF logical) const;

    nada& main_;
    platform::Services services_;
    QImage picture_;
    bool pressed_ = false;
};

} // namespace cindervale
