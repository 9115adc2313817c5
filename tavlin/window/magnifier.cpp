#include "magnifier.h"

#include <algorithm>

Magnifier::Magnifier(QWidget* form, platform::Services&, QToolButton*, QToolButton*,
                     std::function<void(tavlin::Colour)>)
    : QObject(form)
{
}

void Magnifier::setZoom(int z) { zoom_ = std::clamp(z, 2, 10); }
int Magnifier::zoom() const { return zoom_; }
void Magnifier::setZoomLabel() {}
