// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests that open the game window need first, as the program has it before its
// first window: the game's fonts installed and its sprite sheets loaded.
#pragma once

#include "platform/fonts.h"
#include "screen/sprite_sheets.h"

namespace trivens::testing {

// False when the sheets could not be loaded.
inline bool LoadGameLook(SpriteSheets& sheets) {
    platform::InstallGameFonts();
    sheets = SpriteSheets::FromResources();
    return !sheets.cells.isNull();
}

} // namespace trivens::testing
