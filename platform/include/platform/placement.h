#pragma once
// Window placement: staying above other windows, moving by a caption of our own.

#include <QRect>

class QWidget;
class QMouseEvent;

namespace platform {

class IPlacement {
public:
    virtual ~IPlacement() = default;
    enum class Show { Yes, No };
    // Keeps `w` above normal windows or lets it go back among them. With Show::Yes
    // it also shows the window (SetWindowPos(HWND_TOPMOST / HWND_NOTOPMOST,
    // SWP_SHOWWINDOW)); with Show::No a hidden window stays hidden and a visible one
    // visible (SWP_NOMOVE | SWP_NOSIZE alone).
    virtual void setStayOnTop(QWidget* w, bool onTop, Show show) = 0;
    void setStayOnTop(QWidget* w, bool onTop) { setStayOnTop(w, onTop, Show::Yes); }
    virtual bool stayOnTop(const QWidget* w) const = 0;
    // The work area of the screen `w` is on (the desktop without panels).
    virtual QRect workArea(const QWidget* w) const = 0;
    // Starts moving `w` with the mouse from a press on a caption of its own. Returns
    // false where the window system cannot do it; the caller then moves the window
    // itself from the mouse moves.
    virtual bool startSystemMove(QWidget* w) = 0;
};

} // namespace platform
