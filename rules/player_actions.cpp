// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/player_actions.h"

#include "rules/animation.h"
#include "rules/battle.h"
#include "rules/game.h"
#include "rules/mutate.h"
#include "rules/turn.h"
#include "rules/visibility.h"

namespace trivens {

const char* const SECOND_MUTATION_HINT = RULES_TEXT("За ход можно проводить только одну мутацию!");

namespace {

void TakeCell(Game& game, TCell& cell) {
    TGamer& player = game.organisms[PLAYER];
    NoteHappening(game, Happening::Capture, PLAYER, cell.owner);
    ++player.size;
    cell.owner = PLAYER;
    SetCellSprites(game, cell, PLAYER);
    player.captured = 1;
    game.screen.ShowStats(PLAYER);
    UpdateVisibility(game);
}

// A click on the board that may take a cell; the victory check comes after it.
void TryCapture(Game& game, int X, int Y) {
    ScreenRequests& screen = game.screen;
    TGamer& player = game.organisms[PLAYER];
    // The board widget reports only its own pixels; anything else is treated like a
    // hidden cell rather than read outside the board.
    if (X < 0 || Y < 0 || X >= BOARD_PX || Y >= BOARD_PX)
        return;
    const int x = X / CELL_PX;
    const int y = Y / CELL_PX;
    TCell& cell = game.board[x][y];
    if (!cell.visible || cell.owner == PLAYER)
        return;
    if (!HasNeighbourOwnedBy(game, x, y, PLAYER)) {
        screen.PlaySound(Cue::No, Playback::Async);
        return;
    }
    if (cell.owner == FREE) {
        if (player.agsize > player.size) {
            screen.PlaySound(Cue::Zahvat, Playback::Async);
            TakeCell(game, cell);
        } else {
            screen.PlaySound(Cue::No, Playback::Async);
        }
        return;
    }
    if (Battle(game, PLAYER, cell.owner, true) == PLAYER)
        TakeCell(game, cell);
    else
        screen.PlaySound(Cue::No, Playback::Async);
}

} // namespace

void GameBoxMouseDown(Game& game, int X, int Y) {
    ScreenRequests& screen = game.screen;
    // Refusals in mutation mode or after this turn's capture skip the victory check.
    if (screen.MutationMode() || game.organisms[PLAYER].captured) {
        screen.PlaySound(Cue::No, Playback::Async);
        return;
    }
    TryCapture(game, X, Y);
    AnnounceVictoryIfWon(game);
}

void BMutClick(Game& game) {
    ScreenRequests& screen = game.screen;
    screen.PlaySound(Cue::ClickMut, Playback::Async);
    if (screen.MutationMode()) {
        screen.SetMutationMode(false);
        return;
    }
    screen.SetMutationMode(true);
    screen.ShowStats(PLAYER);
    screen.PaintAffordable();
}

void Label3Click(Game& game, std::string_view labelName) {
    ScreenRequests& screen = game.screen;
    if (!screen.MutationMode())
        return;
    TGamer& player = game.organisms[PLAYER];
    if (player.mutated) {
        screen.ShowHint(screen.Translate(SECOND_MUTATION_HINT));
        return;
    }
    // The key legend's labels share this handler and find no row: they buy nothing.
    if (const MutationRow* row = MutationByLabel(labelName))
        if (TryMutation(game, PLAYER, *row, row->playerCap))
            player.mutated = 1;
    screen.SetMutationMode(false);
    screen.ShowStats(PLAYER);
    screen.PaintAffordable();
    UpdateVisibility(game);
}

} // namespace trivens
