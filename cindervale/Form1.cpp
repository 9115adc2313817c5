// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include "colour_codes.h"
#include "grid_layout.h"
#include "platform/screen.h"
#include "twips.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>

namespace cindervale {

GridSwatchLabel::GridSwatchLabel(int index, std::uint32_t colour, QWidget* parent)
    : QLabel(parent), index_(index), colour_(colour)
{
    setObjectName(QStringLiteral("LabelRGB(%1)").arg(index));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(platform::toQRgb(colour)));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setMouseTracking(true);
}

void GridSwatchLabel::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    Q_EMIT moved(index_);
}

void GridSwatchLabel::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
}

void GridSwatchLabel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click)
        Q_EMIT clicked(index_);
}

// A tool window: small caption with a close box only, no task bar entry.
Form1::Form1() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Non-Dithering Colors"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(TwipsToPixels(2535), TwipsToPixels(3480));
    setMouseTracking(true);

    int index = 1;
    for (const GridSwatch& s : GridSwatches()) {
        auto* label = new GridSwatchLabel(index++, s.colour(), this);
        label->setGeometry(TwipsToPixels(s.left), TwipsToPixels(s.top), TwipsToPixels(kSwatchSize),
                           TwipsToPixels(kSwatchSize));
        connect(label, &GridSwatchLabel::moved, this, &Form1::LabelRGB_MouseMove);
        connect(label, &GridSwatchLabel::clicked, this, &Form1::LabelRGB_Click);
        LabelRGB.push_back(label);
    }
    lblHTML = new QLabel(this);
    lblHTML->setObjectName(QStringLiteral("lblHTML"));
    lblHTML->setGeometry(0, TwipsToPixels(3120), TwipsToPixels(975), TwipsToPixels(255));
}

void Form1::clearCode()
{
    lblHTML->clear();
}

void Form1::LabelRGB_MouseMove(int index)
{
    const QString code = QString::fromStdString(ValueToCode(LabelRGB[static_cast<std::size_t>(index - 1)]->colour()));
    lblHTML->setText(code);
    Q_EMIT codeShown(code);
}

void Form1::LabelRGB_Click(int)
{
    Q_EMIT codeChosen(lblHTML->text());
}

void Form1::Form_MouseMove()
{
    clearCode();
}

void Form1::Form_Unload()
{
    Q_EMIT closed();
}

void Form1::mouseMoveEvent(QMouseEvent* e)
{
    // Only the background between the swatches, not the code label.
    if (!childAt(e->position().toPoint()))
        Form_MouseMove();
}

void Form1::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    e->accept();
}

void Form1::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The window has no minimise box, but a window manager may offer one all the
    // same (Openbox draws it for every tool window): the window does not stay
    // minimised. Once the state change is through, it is shown normally again.
    if (e->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                setWindowState(windowState() & ~Qt::WindowMinimized);
        });
}

}  // namespace cindervale
