// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMImage: the image control that also tells when the mouse pointer enters and
// leaves it. Used for the mini window's picture buttons and the picker's
// snapshot.

#include "controls.h"

namespace dovetint {

class TMImage : public Image {
    Q_OBJECT
public:
    using Image::Image;

Q_SIGNALS:
    void mouseEnter(TMImage* sender);
    void mouseLeave(TMImage* sender);

protected:
    // Called when the pointer has entered or left the control; each raises its
    // signal. Overridable.
    virtual void MouseEnter();
    virtual void MouseLeave();

    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

}  // namespace dovetint
