// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Unit2.h"

#include "widgets/installed_font.h"
#include "window/about_info.h"
#include "window/toolbar_icons.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace tavlin {

namespace {

// Places the text by fixed pixel coordinates, as the box has no layout. The parent owns the label
// and deletes it along with itself; text that needs more room than w by h is cut off.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 180, int h = 16,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setAlignment(align);
    return l;
}

// Edits a copy of the label's own palette and sets it back, so only the text colour changes.
void setTextColour(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

}  // namespace

TForm2::TForm2(platform::Services services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      services_(services)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About ") + tavlin::about::Title());
    setFixedSize(278, 230);
    QFont bold(PaintFamily(QStringLiteral("Verdana")));
    bold.setPixelSize(11);
    bold.setBold(true);
    setFont(bold);

    auto* icon = new QLabel(this);
    icon->setGeometry(0, 0, 48, 48);
    icon->setPixmap(tavlin::icons::Program().pixmap(48, 48));

    QLabel* title = label(this, QStringLiteral("Tavlin Final"), 100, 6, 170, 22);
    QFont big = bold;
    big.setPixelSize(16);  // 12 pt
    title->setFont(big);
    label(this, QStringLiteral("Версия ") + QLatin1String(tavlin::about::kVersion), 116, 34);
    label(this, QStringLiteral("Программирование:"), 0, 86, 130);
    label(this, QString::fromUtf8(tavlin::about::kCredit), 132, 86, 146);
    label(this, QStringLiteral("E-Mail:"), 40, 108, 98, 16, Qt::AlignRight | Qt::AlignVCenter);
    label(this, QStringLiteral("Web:"), 40, 130, 98, 16, Qt::AlignRight | Qt::AlignVCenter);
    Label8 = label(this, QString::fromUtf8(tavlin::about::kMail), 142, 108, 136);
    Label9 = label(this, QString::fromUtf8(tavlin::about::kWebShown), 142, 130, 136);
    // QLabel has no clicked signal, so both links send their events through eventFilter. Black is
    // also the colour they return to when the pointer leaves.
    for (QLabel* l : {Label8, Label9}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        setTextColour(l, Qt::black);
    }

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(228, 200, 47, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label9->setObjectName(QStringLiteral("Label9"));
    Button1->setObjectName(QStringLiteral("Button1"));
}

void TForm2::centreOn(const QWidget* owner)
{
    // Frame on frame: the box's title bar and borders count as the owner's do.
    const QRect o = services_.placement.frameRect(owner);
    const QRect mine = services_.placement.frameRect(this);
    // Half the difference in size goes on each side: an owner frame 800 wide at x = 100 and a box
    // frame 284 wide give 100 + 516 / 2 = 358. For an owner smaller than the box the offset is
    // negative, and the box sticks out evenly.
    services_.placement.moveFrame(this, o.topLeft() +
                                            QPoint((o.width() - mine.width()) / 2, (o.height() - mine.height()) / 2));
}

void TForm2::Button1Click()
{
    accept();
}

void TForm2::Label8Click()
{
    // The prefix gives the bare address a scheme, without which it would be no mail link.
    services_.dialogs.openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(tavlin::about::kMail)));
}

void TForm2::Label9Click()
{
    // Opens kWeb, which has its scheme, not the shortened kWebShown that the label displays.
    services_.dialogs.openUrl(QUrl(QString::fromUtf8(tavlin::about::kWeb)));
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    // The cast gives null for anything but a label. Both labels are set before the filter is
    // installed, so null matches neither and goes straight to the base class.
    auto* l = qobject_cast<QLabel*>(watched);
    if (l == Label8 || l == Label9) {
        switch (event->type()) {
        case QEvent::Enter: setTextColour(l, Qt::blue); break;
        case QEvent::Leave: setTextColour(l, Qt::black); break;
        case QEvent::MouseButtonRelease:
            // Qt sends the release to the label that was pressed even when the pointer has left
            // it, so the position is tested: dragging off the link before letting go cancels the
            // click. Both position() and rect() are in the label's own coordinates.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                l->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                if (l == Label8)
                    Label8Click();
                else
                    Label9Click();
            }
            break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavlin
