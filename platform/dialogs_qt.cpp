// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs_qt.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QVBoxLayout>

namespace platform {

namespace {

// Runs each dialog modally and turns its outcome into a plain value: a bool for yes or no, or an
// optional that is empty when the user cancels. Message boxes take their title from captionOr. The
// font dialog is assembled here from an embedded QFontDialog and a list of text colours under one
// pair of buttons, with its own texts looked up through dialogText.
QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The texts of the dialogs composed here, in the context "platform::QtDialogs",
// where a program's translator finds them (Qt's own catalogs hold none of them).
QString dialogText(const char* source)
{
    // Without a matching translation this gives the source text itself.
    return QCoreApplication::translate("platform::QtDialogs", source);
}

QString captionOr(const QString& caption)
{
    return caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
}

// The sixteen colours a text colour is chosen from, as in the classic font dialog.
struct NamedColour {
    const char* name;
    // The top byte is zero, not an alpha: QColor::fromRgb ignores it and gives an opaque colour.
    QRgb rgb;
};
constexpr NamedColour kTextColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

}  // namespace

void QtDialogs::error(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, captionOr({}), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::message(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
{
    QMessageBox box(qtIcon(icon), captionOr(caption), text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
{
    QMessageBox box(qtIcon(icon), captionOr(caption), text, QMessageBox::Yes | QMessageBox::No, parent);
    // Escape or closing the box counts as No, so only an explicit Yes gives true.
    return box.exec() == QMessageBox::Yes;
}

std::optional<QColor> QtDialogs::chooseColour(QWidget* parent, const QColor& initial)
{
    // Qt's colour dialog is always fully expanded and, without ShowAlphaChannel,
    // offers solid colours only.
    QColorDialog dlg(initial, parent);
    dlg.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    QColor c = dlg.selectedColor();
    // Makes the result opaque whatever alpha `initial` had, since the user had no control to
    // change it.
    c.setAlpha(255);
    return c;
}

std::optional<IDialogs::FontChoice> QtDialogs::chooseFont(QWidget* parent, const FontChoice& initial)
{
    QDialog dlg(parent);
    dlg.setWindowTitle(dialogText("Font"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* fonts = new QFontDialog(initial.font, &dlg);
    // A QFontDialog is a window by default; as a plain widget it sits inside the layout instead of
    // opening separately.
    fonts->setWindowFlags(Qt::Widget);
    // The outer dialog's OK and Cancel decide for both parts, and a native font dialog could not
    // be embedded.
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    layout->addWidget(fonts);

    auto* row = new QHBoxLayout;
    auto* colourLabel = new QLabel(dialogText("&Colour:"), &dlg);
    row->addWidget(colourLabel);
    auto* colours = new QComboBox(&dlg);
    colourLabel->setBuddy(colours);  // its access key, not a shown "&"
    int chosen = -1;
    for (const NamedColour& nc : kTextColours) {
        QPixmap swatch(16, 12);
        swatch.fill(QColor::fromRgb(nc.rgb));
        colours->addItem(QIcon(swatch), dialogText(nc.name), QColor::fromRgb(nc.rgb));
        // rgb() carries alpha in its top byte and the table does not, so it is masked off: opaque
        // red 0xFFFF0000 becomes 0xFF0000 and selects index 9.
        if ((initial.colour.rgb() & 0xFFFFFF) == nc.rgb)
            chosen = colours->count() - 1;
    }
    // A colour outside the table gets an entry of its own, so that accepting without a change
    // returns it. 0x123456, for example, matches none of the sixteen and becomes index 16.
    if (chosen < 0) {
        QPixmap swatch(16, 12);
        swatch.fill(initial.colour);
        colours->addItem(QIcon(swatch), dialogText("Custom"), initial.colour);
        chosen = colours->count() - 1;
    }
    colours->setCurrentIndex(chosen);
    row->addWidget(colours, 1);
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(buttons);

    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // The embedded font dialog is never accepted itself, so its current font is read, not its
    // selected one.
    return FontChoice{fonts->currentFont(), colours->currentData().value<QColor>()};
}

bool QtDialogs::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

int QtDialogs::showModal(QDialog& dialog)
{
    return dialog.exec();
}

}  // namespace platform
