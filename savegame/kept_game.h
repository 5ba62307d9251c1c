// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in progress, kept in one saved-game file of the player's data folder, so that
// no way out of the program loses it. A game that was won or lost is not kept.
#pragma once

#include <QString>

namespace trivens {

// The kept file's name, one a player recognises among the saved games.
inline constexpr char KEPT_GAME_FILE_NAME[] = "Последняя игра.trv";

// The data folder and the kept file in it; empty when the player has no home folder.
QString KeptGameFolder();
QString KeptGamePath();

// Writes the game in progress over the kept file; once the game has been won or lost it
// removes the file instead. A game before its first turn replaces nothing. Silent: when
// the file cannot be written the last good copy stays as it was.
void KeepGameInProgress();

} // namespace trivens
