#include "nada.h"
#include "platform/registry.h"
#include "platform/services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cindervale"));
    platform::RealServices real;
    const auto registry = platform::makeUserRegistry(QStringLiteral("Cindervale2k.reg"));
    cindervale::nada w(real.services(), *registry);
    w.show();
    return app.exec();
}
