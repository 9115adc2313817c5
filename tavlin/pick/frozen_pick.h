// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The magnifier's and the eyedropper's pick where the screen is read in
// snapshots only (Wayland), or not at all.
//
// There no program reads the screen live or keeps the pointer outside its own
// windows, so the buttons' press, drag and release give way to clicks: a click
// on either button freezes the desktop (platform::FrozenDesktop, over every
// monitor, the main window kept in sight over it). The colour then follows the
// pointer over the frozen image, and the magnifier's view shows the frozen
// image round the pointer's device pixel at its zoom, as it shows the live
// screen on X11; a click takes the colour (the last one picked, as a release
// does on X11), Escape gives up and brings back the colour and the view held
// before. The
// arrow keys (Shift: ten) move a cross-hair drawn over the frozen image by one
// device pixel, and the colour and the view follow it; the next pointer move
// brings the pick back under the pointer.
//
// Where the screen cannot be read at all, a click on either button says so in
// a message box and picks nothing.

#include "colour/colour.h"
#include "platform/frozen_desktop_view.h"
#include "platform/services.h"

#include <QImage>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QToolButton;
class QWidget;

namespace tavlin {

class Magnifier;

class FrozenPick : public QObject {
    Q_OBJECT
public:
    enum class Tool { Magnifier, Eyedropper };

    // Clicks on `zoomButton` (ToolButton1) and `pickButton` (ToolButton21), on
    // `form`, start the picks; `pick` takes each colour.
    FrozenPick(Magnifier& magnifier, QWidget* form, platform::Services services, QToolButton* zoomButton,
               QToolButton* pickButton, std::function<void(Colour)> pick);
    ~FrozenPick() override;

    // Where the colour held before a pick is read, for Escape to bring it back.
    void setCurrentColour(std::function<Colour()> current) { current_ = std::move(current); }

    // A click on a button: freezes the desktop, or says the screen cannot be read.
    void start(Tool tool);
    // Escape: closes the frozen desktop and brings back the colour and the
    // magnifier's view held before.
    void cancel();

    bool isOpen() const { return tool_.has_value(); }
    std::optional<Tool> tool() const { return tool_; }
    // The frozen desktop while a pick is open; nullptr before the first.
    const platform::FrozenDesktop* desktop() const { return desktop_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QPoint device, std::uint32_t colour);
    void take(std::uint32_t colour);
    void closed();
    void showSquare(QPoint device);

    Magnifier& magnifier_;
    QWidget* form_;
    platform::Services services_;
    std::function<void(Colour)> pick_;
    std::function<Colour()> current_;
    std::unique_ptr<QWidget> first_;  // the frozen window over the primary monitor
    std::unique_ptr<platform::FrozenDesktop> desktop_;
    std::optional<Tool> tool_;  // while open
    std::optional<Colour> before_;  // the colour held when the pick opened
    bool changed_ = false;  // whether the pick has changed the colour since
    std::optional<QImage> viewBefore_;  // the magnifier's square on show when it opened
    QImage square_;  // the frozen square round the pick, reused
};

}  // namespace tavlin
