#pragma once
// The ruler window: its bounds and its "Поверх всех" option. Shown and hidden by
// the main window's ruler button.

#include "platform/services.h"
#include "window/settings.h"

#include <QWidget>

class QAction;
class QMenu;

class TFormRuler : public QWidget {
    Q_OBJECT
public:
    // Takes its bounds and its "Поверх всех" check mark from the settings store.
    TFormRuler(platform::Services services, const tavlin::SettingsStore& store, QWidget* parent = nullptr);

    // Outer bounds and the check mark, as the settings file keeps them.
    tavlin::RulerSettings rulerSettings() const;
    void applySettings(const tavlin::RulerSettings& r);
    bool always() const;
    void setAlways(bool on);

    QMenu* PopupMenu1;
    QAction* N6;   // "Поверх всех"
    QAction* N4;   // "Закрыть"

    void N6Click();
    void N4Click();

Q_SIGNALS:
    // The ruler's own close command: it has hidden itself.
    void closeCommand();

protected:
    void showEvent(QShowEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    platform::Services services_;
};
