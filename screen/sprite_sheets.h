// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four sprite sheets and the menu background's texture, read from the program's
// resources as RGB32 pictures ready for the masked draw.
//
// The menu window owns one SpriteSheets for the whole run (it is created with the menu,
// before the game window) and hands it to the game window, which only borrows it:
//     SpriteSheets sheets = SpriteSheets::FromResources();   // member of the menu
//     GameWindow game(sheets, &menu);                             // must not outlive sheets
// The sprites name their sheet by trivens::Sheet; sheet(Sheet) resolves the name.
#pragma once

#include <QImage>

#include "rules/game_state.h"

namespace trivens {

struct SpriteSheets {
    QImage cells;     // 72 x 144: the six kinds of cell
    QImage selection; // 36 x 24: the selection frame
    QImage heart;     // 128 x 64: the heart
    QImage spark;     // 56 x 14: the menu's spark
    QImage texture;   // the menu background

    // ":/Im_m.png" and so on; a missing picture stays null.
    static SpriteSheets FromResources();

    const QImage& sheet(Sheet which) const;
};

} // namespace trivens
