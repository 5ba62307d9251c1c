// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the game's own drawing enlarged by whole pixels, for the windows' scale:
// each picture pixel becomes an N × N block, never a blend of its neighbours.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

class QWidget;

namespace trivens::platform {

// The screens' device pixel ratio rounded to a whole factor, at least 1.
int WholePixelRatio();

// The picture N times larger by whole pixels, marked as N device pixels to each of its own.
QPixmap EnlargedPixmap(const QImage& picture, int factor);

// The icon with its first size also drawn 2, 3 and 4 times larger by whole pixels, so
// that Qt picks an exact size at every factor instead of smoothing one.
QIcon PixelArtIcon(const QIcon& icon);
// Does that for every action below root that carries an icon (a form's menu items).
void UsePixelArtIcons(QWidget* root);

} // namespace trivens::platform
