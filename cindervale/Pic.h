#pragma once
// The screen picker: a borderless window over the whole primary screen showing a
// frozen image of it, one image pixel to one device pixel from 0, 0. Two labels in
// the top-left corner show the code and colour under the pointer and jump out of
// its way. It speaks through its signals; the main window connects them.

#include "picker_state.h"
#include "platform/services.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace cindervale {

class Pic : public QWidget {
    Q_OBJECT
public:
    // The labels are named "HTM" (the code) and "HTMC" (the colour).
    explicit Pic(platform::Services services);

    // The frozen primary screen (device pixels), shown until the picker is clicked.
    void setPicture(QImage image);
    const QImage& picture() const { return picture_; }

    // Handlers. The pointer at `position`, the picker's own (logical) coordinates.
    void Form_MouseMove(QPointF position);
    void HTM_MouseMove();
    void HTMC_MouseMove();
    void Form_Click();

Q_SIGNALS:
    // A pointer move read `code` off the frozen screen.
    void codeShown(const QString& code);
    // The picker was clicked: it has let its picture go and hidden itself.
    void picked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void placeLabels();
    void labelMove();

    platform::Services services_;
    QLabel* HTM;
    QLabel* HTMC;
    PickerLabels labels;
    QImage picture_;
    bool pressed_ = false;
};

} // namespace cindervale
