// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/new_game.h"

#include "rules/animation.h"
#include "rules/game_state.h"
#include "rules/history.h"
#include "rules/random.h"

namespace trivens {

// Builds the starting state of a game in the global board and records. NewGame clears the board,
// places the organisms and reveals the player's cell, then resets and names the records before the
// history starts. ResetBoard has to run before PlaceOrganisms, which picks only among free cells.
const char* const OPPONENT_NAMES[4] = {"Зеномиус", "Акиус", "Уренус", "Свиус"};

void ResetBoard() {
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            TCell& cell = Board[x][y];
            cell.owner = FREE;
            SetCellVisible(cell, false);
            SetCellSprites(cell, FREE);
            // elapsed and delay carry over from the previous game on purpose: the
            // board keeps its shimmer instead of every cell starting in step.
            cell.anim.x = x * CELL_PX;
            cell.anim.y = y * CELL_PX;
            cell.anim.frame = Random(6);
            StepCellAnim(cell.anim);
        }
    }
}

void PlaceOrganisms() {
    for (int j = 0; j < ORGANISM_COUNT; ++j) {
        const auto [x, y] = RandomCell([](int cx, int cy) { return Board[cx][cy].owner == FREE; });
        // The cell is claimed at once, so the next draw's FREE test rejects it and no two
        // organisms share a start.
        Board[x][y].owner = j;
        SetCellSprites(Board[x][y], j);
        if (j == PLAYER) {
            CurX = x;
            CurY = y;
        }
    }
}

void NewGame(const std::string& playerName) {
    ResetBoard();
    PlaceOrganisms();
    SetCellVisible(Board[CurX][CurY], true);
    SelAnim.x = CurX * CELL_PX;
    SelAnim.y = CurY * CELL_PX;
    for (TGamer& record : Org) {
        InitOrganism(record);
        for (TTentacle& slot : record.schup)
            slot = TTentacle{};
    }
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        Org[k].name = OPPONENT_NAMES[k];
    Org[PLAYER].name = playerName;
    Turn = 0;
    // This comes last because Start copies size and amin from Org into the record of turn 0; any
    // earlier, it could take the previous game's figures.
    History().Start(0);
}

} // namespace trivens
