// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dovetint's three forms as the program creates them, on fake platform
// services, for the widget tests of the mini window and the picker.

#include "PALETTE.h"
#include "Unit1.h"
#include "Unit12.h"
#include "fake_services.h"
#include "rgb.h"
#include "test_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace dovetint::testing {

using test_rows::rowName;

// The fake dialogs, but a modal showing runs the test's script on the dialog
// (the user working it) before it answers.
class ScriptedDialogs final : public platform::IDialogs {
public:
    explicit ScriptedDialogs(platform::FakeDialogs& fake) : fake_(fake) {}
    std::function<void(QDialog&)> whileShown;

    void error(QWidget* p, const QString& text) override { fake_.error(p, text); }
    void message(QWidget* p, const QString& c, const QString& t, platform::MessageIcon i) override
    {
        fake_.message(p, c, t, i);
    }
    bool askYesNo(QWidget* p, const QString& c, const QString& t, platform::MessageIcon i) override
    {
        return fake_.askYesNo(p, c, t, i);
    }
    std::optional<QColor> chooseColour(QWidget* p, const QColor& initial) override
    {
        return fake_.chooseColour(p, initial);
    }
    std::optional<FontChoice> chooseFont(QWidget* p, const FontChoice& initial) override
    {
        return fake_.chooseFont(p, initial);
    }
    bool openUrl(const QUrl& url) override { return fake_.openUrl(url); }
    int showModal(QDialog& dialog) override
    {
        if (whileShown)
            whileShown(dialog);
        return fake_.showModal(dialog);
    }

private:
    platform::FakeDialogs& fake_;
};

class Program : public ::testing::Test {
protected:
    platform::FakeServices fakes;
    ScriptedDialogs dialogs{fakes.dialogs};
    platform::Services services{fakes.screen, fakes.pointer, fakes.placement, dialogs, QString()};
    // Created in the program's order: the mini window, the picker, the dialog.
    std::unique_ptr<TDovetint> miniWindow = std::make_unique<TDovetint>(services);
    std::unique_ptr<TDisplay> display = std::make_unique<TDisplay>(services);
    std::unique_ptr<TPALETTE_DIALOG> dialog = std::make_unique<TPALETTE_DIALOG>(services);
    TDovetint& mini = *miniWindow;

    Program() { mini.useForms(*display, *dialog); }
    ~Program() override
    {
        display->hide();
        mini.hide();
    }

    template <class T = QWidget>
    T* on(QWidget& form, const char* name) const
    {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    template <class T = QWidget>
    T* control(const char* name) const
    {
        return on<T>(mini, name);
    }
    QLineEdit* codeBox() const { return control<QLineEdit>("GetColorScreen"); }
    std::string code() const { return codeBox()->text().toStdString(); }
    std::string numbers() const { return control<QLabel>("Label1")->text().toStdString(); }
    std::uint32_t swatch() const { return control<Shape>("RGBs")->fill(); }

    void showMini()
    {
        mini.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mini));
    }
    // Replaces the code box's text by typing.
    void typeCode(const QString& text)
    {
        codeBox()->setFocus();
        codeBox()->selectAll();
        codeBox()->del();
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(codeBox(), c.toLatin1());
            else  // a letter of another alphabet, typed as its text
                QTest::sendKeyEvent(QTest::Click, codeBox(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w, button, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // The palette dialog opened with Dial1; `script` works it before it closes
    // (nothing: closed by its close button at once).
    void usePalette(std::function<void(TPALETTE_DIALOG&)> script = {})
    {
        dialogs.whileShown = [this, script](QDialog&) {
            if (script)
                script(*dialog);
        };
        click(control("Dial1"));
        dialogs.whileShown = nullptr;
    }
};

}  // namespace dovetint::testing
