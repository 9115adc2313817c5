#pragma once
// Building the main window on fake services and a registry file of the test's own.

#include "Form1.h"
#include "Pic.h"
#include "nada.h"
#include "fake_services.h"
#include "platform/registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace cindervale::testing {

// Passes every call to a file registry and logs it as "read Name" / "write Name=Text".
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
};

class FormFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    platform::FakeServices fakes;
    std::unique_ptr<LoggingRegistry> registry;
    std::unique_ptr<nada> form;
    int ended = 0;

    QString regPath() const { return dir.filePath(QStringLiteral("kvt/Cindervale2k.reg")); }

    // Stores the three values as strings (a null text leaves a value out).
    void storeSettings(const QString& onTop, const QString& lastCode, const QString& showWindow)
    {
        platform::FileRegistry reg(regPath());
        const QString key = QStringLiteral("Software\\kvt\\Cindervale2k");
        const auto root = platform::RegistryRoot::CurrentUser;
        if (!onTop.isNull())
            reg.RegWriteText(root, key, QStringLiteral("OnTop"), onTop);
        if (!lastCode.isNull())
            reg.RegWriteText(root, key, QStringLiteral("LastCode"), lastCode);
        if (!showWindow.isNull())
            reg.RegWriteText(root, key, QStringLiteral("ShowWindow"), showWindow);
    }

    QByteArray regFile() const
    {
        QFile f(regPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    nada& start()
    {
        registry = std::make_unique<LoggingRegistry>(regPath());
        form = std::make_unique<nada>(fakes.services(), *registry);
        form->endProgram = [this] { ++ended; };
        return *form;
    }

    void TearDown() override
    {
        form.reset();
    }
};

} // namespace cindervale::testing
