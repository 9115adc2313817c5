// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box.

#include "platform/services.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tavlin {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(platform::Services services, QWidget* parent = nullptr);

    // Places the box's outer frame in the middle of `owner`'s.
    void centreOn(const QWidget* owner);

    void Button1Click();
    void Label8Click();
    void Label9Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, each named by its object name.
    QLabel* Label8;  // mail link
    QLabel* Label9;  // web link
    QPushButton* Button1;

    platform::Services services_;
};

}  // namespace tavlin
