// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs that record what was asked and answer from a script, without a modal loop.

#include "platform/dialogs.h"

#include <QDialog>
#include <deque>
#include <vector>

namespace platform {

class FakeDialogs final : public IDialogs {
public:
    struct Shown {
        QString kind;  // "error", "message", "yesno", "colour", "font", "modal"
        QString caption;  // a modal dialog's window title
        QString text;
        MessageIcon icon = MessageIcon::None;
        QColor initialColour;
        QRect geometry;  // where a modal dialog was when it was shown
    };
    std::vector<Shown> shown;

    // Answers, taken in order; when a queue is empty the dialog is cancelled (No).
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<QColor>> colourAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<int> modalAnswers;  // QDialog::Rejected when empty
    std::vector<QUrl> openedUrls;

    void error(QWidget*, const QString& text) override
    {
        shown.push_back({"error", {}, text, MessageIcon::Error, {}, {}});
    }
    void message(QWidget*, const QString& caption, const QString& text, MessageIcon icon) override
    {
        shown.push_back({"message", caption, text, icon, {}, {}});
    }
    bool askYesNo(QWidget*, const QString& caption, const QString& text, MessageIcon icon) override
    {
        shown.push_back({"yesno", caption, text, icon, {}, {}});
        if (yesNoAnswers.empty())
            return false;
        const bool a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    std::optional<QColor> chooseColour(QWidget*, const QColor& initial) override
    {
        shown.push_back({"colour", {}, {}, MessageIcon::None, initial, {}});
        if (colourAnswers.empty())
            return std::nullopt;
        auto a = colourAnswers.front();
        colourAnswers.pop_front();
        return a;
    }
    std::optional<FontChoice> chooseFont(QWidget*, const FontChoice& initial) override
    {
        shown.push_back({"font", {}, {}, MessageIcon::None, initial.colour, {}});
        if (fontAnswers.empty())
            return std::nullopt;
        auto a = fontAnswers.front();
        fontAnswers.pop_front();
        return a;
    }
    bool openUrl(const QUrl& url) override
    {
        openedUrls.push_back(url);
        return true;
    }
    int showModal(QDialog& dialog) override
    {
        shown.push_back({"modal", dialog.windowTitle(), {}, MessageIcon::None, {}, dialog.geometry()});
        if (modalAnswers.empty())
            return QDialog::Rejected;
        const int a = modalAnswers.front();
        modalAnswers.pop_front();
        return a;
    }

    // Texts of the errors shown, in order.
    std::vector<QString> errors() const
    {
        std::vector<QString> out;
        for (const Shown& s : shown)
            if (s.kind == QLatin1String("error"))
                out.push_back(s.text);
        return out;
    }
};

}  // namespace platform
