// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An animation frame handed to the X server without Qt's flush. Qt puts a flushed part
// into a picture of its own on the server and copies it onto the window from there,
// with region arithmetic and clip requests around it: a frame tick that changes a few
// small parts many times a second does better to put them onto the window itself.
#pragma once

#include <cstdint>

class QImage;
class QPoint;
class QRect;
class QRegion;
class QWindow;
struct xcb_connection_t;

namespace trivens::platform {

// Puts `part` (in screen pixels) of `picture`, the window's backing store, onto the X11
// window of `window`. The backing store has been painted there, and keeps the part to
// hand over with Qt's next flush of it, should the server need it again. False, with
// nothing sent, where the window's pixels are not laid out as the picture's: not X11,
// not a picture of 32-bit RGB words (RGB32, or premultiplied ARGB32 as Qt keeps an
// opaque window's backing store), not a 24-bit true-colour window of 32-bit pixels in
// the machine's byte order.
bool PutOntoX11Window(QWindow* window, const QImage& picture, const QRegion& part);
// Whether the window is one that PutOntoX11Window puts parts onto, pictures allowing.
bool IsPlainX11Window(QWindow* window);

// Qt's own connection to the X server; null on other windowing systems.
xcb_connection_t* QtX11Connection();

// The X11 window of `window` where PutOntoX11Window can put pictures onto it, with the
// context it draws there with (it lasts as long as that native window); a null
// connection anywhere else.
struct X11Target {
    xcb_connection_t* connection = nullptr;
    std::uint32_t window = 0;
    std::uint32_t context = 0;
};
X11Target X11TargetOf(QWindow* window);

// Puts `rect` of `picture` (32-bit RGB words), each of its pixels a block of `factor`
// × `factor`, onto `drawable` (24 bits deep) of the target's server with its context,
// its top left at `to` in the drawable's pixels; in as many image requests as the
// length of a request without big-request encoding needs.
void PutPicture(const X11Target& on, std::uint32_t drawable, const QImage& picture,
                const QRect& rect, QPoint to, int factor = 1);

} // namespace trivens::platform
