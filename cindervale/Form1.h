// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid window: the 216 non-dithering colours as small bordered swatches. A
// hover shows the swatch's code in lblHTML; a click hands that code over. It is a
// tool window without a minimise box; closing it by its close box destroys it.
//
// It speaks through its signals; the main window connects them.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace cindervale {

// One swatch of the grid: a label with a single-line border and a fixed colour.
class GridSwatchLabel : public QLabel {
    Q_OBJECT
public:
    GridSwatchLabel(int index, std::uint32_t colour, QWidget* parent);
    int index() const { return index_; }
    std::uint32_t colour() const { return colour_; }

Q_SIGNALS:
    void moved(int index);
    void clicked(int index);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int index_;
    std::uint32_t colour_;
    bool pressed_ = false;
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    // The swatch controls are named "LabelRGB(1)" ... "LabelRGB(216)", the code
    // label "lblHTML".
    Form1();

    // Empties the code label (the pointer left the swatches).
    void clearCode();

    // Handlers; `index` is the swatch's, 1..216.
    void LabelRGB_MouseMove(int index);
    void LabelRGB_Click(int index);
    void Form_MouseMove();
    void Form_Unload();

Q_SIGNALS:
    // A hover showed `code` in the code label.
    void codeShown(const QString& code);
    // A swatch was clicked: `code` is what the code label shows.
    void codeChosen(const QString& code);
    // The window was closed by its close box.
    void closed();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    std::vector<GridSwatchLabel*> LabelRGB;  // LabelRGB[i] is swatch i + 1
    QLabel* lblHTML;
};

}  // namespace cindervale
