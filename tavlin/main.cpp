// Tavlin: a colour workbench.
#include "ruler/uRuler.h"
#include "window/Unit1.h"
#include "window/Unit2.h"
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

    TForm1 form(services, store);
    TForm2 about(services, &form);
    TFormRuler ruler(services, store);
    form.attach(&about, &ruler);
    QObject::connect(&form, &TForm1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.FormCreate();
    return app.exec();
}
