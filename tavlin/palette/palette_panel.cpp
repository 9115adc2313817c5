// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palette_panel.h"

#include "palette/palette_pictures.h"
#include "pick/screen_pick.h"
#include "widgets/installed_font.h"
#include "widgets/shape_outline.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace tavlin {

namespace {

// `l` placed where the palette's pictures stand.
QLabel* picture(QLabel* l)
{
    l->setGeometry(4, 44, kPaletteSide, kPaletteSide);
    l->setCursor(Qt::CrossCursor);
    return l;
}

// The extra picture, drawn by its rule at each paint a few rows at a time, not
// kept as a 144 kB pixmap: its rows cost a few dozen integer steps a pixel.
class ExtraPictureLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        constexpr int kBand = 16;
        const QRect area = e->rect() & QRect(0, 0, kPaletteSide, kPaletteSide);
        if (area.isEmpty())
            return;
        QImage band(kPaletteSide, kBand, QImage::Format_RGB32);
        QPainter p(this);
        for (int top = area.top(); top <= area.bottom(); top += kBand) {
            const int rows = std::min(kBand, area.bottom() + 1 - top);
            for (int y = 0; y < rows; ++y)
                ExtraPictureRow(top + y, reinterpret_cast<QRgb*>(band.scanLine(y)));
            p.drawImage(QPoint(area.left(), top), band, QRect(area.left(), 0, area.width(), rows));
        }
    }
};

}  // namespace

PalettePanel::PalettePanel(QWidget* form, platform::Services& services, std::function<void(tavlin::Colour)> pick)
    : QGroupBox(QStringLiteral("Палитра"), form), services_(services), pick_(std::move(pick))
{
    setObjectName(QStringLiteral("GroupBox2"));
    setGeometry(210, 3, 198, 240);

    // Everything the group shows in words is bold: its caption and its list. Its
    // list takes the font from the group as it is made, so it is set here first
    // (a font set on a combo box makes it build its drop-down list at once).
    QFont f(PaintFamily(QStringLiteral("Verdana")));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setGeometry(4, 16, 190, 21);
    QPalette pal = ComboBox2->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    ComboBox2->setPalette(pal);
    ComboBox2->addItems({QStringLiteral("Дополнительная палитра"), QStringLiteral("Основная палитра"),
                         QStringLiteral("WebSafe (216)")});
    ComboBox2->setCurrentIndex(0);
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });

    // Stacked bottom to top as created; all visible until the start-up shows the first.
    // The start shows the extra picture over the web-safe one and hides the main one:
    // those two are drawn when first chosen, not at start-up.
    Image2 = picture(new QLabel(this));
    Image7 = picture(new ExtraPictureLabel(this));
    Image6 = picture(new QLabel(this));
    Shape8 = new ShapeOutline(this, QRect(4, 44, kPaletteSide, kPaletteSide), true);
    Shape8->setCursor(Qt::CrossCursor);
    const std::pair<QObject*, const char*> named[] = {
        {ComboBox2, "ComboBox2"}, {Image2, "Image2"}, {Image7, "Image7"}, {Image6, "Image6"}, {Shape8, "Shape8"}};
    for (const auto& [object, name] : named)
        object->setObjectName(QLatin1String(name));
    for (QWidget* w : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(Image7), static_cast<QWidget*>(Image6),
                       static_cast<QWidget*>(Shape8)})
        w->installEventFilter(this);
}

int PalettePanel::itemIndex() const
{
    return ComboBox2->currentIndex();
}

void PalettePanel::showFirstPalette()
{
    Image7->setVisible(true);
    Image6->setVisible(false);
}

void PalettePanel::ComboBox2Change()
{
    switch (ComboBox2->currentIndex()) {
    case 0:
        Image7->setVisible(true);
        Image6->setVisible(false);
        Image2->setVisible(false);
        break;
    case 1:
        if (Image6->pixmap().isNull())
            Image6->setPixmap(QPixmap::fromImage(MainPicture()));
        Image6->setVisible(true);
        Image7->setVisible(false);
        Image2->setVisible(false);
        break;
    case 2:
        if (Image2->pixmap().isNull())
            Image2->setPixmap(QPixmap::fromImage(WebSafePicture()));
        Image2->setVisible(true);
        Image6->setVisible(false);
        Image7->setVisible(false);
        break;
    default: break;
    }
}

void PalettePanel::Image6MouseUp(const QMouseEvent* release)
{
    if (const std::optional<Colour> c = PickReleasePixel(services_, this, release); c && pick_)
        pick_(*c);
}

bool PalettePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        Image6MouseUp(static_cast<QMouseEvent*>(event));
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace tavlin
