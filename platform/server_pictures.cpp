// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/server_pictures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace trivens::platform {

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

xcb_connection_t* QtConnection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The pixels of RGB32 as they lie in memory on this computer, and true colour with eight
// bits a channel in that order: what Qt's backing store sends at depth 24.
bool ShowsRgb32AsItIs(xcb_connection_t* c, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const auto order =
        Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != order)
        return false;
    bool whole32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24)
            whole32 = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!whole32)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return d.data->depth == 24 && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                           v.data->blue_mask == 0xff;
    return false;
}

} // namespace

std::unique_ptr<ServerPictures> ServerPictures::For(QWidget* window, Store store) {
    xcb_connection_t* c = QtConnection();
    const qreal ratio = window->devicePixelRatioF();
    const int n = int(ratio);
    if (!c || !window->isWindow() || !window->windowHandle() || n != ratio || n < 1)
        return nullptr;
    const auto id = xcb_window_t(window->winId());
    const auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    const auto attributes =
        Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    if (!geometry || !attributes || geometry->depth != 24 ||
        !ShowsRgb32AsItIs(c, attributes->visual))
        return nullptr;
    std::unique_ptr<ServerPictures> server(new ServerPictures);
    server->connection = c;
    server->window = window;
    server->windowId = id;
    server->depth = geometry->depth;
    server->factor = n;
    server->maxRequestBytes = xcb_get_maximum_request_length(c) * 4;
    server->store = std::move(store);
    // Qt answers an expose from the backing store, which must hold what the window showed.
    window->windowHandle()->installEventFilter(server.get());
    window->installEventFilter(server.get());
    server->context = xcb_generate_id(c);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, server->context, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return server;
}

ServerPictures::~ServerPictures() {
    // At the end of the program the connection may have gone first, and with it all this.
    if (QtConnection() != connection)
        return;
    for (const std::uint32_t pixmap : pixmaps)
        xcb_free_pixmap(connection, pixmap);
    xcb_free_gc(connection, context);
    xcb_flush(connection);
}

void ServerPictures::leaveForLater(const QRegion& part) {
    later += part;
}

void ServerPictures::catchUp() {
    if (later.isEmpty())
        return;
    const QRegion part = std::exchange(later, QRegion());
    store(part);
}

// Qt shows a part of the window from its backing store at an expose, and may move parts
// of it there when its layout moves its widgets.
bool ServerPictures::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose || event->type() == QEvent::LayoutRequest)
        catchUp();
    return QObject::eventFilter(watched, event);
}

bool ServerPictures::fits() const {
    return window->winId() == windowId && window->devicePixelRatioF() == factor;
}

int ServerPictures::keep(const QImage& picture) {
    const std::uint32_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, depth, pixmap, windowId, std::uint16_t(picture.width() * factor),
                      std::uint16_t(picture.height() * factor));
    putScaled(pixmap, picture, picture.rect(), QPoint(0, 0));
    pixmaps.push_back(pixmap);
    return int(pixmaps.size()) - 1;
}

void ServerPictures::copy(int which, const QRect& from, QPoint to) {
    const int n = factor;
    xcb_copy_area(connection, pixmaps[std::size_t(which)], windowId, context,
                  std::int16_t(from.x() * n), std::int16_t(from.y() * n), std::int16_t(to.x() * n),
                  std::int16_t(to.y() * n), std::uint16_t(from.width() * n),
                  std::uint16_t(from.height() * n));
}

void ServerPictures::put(const QImage& picture, const QRect& from, QPoint to) {
    putScaled(windowId, picture, from, to * factor);
}

void ServerPictures::send() {
    xcb_flush(connection);
}

void ServerPictures::putScaled(std::uint32_t drawable, const QImage& picture, const QRect& rect,
                               QPoint to) {
    const int n = factor;
    const int width = rect.width() * n, height = rect.height() * n;
    if (width <= 0 || height <= 0)
        return;
    const int rowsAtOnce =
        std::max(1, int((maxRequestBytes - sizeof(xcb_put_image_request_t)) / (width * 4u)));
    for (int y = 0; y < height; y += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, height - y);
        rows.resize(std::size_t(width) * std::size_t(count));
        std::uint32_t* out = rows.data();
        for (int j = 0; j < count; ++j) {
            const auto* line =
                reinterpret_cast<const QRgb*>(picture.constScanLine(rect.top() + (y + j) / n)) +
                rect.left();
            for (int x = 0; x < width; ++x)
                *out++ = line[x / n];
        }
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, context,
                      std::uint16_t(width), std::uint16_t(count), std::int16_t(to.x()),
                      std::int16_t(to.y() + y), 0, depth,
                      std::uint32_t(rows.size() * sizeof(std::uint32_t)),
                      reinterpret_cast<const std::uint8_t*>(rows.data()));
    }
}

} // namespace trivens::platform
