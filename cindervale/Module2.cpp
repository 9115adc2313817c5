#include "Module2.h"

namespace cindervale {

QImage GrabDesktop(platform::IScreen& screen)
{
    QImage img = screen.snapshot();
    if (!img.isNull() && img.format() != QImage::Format_RGB32)
        img = std::move(img).convertToFormat(QImage::Format_RGB32);
    return img;
}

} // namespace cindervale
