// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game went, recorded by the rules as it is played: the cells and amino acids
// of every organism after each turn, and what happened in each turn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/game_state.h"

namespace trivens {

enum class Happening : std::uint8_t {
    AttackWon,  // actor attacked `other` in a real battle and won
    AttackLost, // actor attacked `other` in a real battle and lost
    Capture,    // actor took a cell from `other` (FREE for a free cell)
    Mutation,   // actor bought a mutation; `other` is its trait
    Tentacle,   // actor launched a tentacle
    Sabotage,   // actor's tentacle sabotaged `other` with effect
};
constexpr int HAPPENING_KINDS = 6;

struct HistoryEvent {
    Happening kind;
    std::uint8_t actor;
    std::uint8_t other;

    bool operator==(const HistoryEvent&) const = default;
};

// The state after one turn. A turn's events are those recorded after the previous turn
// closed, up to `eventsEnd`.
struct TurnRecord {
    std::array<std::int32_t, ORGANISM_COUNT> aminoAcids{};
    std::uint32_t eventsEnd = 0;
    std::array<std::uint16_t, ORGANISM_COUNT> cells{};

    bool operator==(const TurnRecord&) const = default;
};

// Turns from the one it started at (0 for a new game, the loaded turn for a load) to the
// last one closed; events after that belong to the turn in progress.
class GameHistory {
public:
    // Starts again from the records as they stand at `turn`.
    void Start(std::int32_t turn, const Organism (&organisms)[ORGANISM_COUNT]);
    void Note(Happening kind, int actor, int other);
    // Closes `turn` with the cells and the amino acids of the records.
    void EndTurn(std::int32_t turn, const Organism (&organisms)[ORGANISM_COUNT]);
    // Closes the turn in progress when something happened in it: a game can end between
    // two presses of the turn button.
    void EndOpenTurn(const Organism (&organisms)[ORGANISM_COUNT]);

    std::int32_t FirstTurn() const { return firstTurn; }
    std::int32_t LastTurn() const { return firstTurn + (std::int32_t(turns.size()) - 1); }
    const TurnRecord& At(std::int32_t turn) const { return turns[std::size_t(turn - firstTurn)]; }
    std::span<const HistoryEvent> EventsOf(std::int32_t turn) const;
    const std::vector<TurnRecord>& Turns() const { return turns; }
    const std::vector<HistoryEvent>& Events() const { return events; }
    // What the history holds in memory, in bytes.
    std::size_t MemoryBytes() const;

    // Takes a history read from elsewhere; false, with nothing changed, when it does not
    // hold together (turns out of order or past TURN_MAX, events beyond their count,
    // unknown kinds).
    bool Restore(std::int32_t first, std::vector<TurnRecord> records,
                 std::vector<HistoryEvent> happenings);

    bool operator==(const GameHistory&) const = default;

private:
    std::int32_t firstTurn = 0;
    std::vector<TurnRecord> turns{TurnRecord{}};
    std::vector<HistoryEvent> events;
};

// One organism's figures over the whole history.
struct OrganismTotals {
    int attacksWon = 0;
    int attacksLost = 0;
    int defencesWon = 0;                             // attacked and held the cell
    int defencesLost = 0;                            // attacked and lost a cell
    std::array<int, ORGANISM_COUNT + 1> takenFrom{}; // by former owner, FREE last
    int mutations = 0;
    int tentacles = 0;
    int sabotages = 0;
    int peakCells = 0;
    std::int32_t peakTurn = 0; // the first turn it held the most cells
    std::int32_t endTurn = -1; // the turn it lost its last cell; -1 while it lives
};

std::array<OrganismTotals, ORGANISM_COUNT> TotalsOf(const GameHistory& history);

} // namespace trivens
