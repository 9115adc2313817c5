// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradient/gradient.h"

#include "colour/edits.h"  // NotIntegerMessage
#include "platform/ini_file.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace tavlin {

// ---- PainterCanvas -------------------------------------------------------------

CanvasPen PainterCanvas::pen() const
{
    const QPen& p = painter_.pen();
    const QColor c = p.color();
    return {p.width(), p.style(), MakeColour(c.red(), c.green(), c.blue())};
}

void PainterCanvas::setPen(const CanvasPen& pen)
{
    QPen p = painter_.pen();
    p.setWidth(pen.width);
    p.setStyle(pen.style);
    p.setColor(QColor(Red(pen.colour), Green(pen.colour), Blue(pen.colour)));
    painter_.setPen(p);
}

void PainterCanvas::line(QPoint from, QPoint to)
{
    const QPen& p = painter_.pen();
    const bool vertical = from.x() == to.x();
    const bool horizontal = from.y() == to.y();
    // A pen width of 0 is Qt's cosmetic one-pixel pen, so it counts as width 1 here. The fill is
    // used because drawLine would also paint the end point, which LineCanvas::line leaves out.
    if ((vertical || horizontal) && p.width() <= 1 && p.style() == Qt::SolidLine) {
        if (from == to)
            return;
        // The pixels from `from` towards `to`, `to` itself left out.
        QRect r;
        if (vertical) {
            // Going backwards, the span starts one past `to`. From y = 5 to y = 2 gives y0 = 3 and
            // height 3, the rows 3, 4 and 5, so `from` is painted and `to` is not.
            const int y0 = from.y() < to.y() ? from.y() : to.y() + 1;
            r = QRect(from.x(), y0, 1, std::abs(to.y() - from.y()));
        } else {
            const int x0 = from.x() < to.x() ? from.x() : to.x() + 1;
            r = QRect(x0, from.y(), std::abs(to.x() - from.x()), 1);
        }
        painter_.fillRect(r, p.color());
        return;
    }
    painter_.drawLine(from, to);
}

// ---- ImageCanvas ---------------------------------------------------------------

void ImageCanvas::line(QPoint from, QPoint to)
{
    const bool vertical = from.x() == to.x();
    const bool horizontal = from.y() == to.y();
    const QImage::Format f = image_.format();
    // These three formats store a pixel as one 32-bit QRgb. At full alpha the premultiplied and
    // plain forms are the same number, so one value from qRgb serves all three.
    const bool direct =
        f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
    if (!direct || !(vertical || horizontal) || pen_.width > 1 || pen_.style != Qt::SolidLine) {
        QPainter painter(&image_);
        // The painter does not start on an image it cannot paint on, such as a null one; the line
        // is then dropped without an error.
        if (!painter.isActive())
            return;
        PainterCanvas canvas(painter);
        canvas.setPen(pen_);
        canvas.line(from, to);
        return;
    }
    if (from == to)
        return;
    const QRgb rgb = qRgb(Red(pen_.colour), Green(pen_.colour), Blue(pen_.colour));
    uchar* const bits = image_.bits();  // one detach per line, not per row
    const qsizetype stride = image_.bytesPerLine();
    // The stride is a qsizetype, so y * stride is worked out in that type and not in int.
    auto row = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    if (vertical) {
        const int x = from.x();
        if (x < 0 || x >= image_.width())
            return;
        // The rows from `from` towards `to`, `to` itself left out, inside the image.
        int y0 = from.y() < to.y() ? from.y() : to.y() + 1;
        // From y = 5 to y = 2 this gives y0 = 3 and y1 = 6, the same three rows PainterCanvas
        // fills.
        int y1 = from.y() < to.y() ? to.y() : from.y() + 1;  // exclusive
        // Cutting to the image can leave y0 at or above y1 when the span lies wholly outside; the
        // loop then runs no pass.
        y0 = std::max(y0, 0);
        y1 = std::min(y1, image_.height());
        for (int y = y0; y < y1; ++y)
            row(y)[x] = rgb;
    } else {
        const int y = from.y();
        if (y < 0 || y >= image_.height())
            return;
        int x0 = from.x() < to.x() ? from.x() : to.x() + 1;
        int x1 = from.x() < to.x() ? to.x() : from.x() + 1;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, image_.width());
        // A line from x = 200 to 210 on an image 186 wide leaves x0 = 200 and x1 = 186. The test
        // keeps such a span from forming a pointer past the row.
        if (x0 < x1)
            std::fill_n(row(y) + x0, x1 - x0, rgb);
    }
}

// ---- DrawGradient ----------------------------------------------------------------

