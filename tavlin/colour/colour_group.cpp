#include "colour_group.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

namespace {

constexpr int kToolSeparator = 8;

QSlider* makeSlider(QWidget* parent, int x, int y, const QString& hint)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(x, y, 148, 12);
    s->setRange(0, 255);
    s->setValue(0);
    s->setPageStep(16);
    s->setToolTip(hint);
    return s;
}

QLineEdit* makeComponentBox(QWidget* parent, int x, int y)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(x, y, 32, 19);
    e->setMaxLength(3);
    e->setTextMargins(0, 0, 0, 0);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    e->setPalette(p);
    return e;
}

QLabel* makeCaption(QWidget* parent, int x, int y, const QString& text, const QString& hint)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, 12, 14);
    l->setToolTip(hint);
    return l;
}

} // namespace

ColourPanel::ColourPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void ColourPanel::setColor(tavlin::Colour c)
{
    if (c == color_)
        return;
    color_ = c;
    update();
}

void ColourPanel::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(tavlin::Red(color_), tavlin::Green(color_), tavlin::Blue(color_)));
    }
    QFrame::paintEvent(e);
}

void ColourPanel::contextMenuEvent(QContextMenuEvent* e)
{
    Q_EMIT contextMenuRequested(e->globalPos());
}

QWidget* MakeToolBar(QWidget* parent, const QRect& geometry, int buttonWidth,
                     std::initializer_list<QToolButton**> buttons)
{
    auto* bar = new QWidget(parent);
    bar->setGeometry(geometry);
    int x = 0;
    for (QToolButton** b : buttons) {
        *b = new QToolButton(bar);
        (*b)->setGeometry(x, 1, buttonWidth, geometry.height() - 2);
        (*b)->setAutoRaise(true);
        (*b)->setIconSize(QSize(20, 20));
        x += buttonWidth + kToolSeparator;
    }
    return bar;
}

void SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

ColourGroup::ColourGroup(QWidget* form) : QGroupBox(QStringLiteral("Цвет"), form)
{
    setGeometry(4, 247, 201, 189);

    Panel1 = new ColourPanel(this);
    Panel1->setGeometry(4, 16, 192, 40);
    Panel1->setToolTip(QStringLiteral("Цвет"));

    makeCaption(this, 6, 61, QStringLiteral("R"), QStringLiteral("Красный цвет"));
    makeCaption(this, 6, 83, QStringLiteral("G"), QStringLiteral("Зеленый цвет"));
    makeCaption(this, 6, 105, QStringLiteral("B"), QStringLiteral("Синий цвет"));
    TrackBar1 = makeSlider(this, 18, 63, QStringLiteral("Red color"));
    TrackBar2 = makeSlider(this, 18, 85, QStringLiteral("Green color"));
    TrackBar3 = makeSlider(this, 18, 107, QStringLiteral("Blue color"));
    ER = makeComponentBox(this, 164, 60);
    EG = makeComponentBox(this, 164, 82);
    EB = makeComponentBox(this, 164, 104);

    ComboBox = new QComboBox(this);
    ComboBox->setGeometry(4, 130, 88, 21);
    for (int i = 0; i < tavlin::kNotationCount; ++i)
        ComboBox->addItem(QString::fromStdString(tavlin::NotationName(i)));
    ComboBox->setMaxVisibleItems(13);
    ComboBox->setCurrentIndex(0);

    EditColor = new QLineEdit(this);
    EditColor->setGeometry(94, 128, 102, 21);
    EditColor->setReadOnly(true);
    QFont bold = EditColor->font();
    bold.setBold(true);
    EditColor->setFont(bold);
    QPalette p = EditColor->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    EditColor->setPalette(p);

    ToolBar7 = MakeToolBar(this, QRect(4, 154, 193, 30), 40,
                           {&ToolButton7, &ToolButton9, &ToolButton11, &ToolButton13});
    ToolButton7->setToolTip(QStringLiteral("Выравнить до WebSafe"));
    ToolButton9->setToolTip(QStringLiteral("Светлее"));
    ToolButton11->setToolTip(QStringLiteral("Темнее"));
    ToolButton13->setToolTip(QStringLiteral("Копировать в буфер"));
}
