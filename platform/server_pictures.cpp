// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/server_pictures.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <utility>

#include "platform/x11_frames.h"

namespace trivens::platform {

// The windows X11TargetOf answers for are 24 bits deep.
constexpr std::uint8_t DEPTH = 24;

std::unique_ptr<ServerPictures> ServerPictures::For(QWidget* window, Store store) {
    const qreal ratio = window->devicePixelRatioF();
    const int n = int(ratio);
    if (!window->isWindow() || !window->windowHandle() || n != ratio || n < 1)
        return nullptr;
    const X11Target target = X11TargetOf(window->windowHandle());
    if (!target.connection)
        return nullptr;
    std::unique_ptr<ServerPictures> server(new ServerPictures);
    server->connection = target.connection;
    server->window = window;
    server->windowId = target.window;
    server->context = target.context;
    server->factor = n;
    server->store = std::move(store);
    // Qt answers an expose from the backing store, which must hold what the window showed.
    window->windowHandle()->installEventFilter(server.get());
    window->installEventFilter(server.get());
    return server;
}

ServerPictures::~ServerPictures() {
    // At the end of the program the connection may have gone first, and with it all this.
    if (QtX11Connection() != connection)
        return;
    for (const std::uint32_t pixmap : pixmaps)
        xcb_free_pixmap(connection, pixmap);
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
    xcb_create_pixmap(connection, DEPTH, pixmap, windowId, std::uint16_t(picture.width() * factor),
                      std::uint16_t(picture.height() * factor));
    PutPicture(X11Target{connection, windowId, context}, pixmap, picture, picture.rect(),
               QPoint(0, 0), factor);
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
    PutPicture(X11Target{connection, windowId, context}, windowId, picture, from, to * factor,
               factor);
}

void ServerPictures::send() {
    xcb_flush(connection);
}

} // namespace trivens::platform
