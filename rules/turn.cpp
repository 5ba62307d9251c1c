// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/turn.h"

#include <cstdint>
#include <string>

#include "rules/animation.h"
#include "rules/battle.h"
#include "rules/bounds.h"
#include "rules/game.h"
#include "rules/mutate.h"
#include "rules/sabotage.h"
#include "rules/visibility.h"

namespace trivens {

namespace {

// An opponent mutates only once it has grown this aggressive.
constexpr int MUTATION_AGGRESSION = 20;
// From this tentacle level on, the draw that would raise it and the idle draw just below
// are drawn again.
constexpr int TENTACLE_LEVEL_REDRAW = 10;
constexpr int TENTACLE_LEVEL_DRAW = OpponentDrawOf(Trait::TentacleLevel);
constexpr int IDLE_DRAW_BELOW_TENTACLE_LEVEL = TENTACLE_LEVEL_DRAW - 1;
static_assert(!OpponentMutationOf(IDLE_DRAW_BELOW_TENTACLE_LEVEL), "that draw raises nothing");

// A tentacle arrives once it has crawled more turns than its reach, which shortens as the
// tentacle level rises.
constexpr int TENTACLE_REACH_AT_LEVEL_0 = 37;
constexpr int TENTACLE_REACH_LOST_PER_LEVEL = 3;

// Counted in 64 bits: a loaded tentacleLevel may be far outside the levels the game reaches.
bool TentacleArrived(const Tentacle& slot, std::int32_t tentacleLevel) {
    return slot.progress >
           TENTACLE_REACH_AT_LEVEL_0 - TENTACLE_REACH_LOST_PER_LEVEL * std::int64_t(tentacleLevel);
}

// Every active tentacle crawls one step; those that arrive sabotage. The level is read
// afresh for each slot, since a sabotage may lower it.
void AdvanceTentacles(Game& game, int owner) {
    for (int n = 0; n < TENTACLE_SLOTS; ++n) {
        Tentacle& slot = game.organisms[owner].tentacles[n];
        if (!slot.active)
            continue;
        CountTurn(slot.progress);
        if (TentacleArrived(slot, game.organisms[owner].tentacleLevel))
            Sabotage(game, owner, n);
    }
}

void GrowAggression(Organism& g) {
    if (g.aminoAcids >= 5 && g.aggression < AGGRESSION_CEILING && g.size >= g.aggression) {
        g.aminoAcids -= 5;
        ++g.aggression;
    }
}

void MutateOpponent(Game& game, int i) {
    for (;;) {
        const int d = game.random.Draw(OPPONENT_MUTATION_RANGE);
        if (const MutationRow* row = OpponentMutationOf(d))
            TryMutation(game, i, *row, row->opponentCap);
        const bool drawnAgain = d == TENTACLE_LEVEL_DRAW || d == IDLE_DRAW_BELOW_TENTACLE_LEVEL;
        if (game.organisms[i].tentacleLevel < TENTACLE_LEVEL_REDRAW || !drawnAgain)
            return;
    }
}

bool QualifiesForCapture(const Game& game, int x, int y, int i) {
    return game.board[x][y].owner != i && HasNeighbourOwnedBy(game, x, y, i);
}

bool AnyCellQualifies(const Game& game, int i) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (QualifiesForCapture(game, x, y, i))
                return true;
    return false;
}

// One attempt at one cell: a free cell is taken at once, an occupied one only after
// a won trial and a won real battle.
void CaptureCell(Game& game, int i) {
    if (!AnyCellQualifies(game, i))
        return;
    const auto [x, y] = RandomCell(
        game.random, [&game, i](int cx, int cy) { return QualifiesForCapture(game, cx, cy, i); });
    Cell& cell = game.board[x][y];
    const int o = cell.owner;
    if (o != FREE) {
        if (Battle(game, i, o, false) != i)
            return;
        if (Battle(game, i, o, true) != i)
            return;
    }
    NoteHappening(game, Happening::Capture, i, o);
    ++game.organisms[i].size;
    cell.owner = i;
    SetCellSprites(game, cell, i);
}

} // namespace

const char* const VICTORY_MESSAGE =
    RULES_TEXT("УРА-А-А! Я самый крутой тривен! Всэх зарэзаль! :-)");

void AnnounceVictoryIfWon(Game& game) {
    if (AnyOpponentAlive(game))
        return;
    // Won by a capture, the game ends inside a turn that the turn button never closes.
    if (game.recordingHistory)
        game.history.EndOpenTurn(game.organisms);
    game.screen.ShowMessage(game.screen.Translate(VICTORY_MESSAGE));
    game.screen.GameOver();
}

const char* const TURN_CAPTION = RULES_TEXT("Ход %1");

std::string TurnCaption(const Game& game) {
    return FillIn(game.screen.Translate(TURN_CAPTION),
                  {std::to_string(std::int64_t(game.turn) + 1)});
}

void OpponentTurn(Game& game, int i) {
    Organism& g = game.organisms[i];
    AdvanceTentacles(game, i);
    GrowAggression(g);
    if (g.aggression > MUTATION_AGGRESSION)
        MutateOpponent(game, i);
    if (g.size < g.aggression)
        CaptureCell(game, i);
}

void EndTurn(Game& game) {
    ScreenRequests& screen = game.screen;
    if (game.mutationMode)
        return;
    screen.PlaySound(Cue::TurnClick, Playback::Async);
    CountTurn(game.turn);
    for (int i = 0; i < OPPONENT_COUNT; ++i)
        if (game.organisms[i].alive)
            OpponentTurn(game, i);

    for (Organism& g : game.organisms) {
        const std::int64_t aminoAcids = std::int64_t(g.aminoAcids) + g.size;
        g.aminoAcids =
            aminoAcids > AMINO_ACIDS_CEILING ? AMINO_ACIDS_CEILING : std::int32_t(aminoAcids);
        g.alive = 0;
    }
    for (const auto& column : game.board)
        for (const Cell& cell : column)
            if (cell.owner >= 0 && cell.owner < ORGANISM_COUNT)
                game.organisms[cell.owner].alive = 1;

    AdvanceTentacles(game, PLAYER);
    Organism& player = game.organisms[PLAYER];
    GrowAggression(player);
    player.captured = 0;
    player.mutated = 0;
    if (game.recordingHistory)
        game.history.EndTurn(game.turn, game.organisms);

    AnnounceVictoryIfWon(game);
    screen.SetTurnCaption(TurnCaption(game));
    screen.ShowStats(PLAYER);
    screen.PaintAffordable();
    UpdateVisibility(game);
}

} // namespace trivens
