// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/new_game.h"

#include "rules/animation.h"
#include "rules/game.h"

namespace trivens {

// Puts a game into its starting state, reusing whatever the Game object held before. NewGame
// resets the board, draws the start cells and then fills the records. That order is needed:
// PlaceOrganisms draws only among free cells, so the board must have been freed first, and the
// history is started from finished records.
const char* const OPPONENT_NAMES[4] = {"Зеномиус", "Акиус", "Уренус", "Свиус"};

void ResetBoard(Game& game) {
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            Cell& cell = game.board[x][y];
            cell.owner = FREE;
            SetCellVisible(game, cell, false);
            SetCellSprites(game, cell, FREE);
            // elapsed and delay carry over from the previous game on purpose: the
            // board keeps its shimmer instead of every cell starting in step.
            cell.anim.x = x * CELL_PX;
            cell.anim.y = y * CELL_PX;
            cell.anim.frame = game.random.Draw(6);
            StepCellAnim(game.random, cell.anim);
        }
    }
}

CellPos PlaceOrganisms(Game& game) {
    CellPos start{0, 0};
    for (int j = 0; j < ORGANISM_COUNT; ++j) {
        const CellPos cell = RandomCell(
            game.random, [&game](int cx, int cy) { return game.board[cx][cy].owner == FREE; });
        // Marked before the next draw, so that the free-cell test turns this cell down and no two
        // organisms share a start.
        game.board[cell.x][cell.y].owner = j;
        SetCellSprites(game, game.board[cell.x][cell.y], j);
        if (j == PLAYER)
            start = cell;
    }
    return start;
}

CellPos NewGame(Game& game, const std::string& playerName) {
    ResetBoard(game);
    const CellPos start = PlaceOrganisms(game);
    // ResetBoard has hidden every cell, so this one has to be shown again.
    SetCellVisible(game, game.board[start.x][start.y], true);
    for (Organism& record : game.organisms) {
        InitOrganism(record);
        for (Tentacle& slot : record.tentacles)
            slot = Tentacle{};
    }
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        game.organisms[k].name = OPPONENT_NAMES[k];
    game.organisms[PLAYER].name = playerName;
    game.turn = 0;
    // Comes after the loop over the records because Start copies their sizes and amino acids as
    // turn 0; any earlier it would copy the previous game's figures.
    game.history.Start(0, game.organisms);
    return start;
}

} // namespace trivens
