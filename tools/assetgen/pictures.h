// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture of the game, drawn from code: the sprite sheets, the menu texture,
// the cursors, the menu images and the application icon.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace assetgen {

QImage CellSheet();      // Im_m: 72 x 144, six kinds of cell, six frames each
QImage SelectionSheet(); // Im_vyd: 36 x 24, the pulsing frame around the cell under the mouse
QImage HeartSheet();     // Im_s: 128 x 64, the beating heart
QImage SparkSheet();     // Im_z: 56 x 14, the twinkling spark of the menu background
QImage MenuTexture();    // Im_texture: 100 x 100, tiles without seams

// "CURS", "CURSPOLE" or "CURSTRV": 32 x 32 with alpha, hot spot at (0, 0).
QImage Cursor(const QString& name);

// "load", "save", "exit", "about" or "help": 16 x 16 with alpha.
QImage MenuImage(const QString& name);

// The application icon, a blue organism, as SVG text and as a square picture.
QByteArray AppIconSvg();
QImage AppIcon(int size);

} // namespace assetgen
