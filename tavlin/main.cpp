// SPDX-License-Identifier: GPL-3.0-or-later
// Tavlin: a colour workbench.
#include "ruler/uRuler.h"
#include "window/Unit1.h"
#include "window/application.h"
#include "window/settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tavlin::SetUpApplication(app);

    platform::RealServices real;
    const platform::Services services = real.services();
    const tavlin::SettingsStore store(tavlin::FilesFolder(services.programDir));

    // The main window's creation shows it (FormCreate); the ruler window follows,
    // hidden unless its settings show it, while the window manager maps the main
    // window. The about box is made when first opened.
    tavlin::TForm1 form(services, store);
    QObject::connect(&form, &tavlin::TForm1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.FormCreate();
    tavlin::TFormRuler ruler(services, store);
    form.attach(nullptr, &ruler);
    return app.exec();
}
