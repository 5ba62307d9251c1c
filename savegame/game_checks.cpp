// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/game_checks.h"

#include <QCoreApplication>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/invariants.h"

namespace trivens {

namespace {

// Decides whether a parsed game is accepted, and reports the first fault as a refusal: a message
// marked for translation and the figures for its placeholders. CheckGame runs CheckRecord on the
// organisms in order, then bounds the turn, and calls FindInvariantFault last, so that the
// consistency rules see records already within their bounds. Inconsistent turns the fault found
// there into a message. An empty ReadResult stands for acceptance, and the game is only read, not
// repaired.
ReadResult CheckRecord(const Organism& g, int k) {
    for (const ValueBound& b : RECORD_BOUNDS) {
        // The table gives a pointer to the member with its limits and the name shown in the
        // message, so a new field is bounded in this loop only once RECORD_BOUNDS lists it. The
        // limits themselves are allowed values.
        const std::int32_t v = g.*b.member;
        if (v < b.min || v > b.max)
            return {Refusal::Value,
                    QT_TRANSLATE_NOOP("trivens", "игра повреждена: %1 организма %2 равно %3, а "
                                                 "бывает от %4 до %5"),
                    {b.field, std::to_string(k), std::to_string(v), std::to_string(b.min),
                     std::to_string(b.max)}};
    }
    for (int i = 0; i < TENTACLE_SLOTS; ++i) {
        const Tentacle& slot = g.tentacles[i];
        // Turns since the launch, so never more than Turn.
        if (slot.progress < 0 || slot.progress > TURN_MAX)
            return {Refusal::Value,
                    QT_TRANSLATE_NOOP("trivens", "игра повреждена: progress щупальца %1 "
                                                 "организма %2 равно %3, а бывает от 0 до %4"),
                    {std::to_string(i), std::to_string(k), std::to_string(slot.progress),
                     std::to_string(TURN_MAX)}};
    }
    return {};
}

// The broken rule in the player's words, with the figures that break it.
ReadResult Inconsistent(const InvariantFault& fault) {
    // Figures go in the order of the placeholders, %1 first. The rule travels with them, so a
    // caller can tell which one broke without reading the text.
    const auto refuse = [&fault](const char* why, std::vector<std::string> figures) {
        return ReadResult{Refusal::Inconsistent, why, std::move(figures), fault.rule};
    };
    const std::string k = std::to_string(fault.organism);
    switch (fault.rule) {
    case Invariant::OwnerExists:
        return refuse(
            QT_TRANSLATE_NOOP("trivens", "игра повреждена: владелец клетки (%1, %2) "
                                         "равен %3, а бывает от 0 до 5"),
            {std::to_string(fault.x), std::to_string(fault.y), std::to_string(fault.stored)});
    case Invariant::SizeIsCellsOwned:
        return refuse(QT_TRANSLATE_NOOP("trivens", "игра повреждена: размер организма %1 равен "
                                                   "%2, а клеток у него %3"),
                      {k, std::to_string(fault.stored), std::to_string(fault.counted)});
    case Invariant::AliveOwnsCells:
        // This rule breaks in two ways: `stored` is the alive flag, so nonzero means flagged alive
        // with no cells, and zero means flagged dead with `counted` cells.
        if (fault.stored)
            return refuse(QT_TRANSLATE_NOOP("trivens", "игра повреждена: организм %1 отмечен "
                                                       "живым, а клеток у него нет"),
                          {k});
        return refuse(QT_TRANSLATE_NOOP("trivens", "игра повреждена: организм %1 отмечен "
                                                   "мёртвым, а клеток у него %2"),
                      {k, std::to_string(fault.counted)});
    case Invariant::TentaclesAreSlots:
        return refuse(QT_TRANSLATE_NOOP("trivens", "игра повреждена: у организма %1 щупалец "
                                                   "%2, а занятых мест для них %3"),
                      {k, std::to_string(fault.stored), std::to_string(fault.counted)});
    case Invariant::OpponentFlagsClear:
        // Goes on to the return after the switch, which also gives the function a result should no
        // case match.
        break;
    }
    return refuse(QT_TRANSLATE_NOOP("trivens", "игра повреждена: у противника %1 отмечены "
                                               "мутация или захват, которые бывают только у "
                                               "игрока"),
                  {k});
}

} // namespace

// The order of the checks decides what the player is told: with a number out of bounds in organism
// 3 and a bad turn as well, the refusal names organism 3. A new check that relies on bounded
// values belongs after the bounds.
ReadResult CheckGame(const SavedGame& game) {
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        if (ReadResult r = CheckRecord(game.org[k], k); !r.accepted())
            return r;
    if (game.turn < 0 || game.turn > TURN_MAX)
        return {Refusal::Value,
                QT_TRANSLATE_NOOP("trivens",
                                  "игра повреждена: номер хода равен %1, а бывает от 0 до %2"),
                {std::to_string(game.turn), std::to_string(TURN_MAX)}};
    // Values within their bounds can still make a state that no play leads to, such as an
    // organism flagged dead on its cells, which victory would then never count. Every
    // action keeps these rules, so a game saved at any moment of play keeps them too.
    if (const std::optional<InvariantFault> fault = FindInvariantFault(game.owner, game.org))
        return Inconsistent(*fault);
    return {};
}

} // namespace trivens
