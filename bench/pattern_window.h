// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Varied content for the pickers' pointer-move benchmarks: bands of hue across,
// lighter and darker down, every other column a one-pixel stripe of the
// complement, so that every move reads a new colour. It covers only the
// screen's top-left `size`, so that its own window takes little of the memory
// the benchmarks measure.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

class Pattern : public QWidget {
public:
    explicit Pattern(QSize size) : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(QGuiApplication::primaryScreen()->geometry().intersected(QRect(QPoint(0, 0), size)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage img(size(), QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = QColor::fromHsv((x * 3) % 360, 255, 64 + (y * 191) / std::max(1, img.height())).rgb();
                line[x] = x % 2 ? c : (~c | 0xFF000000u);
            }
        }
        QPainter(this).drawImage(0, 0, img);
    }
};