namespace {

// a / b rounded to the nearest integer, ties to even; b > 0.
long long RoundHalfEven(long long a, long long b)
{
    long long q = a / b;
    long long r = a % b;
    // C++ division truncates toward zero, so a negative a leaves a negative remainder. For -7 / 2,
    // q = -3 and r = -1 become q = -4 and r = 1, and the rounding below can then treat both signs
    // alike.
    if (r < 0) {  // floor division
        --q;
        r += b;
    }
    // For 186 / 4, q = 46 and r = 2 is a tie and 46 is even, so it stays; for 7 / 2, q = 3 is odd
    // and the tie goes up to 4.
    if (2 * r > b || (2 * r == b && (q & 1) != 0))
        ++q;
    return q;
}

// One channel at fraction t of the way from `start` to `end`: the product and the
// sum in extended precision, truncated toward zero. Channels are 0..255 and t is
// 0..1, so v is never negative and truncating is taking the floor. Adding and
// taking away 2^63 rounds v to a whole number within the extended format (whose
// unit in the last place is 1 at 2^63); one less when that rounded up. This avoids
// the x87 control-word switch a direct conversion costs, three times the rest of
// the arithmetic.
int Channel(int start, int end, double t)
{
    const long double v =
        static_cast<long double>(start) + static_cast<long double>(end - start) * static_cast<long double>(t);
    constexpr long double kTwo63 = 9223372036854775808.0L;
    // With v = 127.5 the sum is a tie and rounds to the even neighbour, so whole is 128; the
    // correction below brings it back to 127.
    long double whole = (v + kTwo63) - kTwo63;
    if (whole > v)
        whole -= 1;
    return static_cast<int>(static_cast<double>(whole));  // exact: a whole number 0..255
}

// Sets the saved pen back however the painting ends.
class PenRestorer {
public:
    PenRestorer(LineCanvas& canvas) : canvas_(canvas), saved_(canvas.pen()) {}
    ~PenRestorer() { canvas_.setPen(saved_); }
    const CanvasPen& saved() const { return saved_; }

private:
    LineCanvas& canvas_;
    CanvasPen saved_;
};

}  // namespace

void DrawGradient(LineCanvas& canvas, QRect rect, bool horizontal, std::vector<Colour> colours)
{
    // Two colours are also the least that makes `segments` 1 or more, the positive divisor
    // RoundHalfEven requires.
    if (colours.size() < 2)
        throw MathError();

    const long long length = horizontal ? rect.width() : rect.height();
    const long long segments = static_cast<long long>(colours.size()) - 1;

    // This must come before the first setPen, as the constructor reads the pen that the destructor
    // later sets back.
    PenRestorer restorer(canvas);
    CanvasPen pen = restorer.saved();
    pen.width = 1;
    pen.style = Qt::SolidLine;
    canvas.setPen(pen);

    const long long step = RoundHalfEven(length, segments);
    for (long long i = 0; i < segments; ++i) {
        const Colour from = colours[static_cast<std::size_t>(i)];
        const Colour to = colours[static_cast<std::size_t>(i + 1)];
        // The last segment takes up what rounding left over. With length 186 and 4 segments, step
        // is 46 and the last len is 186 - 138 - 1 = 47, covering positions 138 to 185. When steps
        // rounded up have used more than the length, len is negative and the segment paints
        // nothing.
        const long long len = i < segments - 1 ? step : length - (segments - 1) * step - 1;
        for (long long k = 0; k <= len; ++k) {
            const long long p = i * step + k;
            // With a length of zero or less no p passes both tests, so nothing is drawn.
            if (p < 0 || p >= length)
                continue;
            // A segment of length 0 has only k = 0, and 0 / 0 would give no usable fraction.
            const double t = len == 0 ? 1.0 : static_cast<double>(k) / static_cast<double>(len);
            pen.colour = MakeColour(Channel(Red(from), Red(to), t), Channel(Green(from), Green(to), t),
                                    Channel(Blue(from), Blue(to), t));
            canvas.setPen(pen);
            const int at = static_cast<int>(p);
            // The end point lies one past the rectangle, because line leaves it out; the line then
            // covers the full height or width.
            if (horizontal)
                canvas.line({rect.x() + at, rect.y()}, {rect.x() + at, rect.y() + rect.height()});
            else
                canvas.line({rect.x(), rect.y() + at}, {rect.x() + rect.width(), rect.y() + at});
        }
    }
}

void DrawGradient(QImage& image, QRect rect, bool horizontal, std::vector<Colour> colours)
{
    ImageCanvas canvas(image);
    DrawGradient(canvas, rect, horizontal, std::move(colours));
}

// ---- DecomposeGradient -----------------------------------------------------------

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // The product of two 32-bit values always fits in 64 bits, so only the quotient needs a range
    // check.
    std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    std::int64_t divisor = denominator;
    // Moving the sign to the product leaves a positive divisor, so the rounding below depends on
    // the product's sign alone.
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    // Half the divisor is added away from zero before the truncating division: 1 * -1 / 2 becomes
    // (-1 - 1) / 2 = -1.
    const std::int64_t q = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
    // The value -1 is also an ordinary quotient, so a caller cannot tell failure from the result
    // alone.
    if (q > std::numeric_limits<int>::max() || q < -std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(q);
}

