// SPDX-License-Identifier: GPL-3.0-or-later
// makeScreenCopyScreen() and makeWaylandMonitors() of screen_native.h, through
// the Wayland module (wayland_module.h), loaded on the first call and kept for
// the program's life: what it makes lives on after any call.
#include "screen_native.h"
#include "wayland_module.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef SUITE_WAYLAND_MODULE
#error "SUITE_WAYLAND_MODULE names the module's file"
#endif

namespace platform {

namespace {

void cannotLoad(const char* file, const char* why)
{
    std::fprintf(stderr,
                 "Wayland screen module %s could not be loaded: %s; the screen is read through the desktop portal "
                 "where there is one\n",
                 file, why);
}

// dlopen of a bare name through the program's own run path (this code is
// linked into the program). dlopen alone searches the run path of its caller,
// which under AddressSanitizer is the sanitizer's library (it wraps dlopen),
// not the program: so the program's search folders are asked of the dynamic
// loader and the file looked for in each; where none holds it, dlopen looks
// once more (and says why not).
void* openModule(const char* file)
{
    if (std::strchr(file, '/'))
        return dlopen(file, RTLD_NOW | RTLD_LOCAL);
    std::string found;
    if (void* program = dlopen(nullptr, RTLD_NOW)) {
        Dl_serinfo size;
        if (dlinfo(program, RTLD_DI_SERINFOSIZE, &size) == 0) {
            std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
            auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
            *info = size;
            if (dlinfo(program, RTLD_DI_SERINFO, info) == 0) {
                for (unsigned i = 0; i < info->dls_cnt && found.empty(); ++i) {
                    std::string path = std::string(info->dls_serpath[i].dls_name) + '/' + file;
                    if (access(path.c_str(), F_OK) == 0)
                        found = std::move(path);
                }
            }
        }
        dlclose(program);
    }
    return dlopen(found.empty() ? file : found.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// The program's module, loaded once. The first look happens on the first
// Wayland screen (services.cpp), so an X11 start never loads it.
const WaylandModule* theModule()
{
    static const WaylandModule* const module = loadWaylandModule(SUITE_WAYLAND_MODULE);
    return module;
}

}  // namespace

const WaylandModule* loadWaylandModule(const char* file)
{
    void* handle = openModule(file);
    if (!handle) {
        const char* why = dlerror();
        cannotLoad(file, why ? why : "unknown error");
        return nullptr;
    }
    dlerror();
    void* entry = dlsym(handle, kWaylandModuleEntry);
    if (!entry) {
        const char* why = dlerror();
        cannotLoad(file, why ? why : "no entry point");
        dlclose(handle);
        return nullptr;
    }
    const WaylandModule* module = reinterpret_cast<const WaylandModule* (*)()>(entry)();
    if (!module || module->abi != kWaylandModuleAbi) {
        char why[96];
        std::snprintf(why, sizeof why, "its interface is version %d, this program's %d", module ? module->abi : 0,
                      kWaylandModuleAbi);
        cannotLoad(file, why);
        dlclose(handle);
        return nullptr;
    }
    // Never closed: the screens and monitor functions it makes run its code.
    return module;
}

std::unique_ptr<IScreen> makeScreenCopyScreen()
{
    const WaylandModule* module = theModule();
    return module ? module->makeScreenCopyScreen() : nullptr;
}

std::function<std::vector<Monitor>()> makeWaylandMonitors()
{
    const WaylandModule* module = theModule();
    return module ? module->makeWaylandMonitors() : std::function<std::vector<Monitor>()>{};
}

}  // namespace platform
