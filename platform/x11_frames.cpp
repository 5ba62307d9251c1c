// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11_frames.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace trivens::platform {

namespace {

// What the server said of a window, asked once for each native window.
struct Target {
    // Zero until the first Check. No X window has the id 0, so the comparison in TargetOf always
    // sends a fresh entry to the server.
    xcb_window_t window = 0;
    bool fits = false;
    // Stays 0 for a window that does not fit, so a 0 here also tells that there is no context to
    // free.
    xcb_gcontext_t gc = 0;
};

// The map is keyed by the address of the window, so an entry must go when its window does: a later
// window could get the same address. Entries keep their place when the map grows, which lets
// TargetOf hand out a pointer to one.
std::unordered_map<const QWindow*, Target>& Targets() {
    static std::unordered_map<const QWindow*, Target> targets;
    return targets;
}

xcb_connection_t* Connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The server's pixels of depth 24 are a picture's RGB32 words, row after row.
bool ServerPixelsAreWords(const xcb_setup_t* setup) {
    // The server announces its byte order at connection time. It has to equal this machine's,
    // since the words are sent without swapping.
    const bool lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    if (lsbFirst != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN))
        return false;
    // The format listed for depth 24 decides. With 32 bits per pixel and rows padded to 32 bits, a
    // row of 3 pixels takes exactly 12 bytes, so rows can follow each other without gaps.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24)
            return f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    return false;
}

// Looks the visual up on the screen that `root` belongs to. The masks asked for are those of a
// QRgb word, with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
bool IsRgbVisual(const xcb_setup_t* setup, xcb_window_t root, xcb_visualid_t id) {
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        if (s.data->root != root)
            continue;
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == id)
                    return d.data->depth == 24 && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                           v.data->blue_mask == 0xff;
    }
    return false;
}

// One round trip for the window's depth and visual, and a context to draw on it with.
Target Check(xcb_connection_t* c, xcb_window_t window) {
    Target target{window};
    // Both requests go out before either reply is waited for; waiting after each would cost a
    // second round trip.
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, geometryCookie, nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, attributesCookie, nullptr);
    const xcb_setup_t* setup = xcb_get_setup(c);
    // A failed request gives a null reply, so the pointers are tested before they are read, and
    // such a window counts as not fitting.
    target.fits = geometry && attributes && geometry->depth == 24 && ServerPixelsAreWords(setup) &&
                  IsRgbVisual(setup, geometry->root, attributes->visual);
    // Replies belong to the caller and are freed here, null ones included. The setup belongs to
    // the connection and must not be freed.
    std::free(geometry);
    std::free(attributes);
    if (target.fits) {
        target.gc = xcb_generate_id(c);
        // Without this, copies made with the context would bring exposure events back from the
        // server.
        const std::uint32_t noExposures = 0;
        xcb_create_gc(c, target.gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    return target;
}

// The target of `window` as it stands, asked again when the native window changed.
const Target* TargetOf(xcb_connection_t* c, QWindow* window) {
    // Asking for the id creates the native window if there is none yet.
    const auto id = xcb_window_t(window->winId());
    auto& targets = Targets();
    auto found = targets.find(window);
    if (found == targets.end()) {
        found = targets.emplace(window, Target{}).first;
        // Connected only when the entry is first made, so each entry has one handler. By the time
        // the signal comes the window is already being destroyed, so its pointer serves as a key
        // and is not followed.
        QObject::connect(window, &QObject::destroyed, qGuiApp, [window] {
            auto& all = Targets();
            if (const auto gone = all.find(window); gone != all.end()) {
                if (gone->second.gc != 0)
                    if (xcb_connection_t* x = Connection())
                        xcb_free_gc(x, gone->second.gc);
                all.erase(gone);
            }
        });
    }
    // Qt may give the same QWindow a new native window. The old context is a server resource of
    // its own and has to be freed before Check replaces the entry. A window that does not fit is
    // remembered as well, and not asked about again.
    if (found->second.window != id) {
        if (found->second.gc != 0)
            xcb_free_gc(c, found->second.gc);
        found->second = Check(c, id);
    }
    return &found->second;
}

} // namespace

xcb_connection_t* QtX11Connection() {
    return Connection();
}

X11Target X11TargetOf(QWindow* window) {
    xcb_connection_t* c = Connection();
    if (!c || !window || xcb_connection_has_error(c) != 0)
        return {};
    const Target* target = TargetOf(c, window);
    return target->fits ? X11Target{c, target->window, target->gc} : X11Target{};
}

bool IsPlainX11Window(QWindow* window) {
    return X11TargetOf(window).connection != nullptr;
}

void PutPicture(const X11Target& on, std::uint32_t drawable, const QImage& picture,
                const QRect& rect, QPoint to, int factor) {
    const int n = factor;
    // An empty rectangle has to leave here, because the width is a divisor below.
    const int width = rect.width() * n, height = rect.height() * n;
    if (width <= 0 || height <= 0)
        return;
    constexpr std::uint32_t MOST_WORDS = 65535;
    const std::uint32_t words = std::min(xcb_get_maximum_request_length(on.connection), MOST_WORDS);
    const std::uint32_t headerWords = sizeof(xcb_put_image_request_t) / 4;
    // A request holds its header and whole rows. With a limit of 65535 words, a 6-word header and
    // a width of 1000, 65 rows fit, so a height of 200 goes out as 65, 65, 65 and 5.
    const int rowsAtOnce = std::max<int>(1, int((words - headerWords) / std::uint32_t(width)));
    // Kept between calls to save allocations, and shared by all of them, so two threads must not
    // be in here together.
    static std::vector<std::uint32_t> rows;
    for (int y = 0; y < height; y += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, height - y);
        // The last batch may be shorter; the size set here is also the byte count sent.
        rows.resize(std::size_t(width) * std::size_t(count));
        std::uint32_t* out = rows.data();
        for (int j = 0; j < count; ++j, out += width) {
            // Dividing by the factor repeats source rows: with a factor of 3, output rows 0 to 2
            // all read the first row of `rect`.
            const auto* line =
                reinterpret_cast<const QRgb*>(picture.constScanLine(rect.top() + (y + j) / n)) +
                rect.left();
            if (n == 1)
                std::memcpy(out, line, std::size_t(width) * 4);
            else
                for (int x = 0; x < width; ++x)
                    out[x] = line[x / n];
        }
        // The request is copied into the connection's queue, or written, before the call
        // returns: the rows can be used again at once.
        xcb_put_image(on.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, on.context,
                      std::uint16_t(width), std::uint16_t(count), std::int16_t(to.x()),
                      std::int16_t(to.y() + y), 0, 24, std::uint32_t(rows.size() * 4),
                      reinterpret_cast<const std::uint8_t*>(rows.data()));
    }
}

bool PutOntoX11Window(QWindow* window, const QImage& picture, const QRegion& part) {
    // Qt hands an opaque window's picture to the server as it stands, alpha byte and all.
    const QImage::Format format = picture.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    const X11Target on = X11TargetOf(window);
    if (!on.connection)
        return false;
    for (const QRect& asked : part) {
        // Clipping keeps the reads inside the picture. A rectangle that falls wholly outside
        // becomes empty, and PutPicture drops it.
        const QRect r = asked & picture.rect();
        PutPicture(on, on.window, picture, r, r.topLeft());
    }
    // Requests may wait in xcb's queue until a flush; one after the loop sends the whole part
    // together.
    xcb_flush(on.connection);
    return true;
}

} // namespace trivens::platform
