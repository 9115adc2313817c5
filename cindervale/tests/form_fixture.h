// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building the main window on fake services and a registry file of the test's own,
// and reaching the forms' controls by their names.

#include "Form1.h"
#include "Pic.h"
#include "Registry.h"
#include "fake_services.h"
#include "nada.h"
#include "platform/registry.h"
#include "qt_printers.h"
#include "test_files.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace cindervale::testing {

// The control named `name` among the children of `form`; fails the test when
// there is none.
template <class T>
T* control(const QObject* form, const char* name)
{
    T* c = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << "no control " << name;
    return c;
}

// The main window's controls, found by their names.
struct MainControls {
    QLineEdit *txtR = nullptr, *txtG = nullptr, *txtB = nullptr, *txtHtml = nullptr;
    QScrollBar *vsR = nullptr, *vsG = nullptr, *vsB = nullptr;
    QLabel *dith = nullptr, *lblColo = nullptr;
    QComboBox* cName = nullptr;
    QPushButton *cmdEditColor = nullptr, *Command1 = nullptr, *Command2 = nullptr;
    QAction *cophtml = nullptr, *AOT = nullptr, *mnuFileExit = nullptr, *mnuHelpAbout = nullptr;

    MainControls() = default;
    explicit MainControls(const nada& w)
        : txtR(control<QLineEdit>(&w, "txtR")), txtG(control<QLineEdit>(&w, "txtG")),
          txtB(control<QLineEdit>(&w, "txtB")), txtHtml(control<QLineEdit>(&w, "txtHtml")),
          vsR(control<QScrollBar>(&w, "vsR")), vsG(control<QScrollBar>(&w, "vsG")), vsB(control<QScrollBar>(&w, "vsB")),
          dith(control<QLabel>(&w, "dith")), lblColo(control<QLabel>(&w, "lblColo")),
          cName(control<QComboBox>(&w, "cName")), cmdEditColor(control<QPushButton>(&w, "cmdEditColor")),
          Command1(control<QPushButton>(&w, "Command1")), Command2(control<QPushButton>(&w, "Command2")),
          cophtml(control<QAction>(&w, "cophtml")), AOT(control<QAction>(&w, "AOT")),
          mnuFileExit(control<QAction>(&w, "mnuFileExit")), mnuHelpAbout(control<QAction>(&w, "mnuHelpAbout"))
    {
    }
};

// The grid window's swatches, LabelRGB(1) first, and its code label.
inline std::vector<GridSwatchLabel*> swatches(const Form1& g)
{
    std::vector<GridSwatchLabel*> out;
    for (int i = 1; i <= 216; ++i)
        out.push_back(g.findChild<GridSwatchLabel*>(QStringLiteral("LabelRGB(%1)").arg(i)));
    return out;
}
inline QLabel* lblHTML(const Form1& g)
{
    return control<QLabel>(&g, "lblHTML");
}

// Passes every call to a file registry and logs it as "read Key Name" /
// "write Key Name=Text|Name=Text..." (one line for each write, however many
// values it holds).
class LoggingRegistry final : public platform::IRegistry {
public:
    explicit LoggingRegistry(const QString& path) : file(path) {}
    platform::FileRegistry file;
    QStringList log;

    QString RegReadText(platform::RegistryRoot root, const QString& key, const QString& name,
                        const QString& def) override
    {
        log << QStringLiteral("read ") + key + u' ' + name;
        return file.RegReadText(root, key, name, def);
    }
    void RegWriteText(platform::RegistryRoot root, const QString& key, const QString& name,
                      const QString& text) override
    {
        log << QStringLiteral("write ") + key + u' ' + name + u'=' + text;
        file.RegWriteText(root, key, name, text);
    }
    void RegWriteTexts(platform::RegistryRoot root, const QString& key,
                       std::span<const platform::RegValue> values) override
    {
        QStringList parts;
        for (const platform::RegValue& v : values)
            parts << v.name + u'=' + v.text;
        log << QStringLiteral("write ") + key + u' ' + parts.join(u'|');
        file.RegWriteTexts(root, key, values);
    }
    bool canSave() const override { return file.canSave(); }
};

class FormFixture : public ::testing::Test {
protected:
    testsupport::TempFolder dir;
    platform::FakeServices fakes;
    std::unique_ptr<LoggingRegistry> registry;
    std::unique_ptr<nada> form;
    MainControls ui;
    int ended = 0;

    QString regPath() const { return dir.filePath(QStringLiteral("kvt/Cindervale2k.reg")); }

    // Stores the three values as strings (a null text leaves a value out).
    void storeSettings(const QString& onTop, const QString& lastCode, const QString& showWindow)
    {
        platform::FileRegistry reg(regPath());
        const QString key = QString::fromLatin1(Registry::kKey);
        const auto root = platform::RegistryRoot::CurrentUser;
        if (!onTop.isNull())
            reg.RegWriteText(root, key, QString::fromLatin1(Registry::kOnTop), onTop);
        if (!lastCode.isNull())
            reg.RegWriteText(root, key, QString::fromLatin1(Registry::kLastCode), lastCode);
        if (!showWindow.isNull())
            reg.RegWriteText(root, key, QString::fromLatin1(Registry::kShowWindow), showWindow);
    }

    QByteArray regFile() const { return dir.read(QStringLiteral("kvt/Cindervale2k.reg")); }

    // The main window over the registry file at `path` (regPath() unless given;
    // an empty path is no file at all).
    nada& start(std::optional<QString> path = std::nullopt)
    {
        registry = std::make_unique<LoggingRegistry>(path ? *path : regPath());
        form = std::make_unique<nada>(fakes.services(), *registry);
        form->endProgram = [this] { ++ended; };
        ui = MainControls(*form);
        return *form;
    }

    void TearDown() override { form.reset(); }
};

}  // namespace cindervale::testing
