// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the board and of mutation mode: the texts alone, made from
// the game as it stands, so that they are checked without a screen.
#pragma once

#include <QString>

#include "rules/player_actions.h"
#include "rules/random.h" // CellPos

namespace trivens {

struct Game;

// The cell's description: what a press would do ("Enter заражает клетку").
QString PressDescription(const Game& game, CellPos cell);

// Said after a press on `cell`, which `ownerBefore` held before it: the capture or the lost
// battle (`outcome`, what the press would have done). A refusal says nothing here: the
// rules' hint tells why, and it is spoken as it shows.
QString PressResult(const Game& game, CellPos cell, int ownerBefore, PressOutcome outcome);

// The caption of MUTATIONS[index] in mutation mode: its name, level, price and whether the
// player can pay for it.
QString MutationCaptionText(const Game& game, int index);

// Said as mutation mode starts with the frame on MUTATIONS[index], and as it is left.
QString MutationModeText(const Game& game, int index);
QString MutationCancelledText();

// Said after a purchase in mutation mode: the new level, or why nothing was bought.
QString PurchaseResult(const Game& game, int index, std::int32_t levelBefore,
                       std::int32_t aminoAcidsBefore);

} // namespace trivens
