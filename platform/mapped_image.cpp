// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapped_image.h"

#include <cstddef>
#include <sys/mman.h>

namespace platform {

namespace {

// Backs an image with anonymous mapped memory, keeping address and length in a heap record because
// munmap needs both when QImage calls the cleanup function.
struct Mapping {
    void* addr;
    std::size_t bytes;
};

void unmapImage(void* info)
{
    auto* m = static_cast<Mapping*>(info);
    munmap(m->addr, m->bytes);
    delete m;
}

}  // namespace

QImage mappedImage(QSize size)
{
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(rowBytes) * std::size_t(size.height());
    if (bytes == 0)
        return {};
    void* addr = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (addr == MAP_FAILED)
        return QImage(size, QImage::Format_RGB32);
    // Only a hint, so its result is ignored: the mapping works with ordinary pages too.
    madvise(addr, bytes, MADV_HUGEPAGE);
    auto* m = new Mapping{addr, bytes};
    QImage img(static_cast<uchar*>(addr), size.width(), size.height(), rowBytes, QImage::Format_RGB32, unmapImage, m);
    // A null image holds no buffer to clean up later, so the mapping and its record go here.
    if (img.isNull())
        unmapImage(m);
    return img;
}

}  // namespace platform
