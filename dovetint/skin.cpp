// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace dovetint::skin {

namespace {

// Paints the dialogs' bars, buttons, handles and shadow in code and supplies the fonts for their
// captions. A picture function starts from a filled image or from a piece cut out of another
// picture, draws on it with its own painter, and returns it by value at a fixed pixel size.
// Pictures with rounded corners that are opaque carry the background they stand on, so a change to
// a bar or its place also affects the buttons painted over it. The functions share only colour
// constants and Qt's table of font substitutions.
const QColor kBarTop(0x5B, 0x82, 0xBE);
const QColor kBarBottom(0x2F, 0x4F, 0x86);
const QColor kBarEdge(0x22, 0x3A, 0x64);
const QColor kSelectorGrey(0xB1, 0xB1, 0xB1);

// The fill is needed because a new QImage has undefined pixels. Opaque pictures start white,
// transparent ones with alpha 0 in premultiplied form.
QImage blank(int w, int h, bool transparent)
{
    QImage img(w, h, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(transparent ? Qt::transparent : Qt::white);
    return img;
}

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    // QRectF's bottom is the true lower edge (top + height), so the second colour is reached
    // exactly at the end of the filled area.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Leaves the painter with no pen and with this brush, so a caller that goes on drawing must set
// both again. Whether the edges are smooth depends on the render hint the caller has set.
void triangle(QPainter& p, const QPolygonF& points, const QColor& fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(points);
}

// `family`, or the first of `stand_ins` that is installed in its place. A font
// names a family the database holds wherever one of them is there: one it
// lacks makes each new size and weight ask fontconfig for its sorted fallbacks,
// a walk over every installed face (some 2,600 on a desktop), to end on the
// same stand-in. Where none is installed, the family with the stand-ins as
// its substitutes, as before.
QString installedFamily(const QString& family, const QStringList& stand_ins)
{
    // The installed families listed once: QFontDatabase::hasFamily lists them
    // all again at each call, after asking fontconfig for the name's
    // substitutes.
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : QStringList{family} + stand_ins) {
        if (installed.contains(name, Qt::CaseInsensitive))
            return name;
    }
    QFont::insertSubstitutions(family, stand_ins);
    return family;
}

}  // namespace

