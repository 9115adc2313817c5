#include "Module2.h"

namespace cindervale {

QImage GrabDesktop(platform::IScreen& screen)
{
    return screen.snapshot();
}

} // namespace cindervale
