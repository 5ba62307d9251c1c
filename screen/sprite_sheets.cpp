// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/sprite_sheets.h"

#include "platform/pixel_art.h"

namespace trivens {

namespace {

// Loads the sprite pictures from the program's resources and hands them out by kind. Each is
// converted to RGB32; a null picture is passed on as it is.
QImage Load(const char* resource) {
    const QImage image = platform::ReadPng(QString::fromLatin1(resource));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Filled by position: swapping two files here would still compile but show the wrong sprites.
SpriteSheets SpriteSheets::FromResources() {
    return {Load(":/Im_m.png"), Load(":/Im_vyd.png"), Load(":/Im_s.png"), Load(":/Im_z.png"),
            Load(":/Im_texture.png")};
}

// The reference points into this object and must not outlive it.
const QImage& SpriteSheets::sheet(Sheet which) const {
    switch (which) {
    case Sheet::Cells:
        return cells;
    case Sheet::Selection:
        return selection;
    case Sheet::Heart:
        return heart;
    case Sheet::Spark:
        return spark;
    }
    return cells;
}

} // namespace trivens
