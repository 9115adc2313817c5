// Tavlin: a colour workbench.
#include "ruler/uRuler.h"
#include "window/Unit1.h"
#include "window/Unit2.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlin"));
    QApplication::setQuitOnLastWindowClosed(false);

    platform::RealServices real;
    const platform::Services services = real.services();

    TForm1 form(services);
    TForm2 about(services, &form);
    TFormRuler ruler(services, form.settingsPath());
    form.attach(&about, &ruler);
    QObject::connect(&form, &TForm1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.FormCreate();
    return app.exec();
}
