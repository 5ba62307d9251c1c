// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the game's own drawing enlarged by whole pixels, for the windows' scale:
// each picture pixel becomes an N × N block, never a blend of its neighbours.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegion>

#include <functional>

class QPaintDevice;
class QWidget;

namespace trivens::platform {

// One of the program's own PNG pictures, read by the PNG reader alone: a reader left to
// find the kind of a file loads every image plugin to ask it, which costs the start a
// few milliseconds. A null image when it cannot be read.
QImage ReadPng(const QString& path);

// The screens' device pixel ratio rounded to a whole factor, at least 1.
int WholePixelRatio();

// The picture N times larger by whole pixels, marked as N device pixels to each of its own.
QPixmap EnlargedPixmap(const QImage& picture, int factor);

// Writes the part of `picture` (RGB32) that a paint asks for straight into the picture
// being painted: `device` at `offset`, as the painting widget's redirected() gives them,
// the widget at device pixel ratio `ratio`. The picture's top left lies at the widget's,
// `part` is in the widget's pixels, and each picture pixel becomes a block of N × N
// screen pixels at a whole factor N. A painter's set-up costs more than such a copy.
// False, with nothing written, where only a painter can do it: a device that is not a
// 32-bit picture at that ratio, or a ratio between whole factors.
bool CopyIntoPaint(QPaintDevice* device, QPoint offset, qreal ratio, const QImage& picture,
                   const QRegion& part);

// Has `write` put `part` of the top-level `window` (in its pixels) straight into the
// window's backing store, and hands that part to the window system, without a paint
// event: a frame tick then costs neither the repaint's region arithmetic nor the wake-up
// that marking a widget dirty posts. For a part that the window's own repaint would fill
// with the very same pixels. False, with nothing handed over, where the window cannot be
// painted so (not exposed, not at its size) or `write` could not write.
bool PaintStraight(QWidget* window, const QRegion& part,
                   const std::function<bool(QPaintDevice*)>& write);
// PaintStraight without the hand-over, for a part that the window shows already (the
// copies of ServerPictures): Qt sends it from the backing store only where it shows that
// part again.
bool WriteStraight(QWidget* window, const QRegion& part,
                   const std::function<bool(QPaintDevice*)>& write);

// The picture as an icon, also drawn 2, 3 and 4 times larger by whole pixels, so that Qt
// picks an exact size at every factor instead of smoothing one.
QIcon PixelArtIcon(const QImage& picture);
// Gives every action below root that names its picture in the property PIXEL_ART_ICON
// (a form's menu items) that icon. The form names a picture rather than carrying an
// icon, which would be read and thrown away.
inline constexpr char PIXEL_ART_ICON[] = "pixelArtIcon";
void UsePixelArtIcons(QWidget* root);

} // namespace trivens::platform
