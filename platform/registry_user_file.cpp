// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

// The home folder the user database gives this process's user, or empty.
QString userDatabaseHome()
{
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? QString::fromLocal8Bit(pw->pw_dir) : QString();
}

}  // namespace

QString FileRegistry::defaultPath(const QString& fileName)
{
    // Not QStandardPaths: without HOME it gives "/.config", the root folder's.
    const QString folder =
        configFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"), userDatabaseHome());
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kvt/") + fileName;
}

// Where there is no system registry, the user's part of it is a file of their own.
std::unique_ptr<IRegistry> makeUserRegistry(const QString& fileName)
{
    return std::make_unique<FileRegistry>(FileRegistry::defaultPath(fileName));
}

}  // namespace platform