QFont SansSerif(int pixels, bool bold)
{
    static const QString family = installedFamily(QStringLiteral("MS Sans Serif"),
                                                  {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont Arial(int pixels)
{
    static const QString family =
        installedFamily(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

QImage Title(const QString& caption)
{
    QImage img = blank(465, 30, false);
    QPainter p(&img);
    verticalGradient(p, QRectF(0, 0, 465, 30), kBarTop, kBarBottom);
    // A lighter line along the top, a dark one along the bottom.
    p.setPen(QColor(0x8C, 0xAB, 0xDA));
    p.drawLine(0, 0, 464, 0);
    p.setPen(kBarEdge);
    p.drawLine(0, 29, 464, 29);

    // The program's mark: four swatches in a rounded square.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor marks[] = {QColor(0xE8, 0x4A, 0x3C), QColor(0xF2, 0xC1, 0x2E), QColor(0x3C, 0xB3, 0x71),
                            QColor(0x3C, 0x8D, 0xE8)};
    QPainterPath clip;
    clip.addRoundedRect(QRectF(8, 7, 16, 16), 3, 3);
    p.save();
    // The clip rounds the outer corners of the four square swatches. It lies between save and
    // restore, as it would otherwise cut off the caption drawn later.
    p.setClipPath(clip);
    // i % 2 picks the column and i / 2 the row: i = 3 gives the swatch at (16, 15).
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(8 + (i % 2) * 8, 7 + (i / 2) * 8, 8, 8), marks[i]);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    // With a pen one pixel wide, the half-pixel offset puts the outline on whole pixels, columns 8
    // to 23, instead of smearing it over two.
    p.drawRoundedRect(QRectF(8.5, 7.5, 15, 15), 3, 3);

    p.setRenderHint(QPainter::Antialiasing, false);
    QFont f = SansSerif(13, true);
    p.setFont(f);
    // Starts right of the mark, which ends at column 23, and stops at 431, short of the close
    // button at 446.
    const QRect text(32, 0, 400, 30);
    p.setPen(QColor(0, 0, 0, 90));
    // The dark copy goes first, one pixel down and right, so that the white caption covers all but
    // its shadow.
    p.drawText(text.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, caption);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, caption);
    return img;
}

// The background is cut from a title drawn without a caption, so the bar's gradient shows in the
// corners outside the rounded face. If the button moves in the layout, the cut has to move with
// it: client (447, 2) less the title's (1, 1) gives (446, 1).
QImage CloseButton()
{
    // On the bar where it stands, at (446, 1) of the title.
    QImage img = Title(QString()).copy(446, 1, 18, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 18);
    face.setColorAt(0, QColor(0xE8, 0x6F, 0x5E));
    face.setColorAt(1, QColor(0xC0, 0x39, 0x2B));
    p.setPen(QPen(QColor(0x7A, 0x1E, 0x14), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 3.5, 3.5);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Both strokes run from 5.5 to 12.5, which centres the cross on 9, the middle of the 18-pixel
    // face.
    p.drawLine(QPointF(5.5, 5.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 5.5), QPointF(5.5, 12.5));
    return img;
}

// Painted at the full width of the bar, because OkPicture also takes the strip beneath its button
// from here.
QImage Bottom()
{
    QImage img = blank(465, 19, false);
    QPainter p(&img);
    verticalGradient(p, QRectF(0, 0, 465, 19), QColor(0xE4, 0xE9, 0xF1), QColor(0xC3, 0xCD, 0xDC));
    p.setPen(QColor(0xA7, 0xB4, 0xC8));
    p.drawLine(0, 0, 464, 0);
    return img;
}

QImage OkPicture()
{
    // Stands on the white client area and reaches down over the bottom bar (from
    // row 29): the background is painted to match both.
    QImage img = blank(76, 40, false);
    QPainter p(&img);
    // The offsets come from the layout: the picture stands at (6, 380) and the bar at (1, 409), so
    // the bar begins at row 409 - 380 = 29 and is read from column 6 - 1 = 5. The 11 rows are what
    // is left of the 40.
    p.drawImage(0, 29, Bottom(), 5, 0, 76, 11);

    p.setRenderHint(QPainter::Antialiasing);
    const QRectF button(1.5, 3.5, 72, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is drawn before the face, which then hides all of it but the part sticking out
    // below and to the right.
    p.drawRoundedRect(button.translated(1, 1.5), 6, 6);
    QLinearGradient face(button.topLeft(), button.bottomLeft());
    face.setColorAt(0, kBarTop);
    face.setColorAt(1, kBarBottom);
    p.setPen(QPen(kBarEdge, 1));
    p.setBrush(face);
    p.drawRoundedRect(button, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    // A faint light line one pixel inside the edge; its radius is one smaller, so the two curves
    // stay parallel.
    p.drawRoundedRect(button.adjusted(1, 1, -1, -1), 5, 5);

    // A check mark and the word.
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(14, 19.5);
    tick.lineTo(19, 24.5);
    tick.lineTo(28, 13.5);
    p.drawPath(tick);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(SansSerif(15, true));
    p.setPen(Qt::white);
    p.drawText(QRect(32, 3, 36, 32), Qt::AlignCenter, QStringLiteral("OK"));
    return img;
}

QImage Arrow(Direction d)
{
    QImage img = blank(15, 15, false);
    QPainter p(&img);
    // The grey shows only in the corners outside the rounded face, since the picture has no
    // transparency.
    p.fillRect(img.rect(), kSelectorGrey);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 15);
    face.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    face.setColorAt(1, QColor(0xD4, 0xD4, 0xD4));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 2.5, 2.5);
    QPolygonF t;
    switch (d) {
    // Each triangle has a base of 8 and a depth of 5, and sits half a pixel off the centre 7.5
    // towards its tip: Up spans rows 4.5 to 9.5, Down 5.5 to 10.5.
    case Direction::Up: t << QPointF(3.5, 9.5) << QPointF(11.5, 9.5) << QPointF(7.5, 4.5); break;
    case Direction::Down: t << QPointF(3.5, 5.5) << QPointF(11.5, 5.5) << QPointF(7.5, 10.5); break;
    case Direction::Left: t << QPointF(9.5, 3.5) << QPointF(9.5, 11.5) << QPointF(4.5, 7.5); break;
    case Direction::Right: t << QPointF(5.5, 3.5) << QPointF(5.5, 11.5) << QPointF(10.5, 7.5); break;
    }
    triangle(p, t, QColor(0x30, 0x30, 0x30));
    return img;
}

// A triangle with its tip to the right. Black inside a white outline, it stands out on light and
// dark colours alike.
QImage HuePoint()
{
    QImage img = blank(9, 9, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF() << QPointF(0.5, 0.5) << QPointF(8, 4.5) << QPointF(0.5, 8.5));
    return img;
}

// A right-angled triangle filling the upper left half, with its square corner at the top left.
QImage ColorPoint()
{
    QImage img = blank(9, 9, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF() << QPointF(0.5, 0.5) << QPointF(8.5, 0.5) << QPointF(0.5, 8.5));
    return img;
}

QImage LigHandle()
{
    QImage img = blank(15, 6, false);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0x9A, 0x9A, 0x9A));
    p.setPen(QColor(0x6E, 0x6E, 0x6E));
    // An outline from drawRect covers one pixel more than the size given, so 14 x 5 frames the
    // whole 15 x 6 picture.
    p.drawRect(0, 0, 14, 5);
    // Five grip marks at columns 3, 5, 7, 9 and 11, centred on column 7.
    for (int x = 3; x <= 11; x += 2) {
        p.setPen(QColor(0xE8, 0xE8, 0xE8));
        p.drawLine(x, 2, x, 3);
    }
    return img;
}

// LigHandle turned on its side: width and height are exchanged, and the grip marks run down the
// rows. Keep the two alike when changing either.
QImage SatHandle()
{
    QImage img = blank(6, 15, false);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0x9A, 0x9A, 0x9A));
    p.setPen(QColor(0x6E, 0x6E, 0x6E));
    p.drawRect(0, 0, 5, 14);
    for (int y = 3; y <= 11; y += 2) {
        p.setPen(QColor(0xE8, 0xE8, 0xE8));
        p.drawLine(2, y, 3, y);
    }
    return img;
}

