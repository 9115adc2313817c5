#pragma once
// The screen magnifier and the eyedropper (placeholder until the picking work lands).

#include "platform/services.h"
#include "tavlin/colour/notations.h"

#include <QObject>
#include <functional>

class QToolButton;
class QWidget;

class Magnifier : public QObject {
    Q_OBJECT
public:
    Magnifier(QWidget* form, platform::Services& services, QToolButton* zoomButton,
              QToolButton* pickButton, std::function<void(tavlin::Colour)> pick);
    void setZoom(int z);
    int zoom() const;
    void setZoomLabel();

private:
    int zoom_ = 2;
};
