// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal dialogs: message boxes, the colour and font dialogs, opening links.
//
// Everything a form shows modally goes through here, so that tests can record
// what was shown and answer it from a script instead of racing an exec().

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>
#include <optional>

class QDialog;
class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };

class IDialogs {
public:
    virtual ~IDialogs() = default;

    // An error box with one OK button.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A message box with one OK button, a caption and an icon.
    virtual void message(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) = 0;
    // A Yes/No question; true for Yes. Closing the box counts as No.
    virtual bool askYesNo(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) = 0;
    // The colour dialog, opened with `initial`, solid colours only, fully expanded.
    // The chosen colour, or nothing when cancelled.
    virtual std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) = 0;
    // A font dialog that also offers a text colour. Nothing when cancelled.
    struct FontChoice {
        QFont font;
        QColor colour;
    };
    virtual std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) = 0;
    // Opens a link with the desktop's default handler (mail program, browser).
    // False when no handler could be started.
    virtual bool openUrl(const QUrl& url) = 0;
    // Shows one of the program's own dialogs modally (ShowModal) where it has been
    // placed; returns its result (QDialog::Accepted or QDialog::Rejected).
    virtual int showModal(QDialog& dialog) = 0;
};

}  // namespace platform
