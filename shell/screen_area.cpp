// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/screen_area.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QtGlobal>

#include <wayland-client.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

#include "xdg-output-unstable-v1-client-protocol.h"

namespace trivens {

namespace {

// The value of Qt's option `name` (given as -name or --name) on the command line.
QByteArray QtOption(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i) {
        const char* a = argv[i];
        if (a[0] == '-' && a[1] == '-')
            ++a;
        if (a[0] == '-' && std::strcmp(a + 1, name) == 0)
            return argv[i + 1];
    }
    return {};
}

// The platform named on the command line or in the environment, empty when none is.
QByteArray NamedPlatform(int argc, char** argv) {
    const QByteArray platform = QtOption(argc, argv, "platform");
    return platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platform;
}

// Qt's xcb platform, as it picks one when nothing names another. A Wayland session may
// lead Qt to its Wayland platform.
bool QtWillUseX11(int argc, char** argv) {
    const QByteArray platform = NamedPlatform(argc, argv);
    if (!platform.isEmpty())
        return platform.split(':').first() == "xcb";
    return qgetenv("XDG_SESSION_TYPE") != "wayland" &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt's Wayland platform, when it is named first or, named nothing, finds a compositor
// named: Qt then tries Wayland before X11. Whether Qt gets through is the connection's
// to say.
bool QtMayUseWayland(int argc, char** argv) {
    const QByteArray platform = NamedPlatform(argc, argv);
    if (platform.isEmpty())
        return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray first = platform.split(';').first().split(':').first();
    return first == "wayland" || first == "wayland-egl";
}

// The variables by which Qt takes its desktop scale from elsewhere than the desktop.
bool QtReadsItsOwnDpi() {
    for (const char* name :
         {"QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name, bool onlyIfExists = false) {
    const auto r = Own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type) {
    return Own(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1 << 16), nullptr));
}

// The primary monitor, else the first; the whole root window where RandR lists none.
std::optional<QRect> MonitorGeometry(xcb_connection_t* c, const xcb_screen_t* screen) {
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return std::nullopt;
    const auto version =
        Own(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!version || version->major_version < 1 ||
        (version->major_version == 1 && version->minor_version < 5))
        return std::nullopt;
    const auto monitors =
        Own(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, screen->root, 1), nullptr));
    if (!monitors)
        return std::nullopt;
    std::optional<QRect> found;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& m = *it.data;
        if (!found || m.primary)
            found = QRect(m.x, m.y, m.width, m.height);
        if (m.primary)
            break;
    }
    return found.value_or(QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels));
}

