// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and watches it from the X server's side: how long from the start
// until its first window is mapped, until a window of it shows a given colour, and how
// much processor time it then takes while it idles. A command given with --after-map
// runs once the first window is mapped (a key press, say). The figures go to standard
// output in milliseconds since the start, one "name value" a line: "mapped", "after"
// (the command has returned), "drawn"; then "idle" in per cent of one core.
//
//   start_watch [--drawn RRGGBB] [--after-map COMMAND] [--settle S --idle S] -- PROGRAM ARGS
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::optional<std::uint32_t> drawn; // 0xRRGGBB
    std::string afterMap;
    double settle = 0;
    double idle = 0;
    double timeout = 20;
    char** program = nullptr;
};

[[noreturn]] void Usage() {
    std::fprintf(stderr, "usage: start_watch [--drawn RRGGBB] [--after-map COMMAND] "
                         "[--settle S] [--idle S] [--timeout S] -- PROGRAM [ARG...]\n");
    std::exit(2);
}

Options ReadOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            if (i + 1 >= argc)
                Usage();
            o.program = argv + i + 1;
            return o;
        }
        if (i + 1 >= argc)
            Usage();
        const char* value = argv[++i];
        if (a == "--drawn")
            o.drawn = std::uint32_t(std::strtoul(value, nullptr, 16));
        else if (a == "--after-map")
            o.afterMap = value;
        else if (a == "--settle")
            o.settle = std::atof(value);
        else if (a == "--idle")
            o.idle = std::atof(value);
        else if (a == "--timeout")
            o.timeout = std::atof(value);
        else
            Usage();
    }
    Usage();
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Time on a processor of all the process's threads, in nanoseconds: the scheduler's own
// account, finer than the clock ticks of /proc/PID/stat. Threads live as long as the
// program here, so none of their time goes missing between two readings.
long long ProcessNanoseconds(pid_t pid) {
    long long sum = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running)
            sum += running;
    }
    return sum;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

bool HasPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom, pid_t pid) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool ours = r && xcb_get_property_value_length(r) == 4 &&
                      *static_cast<std::uint32_t*>(xcb_get_property_value(r)) == std::uint32_t(pid);
    std::free(r);
    return ours;
}

// The program's own window within a window manager's frame, or the window itself.
std::optional<xcb_window_t> ClientOf(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom,
                                     pid_t pid) {
    if (HasPid(c, w, pidAtom, pid))
        return w;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree)
        return std::nullopt;
    std::optional<xcb_window_t> found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        found = ClientOf(c, children[i], pidAtom, pid);
    std::free(tree);
    return found;
}

bool AreaShows(xcb_connection_t* c, xcb_window_t w, const xcb_rectangle_t& r, std::uint32_t rgb) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, r.x, r.y, r.width, r.height, ~0u),
        nullptr);
    if (!image)
        return false;
    bool found = false;
    // A 24-bit screen keeps a pixel in 32 bits, blue in the lowest byte.
    if (image->depth >= 24) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
        const int n = xcb_get_image_data_length(image) / 4;
        for (int i = 0; i < n && !found; ++i)
            found = (pixels[i] & 0xffffff) == rgb;
    }
    std::free(image);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = ReadOptions(argc, argv);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "start_watch: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
    if (o.drawn) {
        if (!damageExtension || !damageExtension->present) {
            std::fprintf(stderr, "start_watch: the X server has no DAMAGE extension\n");
            return 1;
        }
        std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    }
    xcb_flush(c);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(o.program[0], o.program);
        std::_Exit(127);
    }
    bool mapped = false;
    bool drawn = !o.drawn;
    std::vector<xcb_window_t> watched;
    int fd = xcb_get_file_descriptor(c);
    while (!(mapped && drawn)) {
        if (MillisecondsSince(start) > o.timeout * 1000) {
            std::fprintf(stderr, "start_watch: %s did not come up in time\n", o.program[0]);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval tv{0, 100000};
            select(fd + 1, &fds, nullptr, nullptr, &tv);
            continue;
        }
        const int type = e->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (map->event == root) {
                if (const std::optional<xcb_window_t> client =
                        ClientOf(c, map->window, pidAtom, pid)) {
                    if (!mapped) {
                        std::printf("mapped %.2f\n", MillisecondsSince(start));
                        mapped = true;
                        if (!o.afterMap.empty()) {
                            if (std::system(o.afterMap.c_str()) != 0)
                                std::fprintf(stderr, "start_watch: %s failed\n",
                                             o.afterMap.c_str());
                            std::printf("after %.2f\n", MillisecondsSince(start));
                        }
                    }
                    if (!drawn) {
                        const xcb_damage_damage_t damage = xcb_generate_id(c);
                        xcb_damage_create(c, damage, *client,
                                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                        watched.push_back(*client);
                        xcb_flush(c);
                    }
                }
            }
        } else if (o.drawn && damageExtension &&
                   type == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (!drawn && AreaShows(c, d->drawable, d->area, *o.drawn)) {
                std::printf("drawn %.2f\n", MillisecondsSince(start));
                drawn = true;
            }
        }
        std::free(e);
    }
    std::fflush(stdout);
    if (o.idle > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(o.settle));
        const long long before = ProcessNanoseconds(pid);
        const Clock::time_point from = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(o.idle));
        const long long used = ProcessNanoseconds(pid) - before;
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        std::printf("idle %.4f\n", 100.0 * double(used) * 1e-9 / seconds);
    }
    std::fflush(stdout);
    kill(pid, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            xcb_disconnect(c);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    return 0;
}
