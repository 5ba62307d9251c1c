// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One game as a value: the board, the five organisms, the turn, its random draws, its
// history and the screen it talks to. Every rule takes the game it works on, so that
// games can live side by side (one for each core of the simulator, one for each test).
#pragma once

#include <cstdint>

#include "rules/game_state.h"
#include "rules/history.h"
#include "rules/random.h"
#include "rules/screen_requests.h"

namespace trivens {

struct Game {
    // board[x][y]: x is the column, y the row. Turns, battles and mutations change owners;
    // the visibility rule writes `visible`; the board's tick steps the visible cells' frames.
    Cell board[BOARD_SIZE][BOARD_SIZE];
    // Opponents 0..3, then the player.
    Organism organisms[ORGANISM_COUNT];
    // Counted by the turn.
    std::int32_t turn = 0;
    // While it is on, the captions of the panel buy and the board and the turn wait. Not
    // saved: a load leaves it off.
    bool mutationMode = false;
    // "Быстрая битва": copied at every new game from the check mark of a menu item that is
    // never shown, so it is always 1; nothing reads it.
    std::uint8_t quickBattle = 1;
    RandomDraws random;
    GameHistory history;
    // Recording can be switched off, for measuring what it costs.
    bool recordingHistory = true;
    // Grows with every change of what the board shows apart from the frames (see
    // SetCellSprites and SetCellVisible). Whoever draws the board compares its cells with
    // what it drew only after it moved.
    std::uint64_t boardRevision = 0;
    // What the rules ask of the screen; no-ops until the window fills it.
    ScreenRequests screen;
};

// True when one of the side neighbours of (x, y) belongs to organism `owner`.
bool HasNeighbourOwnedBy(const Game& game, int x, int y, int owner);

// True while at least one of the four opponents is alive.
bool AnyOpponentAlive(const Game& game);

// Called by the rules where something happens.
inline void NoteHappening(Game& game, Happening kind, int actor, int other = 0) {
    if (game.recordingHistory)
        game.history.Note(kind, actor, other);
}

} // namespace trivens
