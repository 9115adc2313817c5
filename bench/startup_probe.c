// SPDX-License-Identifier: GPL-3.0-or-later
/* startup_probe: starts a program and measures how long it takes to show a
 * window, then how much memory it holds a moment later.
 *
 *   startup_probe [--rss-after MS] [--timeout MS] -- PROGRAM [ARGS...]
 *
 * Prints one line "ms=<launch to first viewable window> rss_kb=<VmRSS>" and ends
 * the program (SIGTERM, then SIGKILL). The clock starts just before fork(); the
 * window counts once a window whose _NET_WM_PID is the child's pid has the map
 * state Viewable (it and every ancestor mapped: under a window manager, once the
 * frame is mapped too). The whole window tree is read every half millisecond,
 * requests pipelined, so one look costs a single round trip per tree level.
 * Exit status 1 when no window came within the timeout.
 */
#define _GNU_SOURCE
#include <xcb/xcb.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

/* True when a viewable window of `pid` is in the tree below `roots` (n of
 * them), searched `depth` levels deep. */
static int viewable_of_pid(xcb_connection_t* c, xcb_atom_t pid_atom, const xcb_window_t* roots, int n, int depth,
                           pid_t pid)
{
    if (n == 0 || depth == 0)
        return 0;
    xcb_query_tree_cookie_t* tree = malloc(sizeof *tree * n);
    xcb_get_property_cookie_t* prop = malloc(sizeof *prop * n);
    xcb_get_window_attributes_cookie_t* attr = malloc(sizeof *attr * n);
    for (int i = 0; i < n; ++i) {
        tree[i] = xcb_query_tree(c, roots[i]);
        prop[i] = xcb_get_property(c, 0, roots[i], pid_atom, XCB_ATOM_CARDINAL, 0, 1);
        attr[i] = xcb_get_window_attributes(c, roots[i]);
    }
    int found = 0;
    int total = 0, cap = 0;
    xcb_window_t* next = NULL;
    for (int i = 0; i < n; ++i) {
        xcb_get_property_reply_t* p = xcb_get_property_reply(c, prop[i], NULL);
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, attr[i], NULL);
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, tree[i], NULL);
        if (p && a && xcb_get_property_value_length(p) == 4 && *(uint32_t*)xcb_get_property_value(p) == (uint32_t)pid &&
            a->map_state == XCB_MAP_STATE_VIEWABLE)
            found = 1;
        /* Only mapped windows can hold a viewable one. */
        if (t && a && a->map_state == XCB_MAP_STATE_VIEWABLE) {
            int k = xcb_query_tree_children_length(t);
            if (total + k > cap) {
                cap = (total + k) * 2;
                next = realloc(next, sizeof *next * cap);
            }
            memcpy(next + total, xcb_query_tree_children(t), sizeof *next * k);
            total += k;
        }
        free(p);
        free(a);
        free(t);
    }
    free(tree);
    free(prop);
    free(attr);
    if (!found)
        found = viewable_of_pid(c, pid_atom, next, total, depth - 1, pid);
    free(next);
    return found;
}

static long rss_kb(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static void end_child(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char** argv)
{
    int rss_after = 1000, timeout = 10000, i = 1;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (!strcmp(argv[i], "--rss-after") && i + 1 < argc)
            rss_after = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--timeout") && i + 1 < argc)
            timeout = atoi(argv[++i]);
        else {
            fprintf(stderr, "usage: startup_probe [--rss-after MS] [--timeout MS] -- PROGRAM [ARGS...]\n");
            return 2;
        }
    }
    if (i + 1 >= argc) {
        fprintf(stderr, "startup_probe: no program\n");
        return 2;
    }
    char** prog = argv + i + 1;

    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_atom_t pid_atom = intern(c, "_NET_WM_PID");

    double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(prog[0], prog);
        fprintf(stderr, "startup_probe: cannot start %s: %s\n", prog[0], strerror(errno));
        _exit(127);
    }
    if (pid < 0) {
        perror("fork");
        return 2;
    }

    double shown = -1;
    while (now_ms() - t0 < timeout) {
        /* Root, frames, the clients in them and what a frame nests further. */
        if (viewable_of_pid(c, pid_atom, &root, 1, 4, pid)) {
            shown = now_ms() - t0;
            break;
        }
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "startup_probe: %s ended before showing a window\n", prog[0]);
            return 1;
        }
        usleep(500);
    }
    if (shown < 0) {
        fprintf(stderr, "startup_probe: %s showed no window within %d ms\n", prog[0], timeout);
        end_child(pid);
        return 1;
    }
    usleep(rss_after * 1000);
    long kb = rss_kb(pid);
    printf("ms=%.1f rss_kb=%ld\n", shown, kb);
    fflush(stdout);
    end_child(pid);
    xcb_disconnect(c);
    return 0;
}
