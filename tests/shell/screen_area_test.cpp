// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen as the start reads it from an X server or a Wayland compositor must be the
// screen that Qt's own platform then reports: each case sets up a virtual X server (Xvfb)
// as a desktop would, or a headless Weston, and compares the two.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "shell/screen_area.h"

using namespace trivens;

namespace {

// One Xvfb for the test, on a display number it picks itself.
class VirtualScreen {
public:
    // Xvfb started beside others (the display tests run at the same time) may lose the
    // race for a display number; another try then finds a free one.
    explicit VirtualScreen(const std::string& size) {
        for (int attempt = 0; attempt < 5 && !up() && !missing; ++attempt)
            start(size);
    }
    ~VirtualScreen() { stop(); }
    bool up() const { return c && !xcb_connection_has_error(c); }
    // No Xvfb on this machine at all.
    bool missing = false;

    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }
    xcb_atom_t atom(const char* name) const {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r->atom;
        std::free(r);
        return a;
    }
    void set(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, int format,
             const std::vector<unsigned char>& bytes) const {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, type, uint8_t(format),
                            uint32_t(bytes.size() * 8 / format), bytes.data());
        xcb_aux_sync();
    }
    void setWorkArea(std::vector<std::uint32_t> area) const {
        std::vector<unsigned char> bytes(area.size() * 4);
        std::memcpy(bytes.data(), area.data(), bytes.size());
        set(root(), atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 32, bytes);
    }
    void setResources(const std::string& text) const {
        set(root(), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8, {text.begin(), text.end()});
    }
    // A settings manager that says Xft/DPI, in its own window, as a desktop runs one.
    void setSettingsDpi(int dpi) {
        manager = xcb_generate_id(c);
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, manager, s->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, s->root_visual, 0, nullptr);
        // The header, then a text setting, which the reader has to step over, then the
        // integer setting Xft/DPI, whose value follows. One array: g++ 12 at -O2 takes
        // short inserts into a vector for writes past its end.
        static constexpr unsigned char fixed[] = {
            0, 0,   0,   0,   1,   0,   0,   0,   2,   0,   0,   0,   1,   0,   13,
            0, 'N', 'e', 't', '/', 'T', 'h', 'e', 'm', 'e', 'N', 'a', 'm', 'e', 0,
            0, 0,   0,   0,   0,   0,   4,   0,   0,   0,   'A', 'd', 'w', 'a', 0,
            0, 7,   0,   'X', 'f', 't', '/', 'D', 'P', 'I', 0,   0,   0,   0,   0};
        std::vector<unsigned char> b(std::begin(fixed), std::end(fixed));
        const std::uint32_t value = std::uint32_t(dpi * 1024);
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>(value >> (8 * i)));
        const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
        set(manager, settings, settings, 8, b);
        xcb_set_selection_owner(c, manager, atom("_XSETTINGS_S0"), XCB_CURRENT_TIME);
        xcb_aux_sync();
    }

    std::string display;

