// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the game's own drawing enlarged by whole pixels, for the windows' scale:
// each picture pixel becomes an N × N block, never a blend of its neighbours.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

class QPaintDevice;
class QRegion;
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

// The one shortcut of the windows' paints, for the board and the hearts, whose frame
// tick repaints 25 times a second: `part` of `picture` (RGB32) copied row by row into the
// picture being painted, each picture pixel a block of N × N screen pixels, where a
// painter's set-up would cost more than the copy. Measured on Xvfb at 1×, a new game idles
// at 0.45 % of a core with it and 0.51 % without (3.4 and 4.0 times the bare window).
// `device` and `offset` are the painting widget's redirected(), the widget opaque, at
// device pixel ratio `ratio`, the picture's top left at its own. False, with nothing
// written, where a painter must draw it: the shortcut switched off, a device that is
// not a 32-bit picture at that ratio, a ratio between whole factors.
bool CopyIntoPaint(QPaintDevice* device, QPoint offset, qreal ratio, const QImage& picture,
                   const QRegion& part);
// The switch of CopyIntoPaint: on unless TRIVENS_PLAIN_PAINT is 1 in the environment.
void SetCopyIntoPaint(bool on);

// The picture as an icon, also drawn 2, 3 and 4 times larger by whole pixels, so that Qt
// picks an exact size at every factor instead of smoothing one.
QIcon PixelArtIcon(const QImage& picture);
// Gives every action below root that names its picture in the property PIXEL_ART_ICON
// (a form's menu items) that icon. The form names a picture rather than carrying an
// icon, which would be read and thrown away.
inline constexpr char PIXEL_ART_ICON[] = "pixelArtIcon";
void UsePixelArtIcons(QWidget* root);

} // namespace trivens::platform
