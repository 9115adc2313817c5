// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ruler window: an L-shaped, frameless window over the screen with a pixel
// scale along its top and its left edge. It is moved by dragging either scale (or a
// label on it) or with the arrow keys, lengthened and shortened by its two handles
// or with Page Up / Page Down / Home / End, and has a right-click menu that puts it
// at the screen's edges, stretches it over the screen, keeps it above other windows
// or closes it. Shown and hidden by the main window's ruler button, which reads and
// writes its bounds and its "Поверх всех" option through the settings store.
//
// The layout, the keys and the menu commands are in ruler_scale.h, the paint in
// ruler_paint.h; this form binds them to a window. Its controls and state are
// private; each control carries its name as its object name. Everything here is in Qt's
// window coordinates; the screen's device rectangle is converted once, where the
// scales and the menu commands need it.

#include "platform/services.h"
#include "ruler/ruler_scale.h"
#include "window/settings.h"

#include <QWidget>
#include <optional>

class QAction;
class QMenu;

namespace tavlin {

class TFormRuler : public QWidget {
    Q_OBJECT
public:
    // Created hidden. Its scales are laid out for the width the primary screen has
    // now and are never laid out again. Until the ruler is first switched on it
    // keeps the bounds the settings hold, so that a close writes back what it read.
    TFormRuler(platform::Services services, const tavlin::SettingsStore& store, QWidget* parent = nullptr);

    // Outer bounds and the check mark, as the settings file keeps them.
    tavlin::RulerSettings rulerSettings() const;
    // Stored bounds: raised to the size limit, a size beyond the desktop's cut to
    // it, and a place off every screen brought back with the top scale, which the
    // ruler is held by, on the nearest screen.
    void applySettings(const tavlin::RulerSettings& r);
    bool always() const;
    void setAlways(bool on);

    // Menu handlers.
    void Y1Click();
    void X1Click();
    void X0Y01Click();
    void N1Click();
    void N2Click();
    void N5Click();
    void N6Click();
    void N4Click();

    // True while either size handle is held down.
    bool sizeDragging() const { return SizeDragging; }

Q_SIGNALS:
    // The ruler's own close command (or the window manager's close): it has hidden
    // itself and written nothing.
    void closeCommand();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormShow();
    void FormKeyDown(QKeyEvent* e);
    void FormMouseDown(QMouseEvent* e);
    void UpdateRulerShape();
    // A menu command that places or sizes the ruler, on the primary screen.
    void place(tavlin::ruler::Command command);
    // The handles: a press starts the drag, each move puts the window's right
    // (bottom) edge under the pointer, at `cursor` on the desktop; the release ends it.
    void Panel1MouseDown();
    void Panel1MouseMove(QPoint cursor);
    void Panel1MouseUp();
    void PanelMouseDown();
    void PanelMouseMove(QPoint cursor);
    void PanelMouseUp();
    // A press on the body: where the pointer and the window were, and whether the
    // window manager declined the move (the ruler then follows the pointer itself).
    struct Drag {
        QPoint pointer;
        QPoint window;
        bool manual;
    };

    // The right-click menu "PopupMenu1", in order (N7 and N3 are separators); the
    // menu and its items carry their names as object names.
    QMenu* PopupMenu1;
    QAction* Y1;  // "В ноль по вертикали"
    QAction* X1;  // "В ноль по горизонтали"
    QAction* X0Y01;  // "В ноль"
    QAction* N1;  // "В ширину экрана"
    QAction* N2;  // "В высоту экрана"
    QAction* N5;  // "Во весь экран"
    QAction* N7;
    QAction* N6;  // "Поверх всех", checkable
    QAction* N3;
    QAction* N4;  // "Закрыть"

    bool SizeDragging = false;

    platform::Services services_;
    int screenWidth_;  // the width the scales are laid out for
    QWidget* Panel1;  // the width handle, at the right end of the top scale
    QWidget* Panel;  // the height handle, at the bottom end of the left scale
    std::optional<Drag> moving_;
    // Where the ruler was put while hidden, until its window is on the screen.
    std::optional<QPoint> placed_;
    void settlePlace();
};

}  // namespace tavlin
