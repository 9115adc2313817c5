// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's simple controls: shapes, images and panels placed by fixed
// coordinates, each reporting its mouse events to the form.
//
// A press, the moves and the release of a drag reach the pressed control wherever
// the pointer goes (Qt's implicit grab). `click` comes on the release of the left
// button over the control after a press on it; a double click sends `dblClick`
// instead of its second press, and then no `click`. A disabled control lets the
// mouse through to what lies beneath it.
//
// The pointer's entering and leaving (enterEvent, leaveEvent) are told as it
// crosses the control's edge, a button held or not: Qt holds them back until
// the release while a button is down, so a control takes them from its moves
// then and drops Qt's late ones.

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace dovetint {

class Control : public QWidget {
    Q_OBJECT
public:
    Control(QWidget* parent, const QRect& geometry);

    // A control that takes no part in the mouse: the events go to what lies beneath.
    void disable();

Q_SIGNALS:
    void mouseDown(QMouseEvent* e);
    void mouseMove(QMouseEvent* e);
    void mouseUp(QMouseEvent* e);
    void click();
    void dblClick();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool clicked_ = false;
    bool underPointer_ = false;  // as last told by an enter or leave notice
};

// A rectangle with a one-pixel pen (or none) round a solid fill. Colours are
// 0x00BBGGRR.
class Shape : public Control {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QRect& geometry, std::uint32_t fill = 0xFFFFFF, bool pen = true);

    std::uint32_t fill() const { return fill_; }
    void setFill(std::uint32_t colour);
    bool hasPen() const { return pen_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::uint32_t fill_;
    bool pen_;
};

// A picture drawn unscaled at the control's top-left corner; parts with alpha
// show what lies beneath. A picture whose device pixel ratio is set (a screen
// snapshot on a scaled screen) is drawn one image pixel to one device pixel.
class Image : public Control {
    Q_OBJECT
public:
    Image(QWidget* parent, const QRect& geometry, QImage picture = {});

    const QImage& picture() const { return *shown_; }
    void setPicture(QImage picture);
    // Shows a picture owned elsewhere and rewritten in place (it must outlive the
    // control or be replaced first); pictureChanged() shows what it holds now.
    void showPicture(const QImage* picture);
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage own_;
    const QImage* shown_ = &own_;
    QImage display_;  // a 24-bit picture as the screen's 32-bit pixels, painted without conversion
    bool displayStale_ = false;  // display_ is made again at the next paint
};

// A 24-bit picture (Format_BGR888) into `out`, Format_RGB32 of the same size (reused
// when it is so already).
void ToDisplay(const QImage& bgr888, QImage& out);

// A panel with a one-pixel black border and a solid colour. Its controls go on
// client(), which starts inside the border and clips them to it.
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QRect& geometry, std::uint32_t colour);

    QWidget* client() const { return client_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QWidget* client_;
    std::uint32_t colour_;
};

// 0x00BBGGRR as a QColor.
QColor ToQColor(std::uint32_t colour);

}  // namespace dovetint