QImage Shadow()
{
    // A soft shadow of the 74 x 74 selector, which covers (1, 1)-(74, 74) of it,
    // falling down and to the right.
    QImage img = blank(86, 86, true);
    const QRectF body(5, 5, 74, 74);
    const double soft = 6.0;
    for (int y = 0; y < 86; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 86; ++x) {
            const double dx = std::max({body.left() - x - 0.5, x + 0.5 - body.right(), 0.0});
            const double dy = std::max({body.top() - y - 0.5, y + 0.5 - body.bottom(), 0.0});
            const double d = std::sqrt(dx * dx + dy * dy);
            const double a = d >= soft ? 0.0 : 0.42 * (1.0 - d / soft) * (1.0 - d / soft);
            const int alpha = static_cast<int>(std::lround(255 * a));
            line[x] = qRgba(0, 0, 0, alpha);  // premultiplied black is (0, 0, 0, a)
        }
    }
    return img;
}

QImage CopyButton()
{
    QImage img = blank(16, 16, true);
    QPainter p(&img);
    // Draws one sheet with three lines of writing; the outline takes 9 x 11 pixels from (x, y).
    const auto sheet = [&p](int x, int y) {
        p.setPen(QColor(0x4A, 0x5A, 0x72));
        p.setBrush(Qt::white);
        p.drawRect(x, y, 8, 10);
        p.setPen(QColor(0x9A, 0xAE, 0xCB));
        for (int i = 0; i < 3; ++i)
            p.drawLine(x + 2, y + 3 + 2 * i, x + 6, y + 3 + 2 * i);
    };
    sheet(1, 1);
    // Drawn second, so that this sheet lies over the lower right part of the first.
    sheet(6, 5);
    return img;
}

QImage ModeButton()
{
    QImage img = blank(16, 16, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x4A, 0x5A, 0x72), 1));
    QLinearGradient face(0, 0, 0, 16);
    face.setColorAt(0, QColor(0xF6, 0xF8, 0xFB));
    face.setColorAt(1, QColor(0xD5, 0xDD, 0xE8));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
    // Off for the thin strokes of the sign, which would blur at this size, and on again below for
    // the arrow's slanted sides.
    p.setRenderHint(QPainter::Antialiasing, false);
    // "#" on the left, a menu arrow on the right.
    p.setPen(QColor(0x2F, 0x4F, 0x86));
    p.drawLine(4, 3, 3, 12);
    p.drawLine(7, 3, 6, 12);
    p.drawLine(2, 6, 9, 6);
    p.drawLine(1, 9, 8, 9);
    p.setRenderHint(QPainter::Antialiasing);
    triangle(p, QPolygonF() << QPointF(10, 6.5) << QPointF(15, 6.5) << QPointF(12.5, 10), QColor(0x30, 0x30, 0x30));
    return img;
}

QImage MenuPicture()
{
    QImage img = blank(16, 16, true);
    QPainter p(&img);
    const QColor colours[] = {QColor(0xE8, 0x4A, 0x3C), QColor(0xF2, 0xC1, 0x2E), QColor(0x3C, 0xB3, 0x71),
                              QColor(0x3C, 0x8D, 0xE8)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 7, 7, colours[i]);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // Covers columns and rows 1 to 14, running over the outermost pixels of the swatches, which
    // fill the same square.
    p.drawRect(1, 1, 13, 13);
    return img;
}

