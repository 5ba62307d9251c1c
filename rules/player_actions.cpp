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

// Carries out what the player does between turns: pressing a cell and buying a level.
// OutcomeOfPress decides what a press means without changing anything, and CaptureCell acts on
// that answer through TakeCell or Refuse. Mutation mode separates the two activities, since it
// blocks captures and BuyLevel does nothing without it. The player's `captured` and `mutated`
// flags limit each to one success; they are set here but not cleared here.
const char* const SECOND_MUTATION_HINT = RULES_TEXT("За ход можно проводить только одну мутацию!");
const char* const NOT_NEIGHBOUR_HINT =
    RULES_TEXT("Эта клетка не граничит с моими: заразить можно только соседнюю!");
const char* const LOW_AGGRESSION_HINT =
    RULES_TEXT("Агрессии не хватает: для новой клетки нужен уровень агрессии выше %1!");
const char* const SECOND_CAPTURE_HINT = RULES_TEXT("За ход можно захватить только одну клетку!");
const char* const CAPTURE_IN_MUTATION_HINT =
    RULES_TEXT("В режиме мутации клетки не захватываются!");

namespace {

// Expects that the caller has settled the player's right to the cell. Of the records, it updates
// the player's own and leaves the former owner's size alone.
void TakeCell(Game& game, Cell& cell) {
    Organism& player = game.organisms[PLAYER];
    // Noted while `cell.owner` is still the former owner; after the assignment below, the history
    // would say the player took the cell from itself.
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

} // namespace

// The order of the tests decides which answer wins. Mutation mode and an earlier capture come
// before any look at the cell, so even a press off the board is refused then.
PressOutcome OutcomeOfPress(const Game& game, CellPos at) {
    const Organism& player = game.organisms[PLAYER];
    if (game.mutationMode)
        return PressOutcome::MutationMode;
    if (player.captured)
        return PressOutcome::CapturedAlready;
    // Anything off the board is treated like a hidden cell rather than read outside it.
    if (!OnBoard(at.x, at.y))
        return PressOutcome::Nothing;
    const Cell& cell = game.board[at.x][at.y];
    // Tested before the neighbours, so a distant hidden cell gives Nothing and not OutOfReach.
    if (!cell.visible || cell.owner == PLAYER)
        return PressOutcome::Nothing;
    if (!HasNeighbourOwnedBy(game, at.x, at.y, PLAYER))
        return PressOutcome::OutOfReach;
    // Aggression is not compared for an opponent's cell, only for a free one.
    if (cell.owner != FREE)
        return PressOutcome::Battle;
    // Strictly greater: with 3 cells, aggression 3 is too little and 4 is enough.
    return player.aggression > player.size ? PressOutcome::Capture
                                           : PressOutcome::TooLittleAggression;
}

void CaptureCell(Game& game, CellPos at) {
    ScreenRequests& screen = game.screen;
    const Organism& player = game.organisms[PLAYER];
    switch (OutcomeOfPress(game, at)) {
    // Refusals in mutation mode or after this turn's capture skip the victory check.
    case PressOutcome::MutationMode:
        Refuse(game, screen.Translate(CAPTURE_IN_MUTATION_HINT));
        return;
    case PressOutcome::CapturedAlready:
        Refuse(game, screen.Translate(SECOND_CAPTURE_HINT));
        return;
    case PressOutcome::Nothing:
        break;
    case PressOutcome::OutOfReach:
        Refuse(game, screen.Translate(NOT_NEIGHBOUR_HINT));
        break;
    case PressOutcome::TooLittleAggression:
        // The hint asks for a level above the number, so the size goes in unchanged: 3 cells give
        // "above 3", which means at least 4.
        Refuse(game, FillIn(screen.Translate(LOW_AGGRESSION_HINT), {std::to_string(player.size)}));
        break;
    case PressOutcome::Capture:
        screen.PlaySound(Cue::Capture, Playback::Async);
        TakeCell(game, game.board[at.x][at.y]);
        break;
    case PressOutcome::Battle: {
        Cell& cell = game.board[at.x][at.y];
        // TakeCell sets `captured`, so it runs only after a win; the owner it records is the
        // opponent just fought.
        if (Battle(game, PLAYER, cell.owner, true) == PLAYER)
            TakeCell(game, cell);
        else
            screen.PlaySound(Cue::Refusal, Playback::Async);
        break;
    }
    }
    // Reached by every outcome that breaks out of the switch, including a press that did nothing.
    AnnounceVictoryIfWon(game);
}

MutationCheck CheckPurchase(const Organism& player, const MutationRow& row) {
    // Uses the same cap as BuyLevel, so both judge the level and the price alike.
    return CheckMutation(player, row, row.playerCap);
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
    // This return leaves mutation mode on, unlike the path below.
    if (player.mutated) {
        screen.ShowHint(screen.Translate(SECOND_MUTATION_HINT));
        return;
    }
    if (trait) {
        const MutationRow& row = MutationOf(*trait);
        // Only a level really bought uses up the turn's purchase. One that was too dear or at its
        // cap leaves the flag clear, so the player can switch the mode on and try again.
        if (TryMutation(game, PLAYER, row, row.playerCap))
            player.mutated = 1;
    }
    SetMutationMode(game, false);
    screen.ShowStats(PLAYER);
    screen.PaintAffordable();
    UpdateVisibility(game);
}

} // namespace trivens
