// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/game_checks.h"

#include <cstdint>
#include <string>

#include "rules/battle.h"
#include "rules/invariants.h"

namespace trivens {

namespace {

// A level rises by a few steps a turn at most (one purchase or mutation, one consolation,
// one protection per lost battle), so no game comes near this; it leaves every later +1
// within 32 bits, and prices and blow damage are summed in 64 bits.
constexpr std::int32_t LEVEL_MAX = 1'000'000'000;
// Life is vital * 10; this keeps that product far inside 32 bits.
constexpr std::int32_t VITAL_MAX = 100'000'000;

constexpr ValueBound BOUNDS[] = {
    // Every price is paid from amin and the theft and a lost battle clamp it at 0, yet
    // the lost battle still clears a negative amount. Above the 900000 ceiling only
    // rewards between two incomes add (5000 a lost attack of the player), and they
    // saturate at the 32-bit limit, so any value up to it may be saved.
    {"amin", &TGamer::amin, -100'000'000, INT32_MAX},
    // Always vital * 10 of a vital the organism held.
    {"live", &TGamer::live, 0, 10 * VITAL_MAX},
    // Starts at 1 and the sabotage stops at 2; a level below 0 would make its price negative.
    {"vital", &TGamer::vital, 0, VITAL_MAX},
    // The sabotage stops at 0; the fight is exact for any regeneration.
    {"reg", &TGamer::reg, 0, LEVEL_MAX},
    // The sabotage stops at 1; a negative level has a negative price. Beyond 2^24 - 1 the
    // fight counts no more blows, so larger values would not fight as stored.
    {"speed", &TGamer::speed, 0, FIGHT_SPEED_MAX},
    // Starts at 1 and only grows: automatically to 1301, then by purchase.
    {"agsize", &TGamer::agsize, 0, LEVEL_MAX},
    // The sabotage stops at 0; the sight radius is clipped to the board.
    {"sensor", &TGamer::sensor, 0, LEVEL_MAX},
    // Nobody raises it past 10 and the sabotage stops at 0; 37 - 3 * urschup is the reach.
    {"urschup", &TGamer::urschup, 0, 10},
    // At most five real battles a turn are won.
    {"bitv", &TGamer::bitv, 0, LEVEL_MAX},
    // Weapons and protections: the sabotage stops at 0, a negative level would heal.
    {"schip", &TGamer::schip, 0, LEVEL_MAX},
    {"lezvie", &TGamer::lezvie, 0, LEVEL_MAX},
    {"kleschni", &TGamer::kleschni, 0, LEVEL_MAX},
    {"hvost", &TGamer::hvost, 0, LEVEL_MAX},
    {"spory", &TGamer::spory, 0, LEVEL_MAX},
    {"Zschip", &TGamer::Zschip, 0, LEVEL_MAX},
    {"Zlezvie", &TGamer::Zlezvie, 0, LEVEL_MAX},
    {"Zkleschni", &TGamer::Zkleschni, 0, LEVEL_MAX},
    {"Zhvost", &TGamer::Zhvost, 0, LEVEL_MAX},
    {"Zspory", &TGamer::Zspory, 0, LEVEL_MAX},
};

std::string Range(std::int32_t min, std::int32_t max) {
    return std::to_string(min) + ".." + std::to_string(max);
}

ReadResult Refuse(Refusal why, int organism, const std::string& what) {
    return {why, "organism " + std::to_string(organism) + ": " + what};
}

ReadResult CheckRecord(const TGamer& g, int k) {
    for (const ValueBound& b : BOUNDS) {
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

const std::span<const ValueBound> RECORD_BOUNDS{BOUNDS};

ReadResult CheckGame(const SavedGame& game) {
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        if (ReadResult r = CheckRecord(game.org[k], k); !r.accepted())
            return r;
    // Theft takes 5 * Turn + 5000, which must stay within 32 bits for turns to come.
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
