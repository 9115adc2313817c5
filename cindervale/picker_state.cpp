#include "picker_state.h"

namespace cindervale {

void PickerLabels::onPickerMove(int xTwips)
{
    if (xTwips > kWidth) {
        htmTop = 0;
        htmcTop = kHeight;
    }
}

void PickerLabels::onLabelMove()
{
    if (htmTop == kJump) {
        htmTop = 0;
        htmcTop = kHeight;
    } else {
        htmTop = kJump;
        htmcTop += kJump;
    }
}

std::uint32_t FrozenPixel(const QImage& image, QPoint p)
{
    if (image.isNull() || !image.rect().contains(p))
        return 0;
    const QRgb rgb = image.pixel(p);
    return static_cast<std::uint32_t>(qRed(rgb)) | (static_cast<std::uint32_t>(qGreen(rgb)) << 8) |
           (static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

} // namespace cindervale
