// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/history.h"

#include <algorithm>

#include "rules/bounds.h"
#include "rules/mutations.h"

namespace trivens {

namespace {

// The records' sizes, which every capture keeps equal to the board's count: reading the
// board itself would touch every cell's pictures in every turn.
TurnRecord Snapshot(const Organism (&organisms)[ORGANISM_COUNT], std::uint32_t eventsEnd) {
    TurnRecord record;
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        record.cells[std::size_t(k)] =
            std::uint16_t(std::clamp(organisms[k].size, 0, BOARD_SIZE * BOARD_SIZE));
        record.aminoAcids[std::size_t(k)] = organisms[k].aminoAcids;
    }
    record.eventsEnd = eventsEnd;
    return record;
}

bool Holds(const HistoryEvent& e) {
    if (std::uint8_t(e.kind) >= HAPPENING_KINDS || e.actor >= ORGANISM_COUNT)
        return false;
    return e.other <= (e.kind == Happening::Mutation ? int(Trait::SporesProtection) : FREE);
}

} // namespace

void GameHistory::Start(std::int32_t turn, const Organism (&organisms)[ORGANISM_COUNT]) {
    firstTurn = turn;
    // Fresh vectors: a long game before this one keeps none of its memory (an assignment
    // would keep the capacity).
    std::vector<HistoryEvent>().swap(events);
    std::vector<TurnRecord>{Snapshot(organisms, 0)}.swap(turns);
}

void GameHistory::Note(Happening kind, int actor, int other) {
    events.push_back({kind, std::uint8_t(actor), std::uint8_t(other)});
}

void GameHistory::EndTurn(std::int32_t turn, const Organism (&organisms)[ORGANISM_COUNT]) {
    // A turn closed twice (or out of order) replaces nothing before it.
    if (turn <= LastTurn())
        return;
    // The rules count one turn at a time; a game whose turn was set from outside starts a
    // history of its own there rather than fill the turns between.
    if (turn != LastTurn() + 1) {
        Start(turn, organisms);
        return;
    }
    turns.push_back(Snapshot(organisms, std::uint32_t(events.size())));
}

void GameHistory::EndOpenTurn(const Organism (&organisms)[ORGANISM_COUNT]) {
    if (events.size() > turns.back().eventsEnd)
        EndTurn(LastTurn() + 1, organisms);
}

std::span<const HistoryEvent> GameHistory::EventsOf(std::int32_t turn) const {
    if (turn <= firstTurn || turn > LastTurn())
        return {};
    const std::size_t at = std::size_t(turn - firstTurn);
    const std::uint32_t begin = turns[at - 1].eventsEnd;
    return std::span<const HistoryEvent>(events).subspan(begin, turns[at].eventsEnd - begin);
}

std::size_t GameHistory::MemoryBytes() const {
    return sizeof(*this) + turns.capacity() * sizeof(TurnRecord) +
           events.capacity() * sizeof(HistoryEvent);
}

bool GameHistory::Restore(std::int32_t first, std::vector<TurnRecord> records,
                          std::vector<HistoryEvent> happenings) {
    // No turn past the last a game reaches, so that counting on from the last overflows
    // nothing.
    if (first < 0 || first > TURN_MAX || records.empty() || records.front().eventsEnd != 0 ||
        records.size() - 1 > std::size_t(TURN_MAX - first))
        return false;
    std::uint32_t previous = 0;
    for (const TurnRecord& r : records) {
        if (r.eventsEnd < previous || r.eventsEnd > happenings.size())
            return false;
        for (std::uint16_t cells : r.cells)
            if (cells > BOARD_SIZE * BOARD_SIZE)
                return false;
        previous = r.eventsEnd;
    }
    for (const HistoryEvent& e : happenings)
        if (!Holds(e))
            return false;
    firstTurn = first;
    turns = std::move(records);
    events = std::move(happenings);
    return true;
}

std::array<OrganismTotals, ORGANISM_COUNT> TotalsOf(const GameHistory& history) {
    std::array<OrganismTotals, ORGANISM_COUNT> totals{};
    for (const HistoryEvent& e : history.Events()) {
        OrganismTotals& actor = totals[e.actor];
        switch (e.kind) {
        case Happening::AttackWon:
            ++actor.attacksWon;
            if (e.other < ORGANISM_COUNT)
                ++totals[e.other].defencesLost;
            break;
        case Happening::AttackLost:
            ++actor.attacksLost;
            if (e.other < ORGANISM_COUNT)
                ++totals[e.other].defencesWon;
            break;
        case Happening::Capture:
            ++actor.takenFrom[e.other];
            break;
        case Happening::Mutation:
            ++actor.mutations;
            break;
        case Happening::Tentacle:
            ++actor.tentacles;
            break;
        case Happening::Sabotage:
            ++actor.sabotages;
            break;
        }
    }
    for (std::int32_t turn = history.FirstTurn(); turn <= history.LastTurn(); ++turn) {
        const TurnRecord& r = history.At(turn);
        for (std::size_t k = 0; k < ORGANISM_COUNT; ++k) {
            OrganismTotals& t = totals[k];
            if (r.cells[k] > t.peakCells) {
                t.peakCells = r.cells[k];
                t.peakTurn = turn;
            }
            if (r.cells[k] == 0 && t.endTurn < 0)
                t.endTurn = turn;
        }
    }
    return totals;
}

} // namespace trivens