QImage SaturationSwatch()
{
    QImage img = blank(19, 19, false);
    QPainter p(&img);
    // Runs from column 1 to 18, the inside of the frame, so the frame hides neither end: grey at
    // the left, full red at the right.
    QLinearGradient g(1, 0, 18, 0);
    g.setColorAt(0, QColor(0x80, 0x80, 0x80));
    g.setColorAt(1, QColor(0xFF, 0x00, 0x00));
    p.fillRect(1, 1, 17, 17, g);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 18, 18);
    return img;
}

namespace {

const QColor kMiniBody(0x8E, 0x93, 0xB3);  // the form's fill, 0xB3938E
const QColor kMiniStripTop(0x63, 0x68, 0x93);
const QColor kMiniStripBottom(0x47, 0x4B, 0x70);
const QColor kMiniEdge(0x34, 0x37, 0x52);
const QColor kMiniInk(0x23, 0x26, 0x40);
constexpr int kMiniStrip = 15;  // the title strip's height
constexpr int kMiniRadius = 6;  // the window's corners

// Whether pixel (x, y) of a w x h picture lies inside its rounded outline.
bool insideRounded(int x, int y, int w, int h, int r)
{
    // In a corner zone the centre is that of the corner's circle; elsewhere it is the pixel's own,
    // so that axis adds nothing. With r = 6, pixel (1, 1) gives 4.5 * 4.5 * 2 = 40.5, over 36 and
    // outside, while (2, 2) gives 24.5 and is inside. A position one step off the picture comes
    // out as outside, which the rim test in MiniBackground makes use of.
    const double cx = x < r ? r : x >= w - r ? w - r : x + 0.5;
    const double cy = y < r ? r : y >= h - r ? h - r : y + 0.5;
    const double dx = x + 0.5 - cx;
    const double dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= double(r) * r;
}

// A rounded push-button face on `img`, filling it.
void buttonFace(QImage& img, const QColor& top, const QColor& bottom, const QColor& edge, double radius)
{
    // Opens a painter of its own, so the caller must not have one active on the same image.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, img.width() - 1, img.height() - 1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

QImage bigButton(bool hot, const QString& text, bool palette)
{
    QImage img = blank(106, 22, false);
    // The form's colour has to be there first, as it stays visible in the corners around the
    // rounded face.
    img.fill(kMiniBody);
    if (hot)
        buttonFace(img, QColor(0xD2, 0xD6, 0xF0), QColor(0xA2, 0xA8, 0xCE), QColor(0xF4, 0xF5, 0xFF), 4);
    else
        buttonFace(img, QColor(0xB4, 0xB8, 0xD6), QColor(0x84, 0x89, 0xAE), kMiniEdge, 4);
    // Opened only after buttonFace has returned and its painter has ended.
    QPainter p(&img);
    if (palette) {
        // Four swatches of a palette.
        const QColor marks[] = {QColor(0xE8, 0x4A, 0x3C), QColor(0xF2, 0xC1, 0x2E), QColor(0x3C, 0xB3, 0x71),
                                QColor(0x3C, 0x8D, 0xE8)};
        for (int i = 0; i < 4; ++i)
            p.fillRect(7 + (i % 2) * 6, 5 + (i / 2) * 6, 6, 6, marks[i]);
        p.setPen(kMiniInk);
        p.drawRect(6, 4, 12, 12);
    } else {
        // Cross hairs in a ring.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kMiniInk, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12.5, 11), 5, 5);
        p.setRenderHint(QPainter::Antialiasing, false);
        // The four hairs cross the ring but stop short of the centre, leaving it open.
        p.drawLine(12, 3, 12, 8);
        p.drawLine(12, 14, 12, 18);
        p.drawLine(4, 11, 9, 11);
        p.drawLine(16, 11, 21, 11);
    }
    p.setFont(SansSerif(11, true));
    p.setPen(hot ? QColor(0x10, 0x12, 0x28) : kMiniInk);
    p.drawText(QRect(24, 0, 78, 22), Qt::AlignCenter, text);
    return img;
}

QImage stripButton(int left, bool down, bool close)
{
    // Cut from the window's background, so the title strip and the rim in row 0 show around the
    // face. The buttons at 77 and 93 meet edge to edge, and the second ends at column 108, just
    // before the rounded corner starts at 109; further right the cut could take in key-coloured
    // pixels.
    QImage img = MiniBackground().copy(left, 0, 16, 14);
    {
        // The face has a transparent image of its own because buttonFace fills the whole image it
        // is given; drawn at (1, 1), it leaves a border of one pixel.
        QImage face(14, 12, QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::transparent);
        // Pressed is tested before close, so both buttons share the same dark face while held down
        // and differ only in their glyph.
        if (down)
            buttonFace(face, QColor(0x3A, 0x3E, 0x60), QColor(0x55, 0x5A, 0x84), QColor(0x22, 0x24, 0x38), 2.5);
        else if (close)
            buttonFace(face, QColor(0xE0, 0x72, 0x62), QColor(0xB8, 0x3C, 0x2E), QColor(0x5C, 0x1C, 0x14), 2.5);
        else
            buttonFace(face, QColor(0x9C, 0xA1, 0xC8), QColor(0x6E, 0x73, 0x9C), QColor(0x2C, 0x2F, 0x48), 2.5);
        QPainter p(&img);
        p.drawImage(1, 1, face);
    }
    QPainter p(&img);
    const int d = down ? 1 : 0;  // the glyph sinks with the pressed button
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    if (close) {
        p.drawLine(QPointF(5.5 + d, 4.5 + d), QPointF(10.5 + d, 9.5 + d));
        p.drawLine(QPointF(10.5 + d, 4.5 + d), QPointF(5.5 + d, 9.5 + d));
    } else {
        p.drawLine(QPointF(5 + d, 9.5 + d), QPointF(11 + d, 9.5 + d));
    }
    return img;
}

}  // namespace

namespace {

QImage makeMiniBackground()
{
    const int w = 115;
    const int h = 105;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kMiniBody);
    {
        QPainter p(&img);
        verticalGradient(p, QRectF(0, 0, w, kMiniStrip), kMiniStripTop, kMiniStripBottom);
        p.setPen(QColor(0x8A, 0x8F, 0xBA));
        p.drawLine(0, 1, w - 1, 1);
        p.setPen(kMiniEdge);
        p.drawLine(0, kMiniStrip, w - 1, kMiniStrip);
        p.setFont(SansSerif(11, true));
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(QRect(8, 1, 68, kMiniStrip), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Dovetint"));
        p.setPen(Qt::white);
        p.drawText(QRect(7, 0, 68, kMiniStrip), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Dovetint"));
        // The inset behind the three numbers.
        p.setPen(kMiniEdge);
        p.setBrush(QColor(0x58, 0x5D, 0x86));
        p.drawRect(4, 20, 106, 16);
    }
    // The outline and the see-through corners, pixel by pixel so that no pixel
    // is a blend of the key colour.
    const QRgb edge = kMiniEdge.rgb();
    const QRgb key = 0xFFFF00FFu;
    // Only the bands along the top and bottom and the columns along the sides,
    // as deep as the corners plus one, can hold such pixels: every other pixel
    // and its four neighbours lie inside.
    QImage out = img.copy();
    const int band = kMiniRadius + 1;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const bool across = y < band || y >= h - band;
        for (int x = 0; x < w; ++x) {
            if (!across && x == band)
                x = w - band;  // past the middle of the row
            if (!insideRounded(x, y, w, h, kMiniRadius)) {
                line[x] = key;
                continue;
            }
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1 ||
                             !insideRounded(x - 1, y, w, h, kMiniRadius) ||
                             !insideRounded(x + 1, y, w, h, kMiniRadius) ||
                             !insideRounded(x, y - 1, w, h, kMiniRadius) || !insideRounded(x, y + 1, w, h, kMiniRadius);
            if (rim)
                line[x] = edge;
        }
    }
    return out;
}

}  // namespace

QImage MiniBackground()
{
    // Made once: the window's picture and each of its four title strip buttons
    // (cut from it) take it at the start, and the outline, pixel by pixel, is
    // the slowest picture of the start.
    static const QImage made = makeMiniBackground();
    return made;
}

QImage MiniDial(bool hot)
{
    // The caption is Cyrillic, so the source must stay in an encoding the compiler reads
    // correctly.
    return bigButton(hot, QStringLiteral("Палитра"), true);
}

QImage MiniDisp(bool hot)
{
    return bigButton(hot, QStringLiteral("С экрана"), false);
}

QImage MiniMin(bool down)
{
    // 77 is the button's column in the window. The background is cut there, so the picture only
    // matches when shown at that place, row 0.
    return stripButton(77, down, false);
}

QImage MiniClose(bool down)
{
    return stripButton(93, down, true);
}

}  // namespace dovetint::skin
