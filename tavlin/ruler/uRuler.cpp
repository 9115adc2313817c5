#include "ruler/uRuler.h"

#include "platform/window_place.h"
#include "ruler/ruler_scale.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <vector>

TFormRuler::TFormRuler(platform::Services services, const tavlin::SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), services_(services)
{
    setObjectName(QStringLiteral("FormRuler"));
    setWindowTitle(QStringLiteral("Линейка"));
    // The two 60-pixel scales with their 140-pixel minimum lengths keep the window
    // at least 200 x 200.
    setMinimumSize(200, 200);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    PopupMenu1 = new QMenu(this);
    N6 = PopupMenu1->addAction(QStringLiteral("Поверх всех"));
    N6->setCheckable(true);
    PopupMenu1->addSeparator();
    N4 = PopupMenu1->addAction(QStringLiteral("Закрыть"));
    connect(N6, &QAction::triggered, this, &TFormRuler::N6Click);
    connect(N4, &QAction::triggered, this, &TFormRuler::N4Click);

    // Until it is first switched on, the ruler keeps the bounds the settings hold, so
    // that a close writes back what it read.
    applySettings(store.loadRuler());
}

tavlin::RulerSettings TFormRuler::rulerSettings() const
{
    const QRect g = frameGeometry();
    return {g.top(), g.left(), g.height(), g.width(), always()};
}

void TFormRuler::applySettings(const tavlin::RulerSettings& r)
{
    // A place off every screen comes back with the top scale, which the ruler is
    // held by, on the nearest screen.
    std::vector<QRect> screens;
    for (const platform::Monitor& m : services_.screen.monitors())
        screens.push_back(m.logical);
    move(platform::keepOnScreen(QRect(r.left, r.top, r.width, r.height), screens, tavlin::ruler::kThickness));
    resize(r.width, r.height);
    setAlways(r.always);
}

bool TFormRuler::always() const
{
    return N6->isChecked();
}

void TFormRuler::setAlways(bool on)
{
    N6->setChecked(on);
}

void TFormRuler::N6Click()
{
    // The menu has toggled the check mark itself.
    services_.placement.setStayOnTop(this, always());
}

void TFormRuler::N4Click()
{
    hide();
    Q_EMIT closeCommand();
}

void TFormRuler::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous() && services_.placement.stayOnTop(this) != always())
        services_.placement.setStayOnTop(this, always());
}

void TFormRuler::contextMenuEvent(QContextMenuEvent* e)
{
    PopupMenu1->popup(e->globalPos());
}
