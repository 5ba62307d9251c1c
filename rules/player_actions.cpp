// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/player_actions.h"

#include <string>

#include "rules/animation.h"
#include "rules/battle.h"
#include "rules/game.h"
#include "rules/mutate.h"
#include "rules/turn.h"
#include "rules/visibility.h"

namespace trivens {

const char* const SECOND_MUTATION_HINT = RULES_TEXT("За ход можно проводить только одну мутацию!");
const char* const NOT_NEIGHBOUR_HINT =
    RULES_TEXT("Эта клетка не граничит с моими: заразить можно только соседнюю!");
const char* const LOW_AGGRESSION_HINT =
    RULES_TEXT("Агрессии не хватает: для новой клетки нужен уровень агрессии выше %1!");
const char* const SECOND_CAPTURE_HINT = RULES_TEXT("За ход можно захватить только одну клетку!");
const char* const CAPTURE_IN_MUTATION_HINT =
    RULES_TEXT("В режиме мутации клетки не захватываются!");

namespace {

void TakeCell(Game& game, Cell& cell) {
    Organism& player = game.organisms[PLAYER];
    NoteHappening(game, Happening::Capture, PLAYER, cell.owner);
    ++player.size;
    cell.owner = PLAYER;
    SetCellSprites(game, cell, PLAYER);
    player.captured = 1;
    game.screen.ShowStats(PLAYER);
    UpdateVisibility(game);
}

// Mutation mode as the game has it, shown on the screen.
void SetMutationMode(Game& game, bool on) {
    game.mutationMode = on;
    game.screen.SetMutationMode(on);
}

// A refused capture says why on the hint line as well, so that it is understood with the
// sound off.
void Refuse(Game& game, const std::string& why) {
    game.screen.PlaySound(Cue::Refusal, Playback::Async);
    game.screen.ShowHint(why);
}

// A capture that may take a cell; the victory check comes after it.
void TryCapture(Game& game, CellPos at) {
    ScreenRequests& screen = game.screen;
    Organism& player = game.organisms[PLAYER];
    // Anything off the board is treated like a hidden cell rather than read outside it.
    if (!OnBoard(at.x, at.y))
        return;
    const int x = at.x;
    const int y = at.y;
    Cell& cell = game.board[x][y];
    if (!cell.visible || cell.owner == PLAYER)
        return;
    if (!HasNeighbourOwnedBy(game, x, y, PLAYER)) {
        Refuse(game, screen.Translate(NOT_NEIGHBOUR_HINT));
        return;
    }
    if (cell.owner == FREE) {
        if (player.aggression > player.size) {
            screen.PlaySound(Cue::Capture, Playback::Async);
            TakeCell(game, cell);
        } else {
            Refuse(game,
                   FillIn(screen.Translate(LOW_AGGRESSION_HINT), {std::to_string(player.size)}));
        }
        return;
    }
    if (Battle(game, PLAYER, cell.owner, true) == PLAYER)
        TakeCell(game, cell);
    else
        screen.PlaySound(Cue::Refusal, Playback::Async);
}

} // namespace

void CaptureCell(Game& game, CellPos cell) {
    // Refusals in mutation mode or after this turn's capture skip the victory check.
    if (game.mutationMode || game.organisms[PLAYER].captured) {
        Refuse(game, game.screen.Translate(game.mutationMode ? CAPTURE_IN_MUTATION_HINT
                                                             : SECOND_CAPTURE_HINT));
        return;
    }
    TryCapture(game, cell);
    AnnounceVictoryIfWon(game);
}

void SwitchMutationMode(Game& game) {
    ScreenRequests& screen = game.screen;
    screen.PlaySound(Cue::MutationClick, Playback::Async);
    if (game.mutationMode) {
        SetMutationMode(game, false);
        return;
    }
    SetMutationMode(game, true);
    screen.ShowStats(PLAYER);
    screen.PaintAffordable();
}

void BuyLevel(Game& game, std::optional<Trait> trait) {
    ScreenRequests& screen = game.screen;
    if (!game.mutationMode)
        return;
    Organism& player = game.organisms[PLAYER];
    if (player.mutated) {
        screen.ShowHint(screen.Translate(SECOND_MUTATION_HINT));
        return;
    }
    if (trait) {
        const MutationRow& row = MutationOf(*trait);
        if (TryMutation(game, PLAYER, row, row.playerCap))
            player.mutated = 1;
    }
    SetMutationMode(game, false);
    screen.ShowStats(PLAYER);
    screen.PaintAffordable();
    UpdateVisibility(game);
}

} // namespace trivens
