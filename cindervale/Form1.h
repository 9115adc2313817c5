#pragma once
// The grid window: the 216 non-dithering colours as small bordered swatches. A
// hover shows the swatch's code in lblHTML; a click hands that code to the main
// window's code box. Closing it by its close box destroys it.

#include <QLabel>
#include <QWidget>
#include <vector>

namespace cindervale {

class nada;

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
    explicit Form1(nada& main);

    std::vector<GridSwatchLabel*> LabelRGB;  // LabelRGB[i] is swatch i + 1
    QLabel* lblHTML;

    void LabelRGB_MouseMove(int index);
    void LabelRGB_Click(int index);
    void Form_MouseMove();
    void Form_Unload();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    nada& main_;
};

} // namespace cindervale