namespace {

char HexDigit(int v)
{
    return "0123456789ABCDEF"[v & 0xF];
}

std::string HtmlCode(Colour c)
{
    std::string s = "#";
    // Red goes first although it is the lowest byte of a Colour, so 0x00FF901E becomes "#1E90FF".
    // DecomposedItemColour undoes this order.
    for (int v : {Red(c), Green(c), Blue(c)}) {
        s += HexDigit(v >> 4);
        s += HexDigit(v);
    }
    return s;
}

}  // namespace

Decomposition DecomposeGradient(Colour left, Colour right, const QString& countText)
{
    Decomposition d;
    const std::optional<int> n = platform::parseInteger(countText);
    if (!n) {
        d.error = NotIntegerMessage(countText);
        return d;
    }
    // The lower bound keeps the divisor count - 1 at 1 or more. The upper one keeps step at 1 or
    // more (255 / 254 = 1), so the loop below advances and yields at most 256 entries, the size of
    // the tables.
    const int count = std::clamp(*n, kCountMin, kCountMax);
    const int step = 255 / (count - 1);

    const int r1 = Red(left), g1 = Green(left), b1 = Blue(left);
    const int dr = Red(right) - r1, dg = Green(right) - g1, db = Blue(right) - b1;
    for (int position = 0; position <= 255; position += step) {
        // Position runs from 0 to 255, so each channel stays between its two end values. Red from
        // 200 to 100 at position 85 is 200 + MulDiv(85, -100, 255) = 200 - 33 = 167.
        const Colour c =
            MakeColour(r1 + MulDiv(position, dr, 255), g1 + MulDiv(position, dg, 255), b1 + MulDiv(position, db, 255));
        d.DecomposedColors[static_cast<std::size_t>(d.count)] = c;
        d.DecomposedTexts[static_cast<std::size_t>(d.count)] = HtmlCode(c);
        ++d.count;
    }
    return d;
}

std::optional<Colour> DecomposedItemColour(std::string_view text)
{
    std::string s;
    for (char ch : text)
        if (ch != '#')
            s += ch;
    // Past the end this gives an empty string where substr would throw, so a short text still
    // converts: "#1E90" becomes "$00901E".
    auto part = [&s](std::size_t from) { return from < s.size() ? s.substr(from, 2) : std::string(); };
    const std::string code = "$00" + part(4) + part(2) + part(0);
    const std::optional<int> v = platform::parseInteger(QString::fromStdString(code));
    if (!v)
        return std::nullopt;
    return static_cast<Colour>(*v);
}

DecomposedItemLayout LayoutDecomposedItem(int index, QRect item)
{
    DecomposedItemLayout l;
    l.number = QString::number(index + 1);
    l.numberAt = QPoint(2, item.top());
    l.textAt = QPoint(86, item.top());
    // A QRect built from two points includes both, so with item.left at 0 the swatch is 40 wide
    // and 13 high.
    l.swatch = QRect(QPoint(item.left() + 36, item.top() + 2), QPoint(75, item.top() + 14));
    return l;
}

// ---- The count field -------------------------------------------------------------

bool CountFieldAccepts(QChar ch, QChar decimalPoint)
{
    // Control characters must pass for editing keys such as Backspace to work.
    if (ch.unicode() < 32)
        return ch != QChar(u'\r');
    return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-' || ch == decimalPoint;
}

int CountFieldValue(const QString& text)
{
    return platform::parseInteger(text).value_or(kCountMin);
}

QString CountFieldText(int value)
{
    return QString::number(std::clamp(value, kCountMin, kCountMax));
}

QString UpdateCountField(const QString& text, CountEvent event)
{
    switch (event) {
    case CountEvent::KeyReleased: {
        const std::optional<int> v = platform::parseInteger(text);
        if (!v)  // empty, or not an integer (yet)
            return text;
        if (*v > kCountMax)
            return QString::number(kCountMax);
        if (*v < kCountMin)
            return QString::number(kCountMin);
        return text;
    }
    case CountEvent::FocusLost: {
        const QString t = text.isEmpty() ? QStringLiteral("1") : text;
        const std::optional<int> v = platform::parseInteger(t);
        if (v && (*v < kCountMin || *v > kCountMax))
            return CountFieldText(*v);
        return t;
    }
    case CountEvent::StepUp:
    case CountEvent::StepDown: {
        // The sum is made in long long, so stepping up from the largest int does not overflow
        // before the clamp. A text of "300" stepped down gives 299, then "255".
        const long long v = CountFieldValue(text);
        const long long next = v + (event == CountEvent::StepUp ? 1 : -1);
        return QString::number(std::clamp<long long>(next, kCountMin, kCountMax));
    }
    }
    return text;
}

std::optional<QString> CountFieldKeyError(const QString& text)
{
    // This uses the same parse as UpdateCountField, so the texts reported here are the ones a key
    // release leaves as typed.
    if (text.isEmpty() || platform::parseInteger(text))
        return std::nullopt;
    return NotIntegerMessage(text);
}

}  // namespace tavlin
