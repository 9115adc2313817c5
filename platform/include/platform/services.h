// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform services a form is built with: the real ones by default, fakes in
// tests. Forms take a Services at construction and never reach the platform
// another way.

#include "dialogs.h"
#include "placement.h"
#include "pointer.h"
#include "screen.h"

#include <QString>
#include <memory>

namespace platform {

struct Services {
    IScreen& screen;
    IPointer& pointer;
    IPlacement& placement;
    IDialogs& dialogs;
    // Folder of the program's own files (Tavlin keeps its settings and history
    // beside itself).
    QString programDir;
};

// The real services of this platform, owned by the returned object.
class RealServices {
public:
    RealServices();
    ~RealServices();
    Services services() const;

private:
    std::unique_ptr<IScreen> screen_;
    std::unique_ptr<IPointer> pointer_;
    std::unique_ptr<IPlacement> placement_;
    std::unique_ptr<IDialogs> dialogs_;
};

}  // namespace platform
