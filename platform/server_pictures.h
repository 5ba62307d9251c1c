// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures that the X server keeps for a top-level window, and copies of their parts into
// the window made by the server itself: a frame tick then sends a request of a few bytes
// for a changed part instead of its pixels, and all of a tick's requests in one write.
//
// The window's backing store does not get those parts at once: they are left for later,
// and brought into it before Qt shows any of them itself (an expose) or when asked, so
// that Qt never shows what the window showed before.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace trivens::platform {

class ServerPictures : public QObject {
public:
    // Brings a part of the window (its pixels) into its backing store as the window's
    // paint would leave it, without handing it to the window system.
    using Store = std::function<void(const QRegion& part)>;

    // For the top-level `window`, once it is created, where the server shows what Qt
    // sends without change (X11TargetOf finds its X11 window) at a whole device pixel
    // ratio. Null anywhere else.
    static std::unique_ptr<ServerPictures> For(QWidget* window, Store store);
    ~ServerPictures() override;

    // True while the window is still the one it was made for, at the same factor.
    bool fits() const;

    // The copies sent show `part` of the window (its pixels), which its backing store
    // gets later.
    void leaveForLater(const QRegion& part);
    // The backing store gets what was left for later.
    void catchUp();

    // Hands `picture` (RGB32) to the server, each pixel a block at the window's factor;
    // the number to copy it by.
    int keep(const QImage& picture);
    // Part `from` (picture pixels) of kept picture `which`, its top left at `to` (the
    // window's pixels).
    void copy(int which, const QRect& from, QPoint to);
    // Part `from` of `picture` (RGB32), its pixels sent, its top left at `to`.
    void put(const QImage& picture, const QRect& from, QPoint to);
    // Sends the copies asked for since the last time.
    void send();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ServerPictures() = default;

    xcb_connection_t* connection = nullptr;
    QWidget* window = nullptr;
    std::uint32_t windowId = 0;
    std::uint32_t context = 0;
    int factor = 1;
    std::vector<std::uint32_t> pixmaps;
    Store store;
    QRegion later;
};

} // namespace trivens::platform
