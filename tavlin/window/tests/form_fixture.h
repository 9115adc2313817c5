#pragma once
// A TForm1 built on fake platform services in a folder of its own.

#include "fake_services.h"
#include "ruler/uRuler.h"
#include "window/Unit1.h"
#include "window/Unit2.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

class FormFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    platform::FakeServices fakes;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
    std::unique_ptr<TFormRuler> ruler;

    void SetUp() override { fakes.programDir = dir.path(); }
    void TearDown() override
    {
        ruler.reset();
        about.reset();
        form.reset();
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("tavlin.ini")); }

    void writeIni(const QByteArray& text)
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray readIni() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Builds the three windows in the program's order and runs start-up.
    TForm1& start()
    {
        form = std::make_unique<TForm1>(fakes.services());
        about = std::make_unique<TForm2>(fakes.services(), form.get());
        ruler = std::make_unique<TFormRuler>(fakes.services(), form->settingsPath());
        form->attach(about.get(), ruler.get());
        form->FormCreate();
        return *form;
    }

    QString code() const { return form->EditColor->text(); }
};
