// SPDX-License-Identifier: GPL-3.0-or-later
// wayland_vpointer: a pointer for a compositor that has none (a headless one),
// through the wlroots virtual-pointer protocol.
//
//   wayland_vpointer --layout X,Y,W,H COMMAND...    runs the commands, then exits
//   wayland_vpointer --layout X,Y,W,H --stdin       one command a line; answers
//                                                   each with "ok" or "error: …"
// The layout box is the bounding box of all outputs in layout coordinates, which
// is what absolute motion spans. Commands:
//   move X Y       to layout point X,Y (fractions allowed: 100.5 is the centre
//                  of logical pixel 100, and of device pixels 201 at scale 2)
//   rmove DX DY    by a relative amount
//   press [B]      B: left (default), middle, right, or 1, 2, 3
//   release [B]
//   click [B]      press and release
//   scroll N       N wheel steps (positive: down)
//   wait MS        a pause
// Each command ends with a frame and a round trip, so the compositor has handled
// it before the next one (or the answer) goes out. The device lives as long as
// the program: keep one --stdin instance for a session, so buttons held between
// commands stay held and clients never see the pointer go away.
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// From linux/input-event-codes.h.
constexpr uint32_t kBtnLeft = 0x110;
constexpr uint32_t kBtnRight = 0x111;
constexpr uint32_t kBtnMiddle = 0x112;

// Absolute positions go out in 1/256 of a layout unit, so a fraction written as
// a multiple of 1/256 arrives exactly.
constexpr double kSubUnits = 256.0;

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* g = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && g->seat == nullptr) {
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        g->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, version < 2 ? version : 2));
    }
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

uint32_t nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

struct Layout {
    double x = 0, y = 0, w = 0, h = 0;
};

bool parseLayout(const char* text, Layout& out)
{
    return std::sscanf(text, "%lf,%lf,%lf,%lf", &out.x, &out.y, &out.w, &out.h) == 4 && out.w > 0 && out.h > 0;
}

bool parseButton(const std::string& word, uint32_t& button)
{
    if (word == "left" || word == "1") {
        button = kBtnLeft;
    } else if (word == "middle" || word == "2") {
        button = kBtnMiddle;
    } else if (word == "right" || word == "3") {
        button = kBtnRight;
    } else {
        return false;
    }
    return true;
}

class Pointer {
public:
    Pointer(wl_display* display, zwlr_virtual_pointer_v1* pointer, Layout layout)
        : display_(display), pointer_(pointer), layout_(layout)
    {
    }

    // Runs one command given as words; returns an error text, empty on success.
    std::string run(const std::vector<std::string>& words, size_t& i)
    {
        const std::string& cmd = words[i++];
        auto number = [&](double& v) {
            if (i >= words.size())
                return false;
            char* end = nullptr;
            v = std::strtod(words[i].c_str(), &end);
            if (end == words[i].c_str() || *end != '\0' || !std::isfinite(v))
                return false;
            ++i;
            return true;
        };
        // A button word is optional: without one, the left button.
        auto optionalButton = [&](uint32_t& b) {
            if (i < words.size() && parseButton(words[i], b))
                ++i;
            else
                b = kBtnLeft;
        };
        if (cmd == "move") {
            double x = 0, y = 0;
            if (!number(x) || !number(y))
                return "move needs X Y";
            if (x < layout_.x || y < layout_.y || x > layout_.x + layout_.w || y > layout_.y + layout_.h)
                return "move: point outside the layout";
            const auto ux = static_cast<uint32_t>(std::lround((x - layout_.x) * kSubUnits));
            const auto uy = static_cast<uint32_t>(std::lround((y - layout_.y) * kSubUnits));
            zwlr_virtual_pointer_v1_motion_absolute(pointer_, nowMs(), ux, uy,
                                                    static_cast<uint32_t>(std::lround(layout_.w * kSubUnits)),
                                                    static_cast<uint32_t>(std::lround(layout_.h * kSubUnits)));
        } else if (cmd == "rmove") {
            double dx = 0, dy = 0;
            if (!number(dx) || !number(dy))
                return "rmove needs DX DY";
            zwlr_virtual_pointer_v1_motion(pointer_, nowMs(), wl_fixed_from_double(dx), wl_fixed_from_double(dy));
        } else if (cmd == "press" || cmd == "release" || cmd == "click") {
            uint32_t b = 0;
            optionalButton(b);
            if (cmd != "release")
                button(b, WL_POINTER_BUTTON_STATE_PRESSED);
            if (cmd == "click")
                frame();
            if (cmd != "press")
                button(b, WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (cmd == "scroll") {
            double n = 0;
            if (!number(n) || n != std::floor(n))
                return "scroll needs a whole number of steps";
            zwlr_virtual_pointer_v1_axis_source(pointer_, WL_POINTER_AXIS_SOURCE_WHEEL);
            zwlr_virtual_pointer_v1_axis_discrete(pointer_, nowMs(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                                  wl_fixed_from_double(15.0 * n), static_cast<int32_t>(n));
        } else if (cmd == "wait") {
            double ms = 0;
            if (!number(ms) || ms < 0)
                return "wait needs MS";
            const timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(std::fmod(ms, 1000.0) * 1e6)};
            nanosleep(&ts, nullptr);
            return {};
        } else {
            return "unknown command '" + cmd + "'";
        }
        frame();
        if (wl_display_roundtrip(display_) < 0)
            return "lost the compositor";
        return {};
    }

private:
    void button(uint32_t b, wl_pointer_button_state state)
    {
        zwlr_virtual_pointer_v1_button(pointer_, nowMs(), b, state);
    }
    void frame() { zwlr_virtual_pointer_v1_frame(pointer_); }

    wl_display* display_;
    zwlr_virtual_pointer_v1* pointer_;
    Layout layout_;
};

std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

int usage()
{
    std::fprintf(stderr, "usage: wayland_vpointer --layout X,Y,W,H (--stdin | COMMAND...)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Layout layout;
    bool haveLayout = false;
    bool fromStdin = false;
    std::vector<std::string> words;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--layout" && a + 1 < argc) {
            haveLayout = parseLayout(argv[++a], layout);
            if (!haveLayout)
                return usage();
        } else if (arg == "--stdin") {
            fromStdin = true;
        } else {
            words.push_back(arg);
        }
    }
    if (!haveLayout || (fromStdin == !words.empty()))
        return usage();

    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wayland_vpointer: cannot connect to the compositor\n");
        return 1;
    }
    Globals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &g);
    wl_display_roundtrip(display);
    if (g.manager == nullptr) {
        std::fprintf(stderr, "wayland_vpointer: the compositor has no zwlr_virtual_pointer_manager_v1\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* device = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.manager, g.seat);
    wl_display_roundtrip(display);
    Pointer pointer(display, device, layout);

    int status = 0;
    if (fromStdin) {
        for (std::string line; std::getline(std::cin, line);) {
            const std::vector<std::string> cmd = splitWords(line);
            std::string error;
            for (size_t i = 0; i < cmd.size() && error.empty();)
                error = pointer.run(cmd, i);
            std::cout << (error.empty() ? "ok" : "error: " + error) << std::endl;
        }
    } else {
        for (size_t i = 0; i < words.size();) {
            const std::string error = pointer.run(words, i);
            if (!error.empty()) {
                std::fprintf(stderr, "wayland_vpointer: %s\n", error.c_str());
                status = 1;
                break;
            }
        }
    }
    zwlr_virtual_pointer_v1_destroy(device);
    zwlr_virtual_pointer_manager_v1_destroy(g.manager);
    if (g.seat != nullptr)
        wl_seat_destroy(g.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
