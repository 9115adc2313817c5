// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TForm1 built on fake platform services in a folder of its own, with its
// controls and the colour group's found by their names.

#include "colour/colour_group.h"
#include "fake_services.h"
#include "find_control.h"
#include "gradient/gradient_panel.h"
#include "mixer/mixer_panel.h"
#include "ruler/uRuler.h"
#include "test_files.h"
#include "window/Unit1.h"
#include "window/Unit2.h"
#include "window/settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class FormFixture : public ::testing::Test {
protected:
    testsupport::TempFolder dir;
    platform::FakeServices fakes;
    std::optional<tavlin::SettingsStore> store;
    std::unique_ptr<tavlin::TForm1> form;
    std::unique_ptr<tavlin::TForm2> about;
    std::unique_ptr<tavlin::TFormRuler> ruler;

    // The colour group's controls.
    tavlin::ColourPanel* Panel1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QSlider* TrackBar3 = nullptr;
    QLineEdit* ER = nullptr;
    QLineEdit* EG = nullptr;
    QLineEdit* EB = nullptr;
    QComboBox* ComboBox = nullptr;
    QLineEdit* EditColor = nullptr;
    QToolButton* ToolButton7 = nullptr;
    QToolButton* ToolButton9 = nullptr;
    QToolButton* ToolButton11 = nullptr;
    QToolButton* ToolButton13 = nullptr;

    // The main window's own controls and the two groups the tests reach.
    QToolButton* ToolButton23 = nullptr;  // stay on top
    QToolButton* ToolButton25 = nullptr;  // about
    QToolButton* ToolButton28 = nullptr;  // ruler
    QAction* Addtohistory1 = nullptr;
    QAction* Invertcolor1 = nullptr;
    tavlin::GradientPanel* GroupBox1 = nullptr;
    tavlin::MixerPanel* GroupBox4 = nullptr;

    void SetUp() override
    {
        fakes.programDir = dir.path();
        // A window manager's frame as openbox draws it: a title bar and thin borders.
        fakes.placement.frame = QMargins(1, 21, 1, 1);
    }
    void TearDown() override
    {
        ruler.reset();
        about.reset();
        form.reset();
    }

    static inline const QString kIni = QStringLiteral("tavlin.ini");
    void writeIni(const QByteArray& text) { ASSERT_TRUE(dir.write(kIni, text)); }
    QByteArray readIni() const { return dir.read(kIni); }

    // Builds the three windows in the program's order and runs start-up: the main
    // window's creation shows it, then come the about box and the ruler window.
    tavlin::TForm1& start()
    {
        store.emplace(fakes.programDir);
        form = std::make_unique<tavlin::TForm1>(fakes.services(), *store);
        findControls();
        form->FormCreate();
        about = std::make_unique<tavlin::TForm2>(fakes.services(), form.get());
        ruler = std::make_unique<tavlin::TFormRuler>(fakes.services(), *store);
        form->attach(about.get(), ruler.get());
        return *form;
    }

    QString code() const { return EditColor->text(); }

    // Where the main window's outer frame is.
    QPoint framePos() const { return fakes.placement.frameRect(form.get()).topLeft(); }
    // The window moved the way the window manager moves it when the user drags it by
    // its title bar: its frame to (x, y).
    void dragTo(int x, int y)
    {
        form->setGeometry(
            QRect(QPoint(x, y) + QPoint(fakes.placement.frame.left(), fakes.placement.frame.top()), form->size()));
    }

    // The control named `name` on `window` (the main window by default); fails the
    // test when there is none.
    template <class T>
    T* control(const QWidget& window, const char* name) const
    {
        T* c = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << "no control " << name;
        return c;
    }
    template <class T>
    T* control(const char* name) const
    {
        return control<T>(*form, name);
    }

private:
    template <class T>
    void find(T*& control, const char* name)
    {
        testsupport::findControl(*form, control, name);
    }
    void findControls()
    {
        find(Panel1, "Panel1");
        find(TrackBar1, "TrackBar1");
        find(TrackBar2, "TrackBar2");
        find(TrackBar3, "TrackBar3");
        find(ER, "ER");
        find(EG, "EG");
        find(EB, "EB");
        find(ComboBox, "ComboBox");
        find(EditColor, "EditColor");
        find(ToolButton7, "ToolButton7");
        find(ToolButton9, "ToolButton9");
        find(ToolButton11, "ToolButton11");
        find(ToolButton13, "ToolButton13");
        find(ToolButton23, "ToolButton23");
        find(ToolButton25, "ToolButton25");
        find(ToolButton28, "ToolButton28");
        find(Addtohistory1, "Addtohistory1");
        find(Invertcolor1, "Invertcolor1");
        find(GroupBox1, "GroupBox1");
        find(GroupBox4, "GroupBox4");
    }
};
