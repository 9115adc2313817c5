// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/dialogs.h"

namespace platform {

// IDialogs with Qt's own dialogs. Message boxes take the application's display
// name as their caption where none is given.
class QtDialogs final : public IDialogs {
public:
    void error(QWidget* parent, const QString& text) override;
    void message(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
    std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) override;
    bool openUrl(const QUrl& url) override;
    int showModal(QDialog& dialog) override;
};

}  // namespace platform
