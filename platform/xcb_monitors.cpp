// SPDX-License-Identifier: GPL-3.0-or-later
#include "xcb_monitors.h"

#include "xcb_reply.h"

#include <algorithm>
#include <xcb/randr.h>
#include <xcb/xinerama.h>

namespace platform::xcbutil {

// Builds the monitor list from RandR first and from Xinerama only if that yields nothing. With
// randr true and the extension present, the version the server reports picks either the monitor
// list or a walk over the CRTCs. Each request waits for its reply before the next goes out, and a
// null reply counts as no answer, so the caller sees no error, just fewer rectangles or an empty
// vector. Freed releases each reply when its scope ends.
std::vector<QRect> queryMonitors(xcb_connection_t* c, xcb_window_t root, bool randr)
{
    std::vector<QRect> out;
    if (randr && extensionPresent(c, &xcb_randr_id)) {
        Freed<xcb_randr_query_version_reply_t> v{xcb_randr_query_version_reply(
            c, xcb_randr_query_version(c, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION), nullptr)};
        // Folds major and minor into one comparable number: 1.5 becomes 1 * 100 + 5 = 105. No
        // reply gives 0, which skips both RandR branches.
        const int version = v ? int(v->major_version * 100 + v->minor_version) : 0;
        if (version >= 105) {
            // The argument 1 asks for active monitors only.
            Freed<xcb_randr_get_monitors_reply_t> m{
                xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr)};
            if (m) {
                for (auto it = xcb_randr_get_monitors_monitors_iterator(m.p); it.rem;
                     xcb_randr_monitor_info_next(&it)) {
                    const QRect r(it.data->x, it.data->y, it.data->width, it.data->height);
                    if (r.isEmpty())
                        continue;
                    // Inserting at the front puts the primary first whatever its place in the
                    // reply; the others keep the server's order.
                    if (it.data->primary)
                        out.insert(out.begin(), r);
                    else
                        out.push_back(r);
                }
            }
        } else if (version >= 102) {
            Freed<xcb_randr_get_screen_resources_current_reply_t> res{xcb_randr_get_screen_resources_current_reply(
                c, xcb_randr_get_screen_resources_current(c, root), nullptr)};
            Freed<xcb_randr_get_output_primary_reply_t> primary{
                xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, root), nullptr)};
            if (res) {
                const xcb_randr_crtc_t* crtcs = xcb_randr_get_screen_resources_current_crtcs(res.p);
                const int n = xcb_randr_get_screen_resources_current_crtcs_length(res.p);
                for (int i = 0; i < n; ++i) {
                    Freed<xcb_randr_get_crtc_info_reply_t> info{xcb_randr_get_crtc_info_reply(
                        c, xcb_randr_get_crtc_info(c, crtcs[i], res->config_timestamp), nullptr)};
                    // A CRTC with no mode drives nothing, so it has no area to report.
                    if (!info || info->mode == XCB_NONE)
                        continue;
                    const QRect r(info->x, info->y, info->width, info->height);
                    if (r.isEmpty() || std::find(out.begin(), out.end(), r) != out.end())
                        continue;  // clones show one picture on several outputs
                    bool isPrimary = false;
                    const xcb_randr_output_t* outputs = xcb_randr_get_crtc_info_outputs(info.p);
                    // Without a primary reply this loop does not run, and the list stays in CRTC
                    // order.
                    for (int k = 0; primary && k < xcb_randr_get_crtc_info_outputs_length(info.p); ++k)
                        isPrimary = isPrimary || outputs[k] == primary->output;
                    if (isPrimary)
                        out.insert(out.begin(), r);
                    else
                        out.push_back(r);
                }
            }
        }
        // Past this point out is still empty, so rectangles from the two extensions are never
        // mixed.
        if (!out.empty())
            return out;
    }
    if (extensionPresent(c, &xcb_xinerama_id)) {
        Freed<xcb_xinerama_is_active_reply_t> active{
            xcb_xinerama_is_active_reply(c, xcb_xinerama_is_active(c), nullptr)};
        // The extension can be present but inactive; the empty list is then returned.
        if (active && active->state) {
            Freed<xcb_xinerama_query_screens_reply_t> s{
                xcb_xinerama_query_screens_reply(c, xcb_xinerama_query_screens(c), nullptr)};
            if (s) {
                for (auto it = xcb_xinerama_query_screens_screen_info_iterator(s.p); it.rem;
                     xcb_xinerama_screen_info_next(&it)) {
                    const QRect r(it.data->x_org, it.data->y_org, it.data->width, it.data->height);
                    if (!r.isEmpty())
                        out.push_back(r);
                }
            }
        }
    }
    return out;
}

}  // namespace platform::xcbutil