private:
    void start(const std::string& size) {
        stop();
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string screen = size + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t n = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (n > 0) {
            // Appended, not ":" + string: g++ 12 at -O2 warns of an overlap in that.
            display.assign(1, ':').append(number, std::strcspn(number, "\n"));
            c = xcb_connect(display.c_str(), nullptr);
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        missing = WIFEXITED(status) && WEXITSTATUS(status) == 127;
    }
    void stop() {
        if (c)
            xcb_disconnect(c);
        c = nullptr;
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    void xcb_aux_sync() const {
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    pid_t pid = -1;
    xcb_connection_t* c = nullptr;
    xcb_window_t manager = 0;
};

struct Arguments {
    std::vector<std::string> strings;
    std::vector<char*> argv;
    int argc = 0;
    explicit Arguments(std::vector<std::string> s) : strings(std::move(s)) {
        for (std::string& a : strings)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        argc = int(strings.size());
    }
};

QSize QtSees(const std::string& display) {
    Arguments a({"trivens", "-platform", "xcb", "-display", display});
    const QGuiApplication app(a.argc, a.argv.data());
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

std::optional<QSize> WeRead(const std::string& display, const char* platform = "xcb") {
    Arguments a({"trivens", "-platform", platform, "-display", display});
    return AvailableAreaFromWindowSystem(a.argc, a.argv.data());
}

struct Desktop {
    const char* what;
    std::string size;
    std::vector<std::uint32_t> workArea; // none when empty
    std::string resources;
    int settingsDpi = 0; // no settings manager when 0
};

TEST(ScreenAreaTest, ReadsWhatQtThenReports) {
    const Desktop desktops[] = {
        {"a bare server", "1280x1024", {}, "", 0},
        {"a panel at the bottom", "2560x1600", {0, 0, 2560, 1560}, "", 0},
        {"a work area for each of four desktops",
         "1920x1080",
         {0, 30, 1920, 1050, 0, 30, 1920, 1050, 0, 0, 1920, 1080, 0, 0, 1920, 1080},
         "",
         0},
        {"a desktop at 200 %", "2560x1600", {}, "Xcursor.size:\t24\nXft.dpi:\t192\n", 0},
        {"at 150 % with a panel", "1920x1200", {0, 27, 1920, 1173}, "Xft.dpi:\t144\n", 0},
        {"a resource Qt does not read", "2560x1600", {}, "Xft.dpi: 192\nXft.dpi:\t1.5e2\n", 0},
        {"settings and resources agreeing", "2560x1600", {}, "Xft.dpi:\t192\n", 192},
    };
    for (const Desktop& d : desktops) {
        SCOPED_TRACE(d.what);
        VirtualScreen x(d.size);
        if (x.missing)
            GTEST_SKIP() << "no Xvfb (Debian: xvfb)";
        ASSERT_TRUE(x.up()) << "Xvfb did not start";
        if (!d.workArea.empty())
            x.setWorkArea(d.workArea);
        if (!d.resources.empty())
            x.setResources(d.resources);
        if (d.settingsDpi)
            x.setSettingsDpi(d.settingsDpi);
        const std::optional<QSize> read = WeRead(x.display);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, QtSees(x.display));
    }
}

TEST(ScreenAreaTest, LeavesToQtWhatOnlyQtKnows) {
    VirtualScreen x("2560x1600");
    if (x.missing)
        GTEST_SKIP() << "no Xvfb (Debian: xvfb)";
    ASSERT_TRUE(x.up()) << "Xvfb did not start";
    EXPECT_FALSE(WeRead(x.display, "offscreen"));
    EXPECT_FALSE(WeRead(x.display, "wayland"));
    EXPECT_TRUE(WeRead(x.display, "xcb:nomitshm"));
    qputenv("QT_FONT_DPI", "144");
    EXPECT_FALSE(WeRead(x.display));
    qunsetenv("QT_FONT_DPI");
    // The settings manager says 200 %, the resources nothing.
    x.setSettingsDpi(192);
    EXPECT_FALSE(WeRead(x.display));
    EXPECT_FALSE(WeRead(":99999")); // no such server: Qt will say so itself
}

// A headless Weston for one case, its socket in a runtime folder of its own, which the
// test's environment then names, as a Wayland session's does.
class HeadlessCompositor {
public:
    HeadlessCompositor(const std::string& size, int scale) {
        const std::string width = "--width=" + size.substr(0, size.find('x'));
        const std::string height = "--height=" + size.substr(size.find('x') + 1);
        const std::string factor = "--scale=" + std::to_string(scale);
        const std::string runtime = folder.path().toStdString();
        pid = fork();
        if (pid == 0) {
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("weston", "weston", "--backend=headless-backend.so", "--socket=wayland-area",
                   "--idle-time=0", width.c_str(), height.c_str(), factor.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::string socket = runtime + "/wayland-area";
        struct stat found {};
        for (int i = 0; i < 200 && stat(socket.c_str(), &found) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        up = S_ISSOCK(found.st_mode);
        qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
        qputenv("WAYLAND_DISPLAY", "wayland-area");
    }
    ~HeadlessCompositor() {
        qunsetenv("WAYLAND_DISPLAY");
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    bool up = false;

private:
    QTemporaryDir folder;
    pid_t pid = -1;
};

QSize QtSeesOnWayland() {
    Arguments a({"trivens", "-platform", "wayland"});
    const QGuiApplication app(a.argc, a.argv.data());
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

std::optional<QSize> WeReadOnWayland(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), "trivens");
    Arguments a(std::move(arguments));
    return AvailableAreaFromWindowSystem(a.argc, a.argv.data());
}

TEST(ScreenAreaTest, ReadsWhatQtThenReportsOnWayland) {
    if (system("command -v weston >/dev/null") != 0)
        GTEST_SKIP() << "no Weston (Debian: weston)";
    const std::pair<const char*, int> outputs[] = {
        {"1280x1024", 1}, {"1600x1000", 2}, {"960x600", 3}};
    for (const auto& [size, scale] : outputs) {
        SCOPED_TRACE(std::string(size) + " at scale " + std::to_string(scale));
        const HeadlessCompositor wayland(size, scale);
        ASSERT_TRUE(wayland.up) << "Weston did not start";
        // Named, or found through the session as Qt finds it when nothing is named.
        const std::optional<QSize> read = WeReadOnWayland({"-platform", "wayland"});
        ASSERT_TRUE(read);
        const QByteArray named = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        EXPECT_EQ(WeReadOnWayland(), read);
        qputenv("QT_QPA_PLATFORM", named);
        EXPECT_EQ(*read, QtSeesOnWayland());
    }
    // A compositor named but not there: Qt goes on to X11 or says so itself.
    qputenv("WAYLAND_DISPLAY", "wayland-nobody");
    EXPECT_FALSE(WeReadOnWayland({"-platform", "wayland"}));
    qunsetenv("WAYLAND_DISPLAY");
}

} // namespace
