#include "platform/registry.h"

namespace platform {

// Where there is no system registry, the user's part of it is a file of their own.
std::unique_ptr<IRegistry> makeUserRegistry(const QString& fileName)
{
    return std::make_unique<FileRegistry>(FileRegistry::defaultPath(fileName));
}

} // namespace platform