// The window manager's work area: its first rectangle, which is the current desktop's on
// every manager that keeps one per desktop.
QRect WorkArea(xcb_connection_t* c, const xcb_screen_t* screen) {
    const QRect whole(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const auto r = Property(c, screen->root, Atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    if (!r || r->type != XCB_ATOM_CARDINAL || r->format != 32 || r->value_len < 4)
        return whole;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
}

// Xft.dpi of the X resources; 0 when not set. Read as Qt reads it: the form xrdb writes,
// a tab after the colon, and any number.
int ResourceDpi(xcb_connection_t* c, const xcb_screen_t* screen) {
    const auto r = Property(c, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
    if (!r)
        return 0;
    const QByteArray text(static_cast<const char*>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    constexpr QByteArrayView KEY = "Xft.dpi:\t";
    int dpi = 0;
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(KEY)) {
            bool ok = false;
            const double value = line.mid(KEY.size()).toDouble(&ok);
            if (ok)
                dpi = int(value);
        }
    return dpi;
}

// Xft/DPI of the desktop's settings manager (XSETTINGS), in dots per inch; 0 when no
// manager runs or it does not set it, nothing when its settings cannot be read.
std::optional<int> SettingsDpi(xcb_connection_t* c, int screenNumber) {
    const QByteArray selection = "_XSETTINGS_S" + QByteArray::number(screenNumber);
    const auto owner = Own(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, Atom(c, selection)), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return 0;
    const xcb_atom_t settings = Atom(c, "_XSETTINGS_SETTINGS");
    const auto r = Property(c, owner->owner, settings, settings);
    if (!r || r->format != 8)
        return std::nullopt;
    const auto* data = static_cast<const unsigned char*>(xcb_get_property_value(r.get()));
    const int size = xcb_get_property_value_length(r.get());
    if (size < 12)
        return std::nullopt;
    const bool bigEndian = data[0] != 0;
    const auto card = [&](int at, int bytes) -> std::uint32_t {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= std::uint32_t(data[at + (bigEndian ? bytes - 1 - i : i)]) << (8 * i);
        return v;
    };
    const auto padded = [](int n) { return (n + 3) & ~3; };
    const std::uint32_t count = card(8, 4);
    int at = 12;
    for (std::uint32_t k = 0; k < count; ++k) {
        if (at + 4 > size)
            return std::nullopt;
        const int type = data[at];
        const int nameLength = int(card(at + 2, 2));
        const int nameAt = at + 4;
        at = nameAt + padded(nameLength) + 4; // the name, then its last change
        const bool dpi =
            nameLength == 7 && at <= size && std::memcmp(data + nameAt, "Xft/DPI", 7) == 0;
        if (type == 0) { // a whole number
            if (at + 4 > size)
                return std::nullopt;
            if (dpi)
                return int(std::int32_t(card(at, 4)) / 1024);
            at += 4;
        } else if (type == 1) { // a text
            if (at + 4 > size)
                return std::nullopt;
            at += 4 + padded(int(card(at, 4)));
        } else if (type == 2) { // a colour
            at += 8;
        } else {
            return std::nullopt;
        }
    }
    return 0;
}

std::optional<QSize> X11AvailableArea(const char* display) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(display, &screenNumber);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closing(c, &xcb_disconnect);
    if (xcb_connection_has_error(c))
        return std::nullopt;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return std::nullopt;
    const xcb_screen_t* screen = it.data;
    const std::optional<QRect> monitor = MonitorGeometry(c, screen);
    // GNOME keeps a work area for each monitor, which Qt may read in place of the one
    // for the whole desktop.
    if (!monitor || Atom(c, "_GTK_WORKAREAS_D0", true) != XCB_ATOM_NONE)
        return std::nullopt;
    QRect area = *monitor & WorkArea(c, screen);
    if (area.isEmpty())
        area = *monitor;
    // Qt takes the desktop's scale from the settings manager or the resources; where both
    // say something and disagree, only Qt's own look knows which one it follows.
    // Without either, Qt takes 96 dots per inch: no scale.
    const int resourceDpi = ResourceDpi(c, screen);
    const int dpi = resourceDpi > 0 ? resourceDpi : 96;
    const std::optional<int> settingsDpi = SettingsDpi(c, screenNumber);
    if (!settingsDpi || (*settingsDpi > 0 && *settingsDpi != dpi))
        return std::nullopt;
    if (dpi == 96)
        return area.size();
    const double ratio = 96.0 / dpi;
    return QSize(qRound(area.width() * ratio), qRound(area.height() * ratio));
}

// What the compositor tells of its outputs: each one's size in the desktop's logical
// pixels comes through xdg-output, as Qt takes it. An output's events may come in any
// order until its last "done".
struct WaylandOutputs {
    struct Output {
        wl_output* output = nullptr;
        zxdg_output_v1* logical = nullptr;
        QSize size;
        bool sized = false;
    };
    zxdg_output_manager_v1* manager = nullptr;
    std::deque<Output> outputs;
};

template <typename... Args> void Ignore(void*, Args...) {}

void LogicalSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
    auto* output = static_cast<WaylandOutputs::Output*>(data);
    output->size = QSize(width, height);
    output->sized = width > 0 && height > 0;
}

const zxdg_output_v1_listener LOGICAL_LISTENER = {
    Ignore<zxdg_output_v1*, std::int32_t, std::int32_t>,
    LogicalSize,
    Ignore<zxdg_output_v1*>,
    Ignore<zxdg_output_v1*, const char*>,
    Ignore<zxdg_output_v1*, const char*>,
};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t version) {
    auto* outputs = static_cast<WaylandOutputs*>(data);
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        // Version 1 says nothing that is read here; the object only names the output.
        WaylandOutputs::Output& output = outputs->outputs.emplace_back();
        output.output =
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        outputs->manager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface,
                             std::min<std::uint32_t>(version, 2)));
    }
}

const wl_registry_listener REGISTRY_LISTENER = {Global, Ignore<wl_registry*, std::uint32_t>};

const wl_output_listener OUTPUT_LISTENER = {
    Ignore<wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
           const char*, const char*, std::int32_t>,
    Ignore<wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t>,
    Ignore<wl_output*>,
    Ignore<wl_output*, std::int32_t>,
    Ignore<wl_output*, const char*>,
    Ignore<wl_output*, const char*>,
};

// On Wayland a window may lie anywhere on its output: the area is the output's whole
// logical size. Only for a single output, the one Qt makes its primary screen; with more,
// which one that is depends on the order in which Qt hears of them.
std::optional<QSize> WaylandAvailableArea() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return std::nullopt;
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> closing(
        display, &wl_display_disconnect);
    WaylandOutputs found;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &REGISTRY_LISTENER, &found);
    bool answered = wl_display_roundtrip(display) >= 0;
    for (WaylandOutputs::Output& o : found.outputs) {
        wl_output_add_listener(o.output, &OUTPUT_LISTENER, &o);
        if (found.manager) {
            o.logical = zxdg_output_manager_v1_get_xdg_output(found.manager, o.output);
            zxdg_output_v1_add_listener(o.logical, &LOGICAL_LISTENER, &o);
        }
    }
    answered = answered && wl_display_roundtrip(display) >= 0;
    std::optional<QSize> area;
    if (answered && found.outputs.size() == 1 && found.outputs.front().sized)
        area = found.outputs.front().size;
    for (WaylandOutputs::Output& o : found.outputs) {
        if (o.logical)
            zxdg_output_v1_destroy(o.logical);
        wl_output_destroy(o.output);
    }
    if (found.manager)
        zxdg_output_manager_v1_destroy(found.manager);
    wl_registry_destroy(registry);
    return area;
}

} // namespace

std::optional<QSize> AvailableAreaFromWindowSystem(int argc, char** argv) {
    if (QtReadsItsOwnDpi())
        return std::nullopt;
    if (QtMayUseWayland(argc, argv))
        return WaylandAvailableArea();
    if (!QtWillUseX11(argc, argv))
        return std::nullopt;
    const QByteArray display = QtOption(argc, argv, "display");
    return X11AvailableArea(display.isEmpty() ? nullptr : display.constData());
}

} // namespace trivens
