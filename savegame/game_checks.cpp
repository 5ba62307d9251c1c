// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/game_checks.h"

#include <cstdint>
#include <string>

#include "rules/invariants.h"

namespace trivens {

namespace {

std::string Range(std::int32_t min, std::int32_t max) {
    return std::to_string(min) + ".." + std::to_string(max);
}

ReadResult Refuse(Refusal why, int organism, const std::string& what) {
    return {why, "organism " + std::to_string(organism) + ": " + what};
}

ReadResult CheckRecord(const TGamer& g, int k) {
    for (const ValueBound& b : RECORD_BOUNDS) {
        const std::int32_t v = g.*b.member;
        if (v < b.min || v > b.max)
            return Refuse(Refusal::Value, k,
                          std::string(b.field) + " " + std::to_string(v) + " is outside " +
                              Range(b.min, b.max));
    }
    for (int i = 0; i < TENTACLE_SLOTS; ++i) {
        const TTentacle& slot = g.schup[i];
        // Turns since the launch, so never more than Turn.
        if (slot.progress < 0 || slot.progress > TURN_MAX)
            return Refuse(Refusal::Value, k,
                          "progress of tentacle " + std::to_string(i) + " " +
                              std::to_string(slot.progress) + " is outside " + Range(0, TURN_MAX));
    }
    return {};
}

} // namespace

ReadResult CheckGame(const SavedGame& game) {
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        if (ReadResult r = CheckRecord(game.org[k], k); !r.accepted())
            return r;
    if (game.turn < 0 || game.turn > TURN_MAX)
        return {Refusal::Value,
                "Turn " + std::to_string(game.turn) + " is outside " + Range(0, TURN_MAX)};
    // Values within their bounds can still make a state that no play leads to, such as an
    // organism flagged dead on its cells, which victory would then never count. Every
    // action keeps these rules, so a game saved at any moment of play keeps them too.
    if (const std::optional<InvariantFault> fault = FindInvariantFault(game.owner, game.org))
        return {Refusal::Inconsistent, fault->description, fault->rule};
    return {};
}

} // namespace trivens
