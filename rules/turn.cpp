// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/turn.h"

#include <cstdint>
#include <string>

#include "rules/animation.h"
#include "rules/battle.h"
#include "rules/bounds.h"
#include "rules/game_state.h"
#include "rules/history.h"
#include "rules/mutate.h"
#include "rules/random.h"
#include "rules/sabotage.h"
#include "rules/screen_requests.h"
#include "rules/visibility.h"

namespace trivens {

namespace {

// An opponent mutates only once it has grown this aggressive.
constexpr int MUTATION_AGSIZE = 20;
// From this tentacle level on, the draw that would raise it and the idle draw just below
// are drawn again.
constexpr int URSCHUP_REDRAW_LEVEL = 10;
constexpr int URSCHUP_DRAW = OpponentDrawOf(Trait::Urschup);
constexpr int IDLE_DRAW_BELOW_URSCHUP = URSCHUP_DRAW - 1;
static_assert(!OpponentMutationOf(IDLE_DRAW_BELOW_URSCHUP), "that draw raises nothing");

// A tentacle arrives once it has crawled more turns than its reach, which shortens as the
// tentacle level rises.
constexpr int TENTACLE_REACH_AT_LEVEL_0 = 37;
constexpr int TENTACLE_REACH_LOST_PER_LEVEL = 3;

// Counted in 64 bits: a loaded urschup may be far outside the levels the game reaches.
bool TentacleArrived(const TTentacle& slot, std::int32_t urschup) {
    return slot.progress >
           TENTACLE_REACH_AT_LEVEL_0 - TENTACLE_REACH_LOST_PER_LEVEL * std::int64_t(urschup);
}

// Every active tentacle crawls one step; those that arrive sabotage. The level is read
// afresh for each slot, since a sabotage may lower it.
void AdvanceTentacles(int owner) {
    for (int n = 0; n < TENTACLE_SLOTS; ++n) {
        TTentacle& slot = Org[owner].schup[n];
        if (!slot.active)
            continue;
        CountTurn(slot.progress);
        if (TentacleArrived(slot, Org[owner].urschup))
            Sabotage(owner, n);
    }
}

void GrowAggression(TGamer& g) {
    if (g.amin >= 5 && g.agsize < AGSIZE_CEILING && g.size >= g.agsize) {
        g.amin -= 5;
        ++g.agsize;
    }
}

void MutateOpponent(int i) {
    for (;;) {
        const int d = Random(OPPONENT_MUTATION_RANGE);
        if (const MutationRow* row = OpponentMutationOf(d))
            TryMutation(i, *row, row->opponentCap);
        const bool drawnAgain = d == URSCHUP_DRAW || d == IDLE_DRAW_BELOW_URSCHUP;
        if (Org[i].urschup < URSCHUP_REDRAW_LEVEL || !drawnAgain)
            return;
    }
}

bool QualifiesForCapture(int x, int y, int i) {
    return Board[x][y].owner != i && HasNeighbourOwnedBy(x, y, i);
}

bool AnyCellQualifies(int i) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (QualifiesForCapture(x, y, i))
                return true;
    return false;
}

// One attempt at one cell: a free cell is taken at once, an occupied one only after
// a won trial and a won real battle.
void CaptureCell(int i) {
    if (!AnyCellQualifies(i))
        return;
    const auto [x, y] = RandomCell([i](int cx, int cy) { return QualifiesForCapture(cx, cy, i); });
    TCell& cell = Board[x][y];
    const int o = cell.owner;
    if (o != FREE) {
        if (Battle(i, o, false) != i)
            return;
        if (Battle(i, o, true) != i)
            return;
    }
    NoteHappening(Happening::Capture, i, o);
    ++Org[i].size;
    cell.owner = i;
    SetCellSprites(cell, i);
}

} // namespace

const char* const VICTORY_MESSAGE =
    RULES_TEXT("УРА-А-А! Я самый крутой тривен! Всэх зарэзаль! :-)");

void AnnounceVictoryIfWon() {
    if (AnyOpponentAlive())
        return;
    // Won by a capture, the game ends inside a turn that the turn button never closes.
    if (HistoryRecording())
        History().EndOpenTurn();
    Screen().ShowMessage(Screen().Translate(VICTORY_MESSAGE));
    Screen().N2Click();
}

const char* const TURN_CAPTION = RULES_TEXT("Ход %1");

std::string TurnCaption() {
    return FillIn(Screen().Translate(TURN_CAPTION), {std::to_string(std::int64_t(Turn) + 1)});
}

void OpponentTurn(int i) {
    TGamer& g = Org[i];
    AdvanceTentacles(i);
    GrowAggression(g);
    if (g.agsize > MUTATION_AGSIZE)
        MutateOpponent(i);
    if (g.size < g.agsize)
        CaptureCell(i);
}

void HODClick() {
    ScreenRequests& screen = Screen();
    if (screen.MutationMode())
        return;
    screen.PlaySound(Cue::ClickHod, Playback::Async);
    CountTurn(Turn);
    for (int i = 0; i < OPPONENT_COUNT; ++i)
        if (Org[i].alive)
            OpponentTurn(i);

    for (TGamer& g : Org) {
        const std::int64_t amin = std::int64_t(g.amin) + g.size;
        g.amin = amin > AMIN_CEILING ? AMIN_CEILING : std::int32_t(amin);
        g.alive = 0;
    }
    for (const auto& column : Board)
        for (const TCell& cell : column)
            if (cell.owner >= 0 && cell.owner < ORGANISM_COUNT)
                Org[cell.owner].alive = 1;

    AdvanceTentacles(PLAYER);
    TGamer& player = Org[PLAYER];
    GrowAggression(player);
    player.captured = 0;
    player.mutated = 0;
    if (HistoryRecording())
        History().EndTurn(Turn);

    AnnounceVictoryIfWon();
    screen.SetTurnCaption(TurnCaption());
    screen.ShowStats(PLAYER);
    screen.PaintAffordable();
    UpdateVisibility();
}

} // namespace trivens
