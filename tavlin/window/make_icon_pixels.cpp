// SPDX-License-Identifier: GPL-3.0-or-later
// The build's tool that draws the program's pictures and writes their pixels as
// C++ (kPicturePixels, window/icon_pictures.h) to the file it is given.
#include "window/icon_pictures.h"

#include <QImage>

#include <cstdio>

// Returns 2 for wrong arguments and 1 when the file cannot be opened or closed, so that a build
// step can tell failure from success.
int main(int argc, char** argv)
{
    using namespace tavlin::icons;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by make_icon_pixels from icon_drawings.cpp.\n"
                      "#include \"window/icon_pictures.h\"\n\n"
                      "namespace tavlin::icons {\n\n"
                      "const std::uint32_t kPicturePixels[kPicturePixelCount] = {\n");
    // Goes in the order of the enum, on which PictureOffset relies to find a picture's first
    // pixel.
    for (int i = 0; i < kPictureCount; ++i) {
        const QImage image = DrawPicture(Picture(i));
        std::fprintf(out, "    // picture %d, %d x %d\n", i, image.width(), image.height());
        for (int y = 0; y < image.height(); ++y) {
            // DrawPicture's format has 32 bits a pixel, so a row can be read as QRgb; the values
            // go out premultiplied, as they are.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            std::fprintf(out, "   ");
            for (int x = 0; x < image.width(); ++x)
                std::fprintf(out, " 0x%08x,", line[x]);
            std::fprintf(out, "\n");
        }
    }
    std::fprintf(out, "};\n\n}  // namespace tavlin::icons\n");
    // Closing writes out what is still buffered, so a full disk may show only here.
    return std::fclose(out) == 0 ? 0 : 1;
}
