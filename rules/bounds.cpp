// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/bounds.h"

#include <limits>

namespace trivens {

namespace {

constexpr ValueBound BOUNDS[] = {
    // Every price is paid from aminoAcids and the theft and a lost battle clamp it at 0, yet
    // the lost battle still clears a negative amount. Above the 900000 ceiling only
    // rewards between two incomes add (5000 a lost attack of the player), and they
    // saturate at the 32-bit limit, so any value up to it may be saved.
    {"amin", &Organism::aminoAcids, -100'000'000, std::numeric_limits<std::int32_t>::max()},
    // Always vitality * 10 of a vitality the organism held.
    {"live", &Organism::life, 0, 10 * VITALITY_MAX},
    // Starts at 1 and the sabotage stops at 2; a level below 0 would make its price negative.
    {"vital", &Organism::vitality, 0, VITALITY_MAX},
    // The sabotage stops at 0; the fight is exact for any regeneration.
    {"reg", &Organism::regeneration, 0, LEVEL_MAX},
    // The sabotage stops at 1; a negative level has a negative price. Beyond 2^24 - 1 the
    // fight counts no more blows, so larger values would not fight as stored.
    {"speed", &Organism::speed, 0, FIGHT_SPEED_MAX},
    // Starts at 1 and only grows: automatically to 1301, then by purchase.
    {"agsize", &Organism::aggression, 0, LEVEL_MAX},
    // The sabotage stops at 0; the sight radius is clipped to the board.
    {"sensor", &Organism::sensor, 0, LEVEL_MAX},
    // Nobody raises it past 10 and the sabotage stops at 0; 37 - 3 * tentacleLevel is the reach.
    {"urschup", &Organism::tentacleLevel, 0, 10},
    // At most five real battles a turn are won.
    {"bitv", &Organism::battlesWon, 0, LEVEL_MAX},
    // Weapons and protections: the sabotage stops at 0, a negative level would heal.
    {"schip", &Organism::spike, 0, LEVEL_MAX},
    {"lezvie", &Organism::blades, 0, LEVEL_MAX},
    {"kleschni", &Organism::claws, 0, LEVEL_MAX},
    {"hvost", &Organism::tail, 0, LEVEL_MAX},
    {"spory", &Organism::spores, 0, LEVEL_MAX},
    {"Zschip", &Organism::spikeProtection, 0, LEVEL_MAX},
    {"Zlezvie", &Organism::bladesProtection, 0, LEVEL_MAX},
    {"Zkleschni", &Organism::clawsProtection, 0, LEVEL_MAX},
    {"Zhvost", &Organism::tailProtection, 0, LEVEL_MAX},
    {"Zspory", &Organism::sporesProtection, 0, LEVEL_MAX},
};

} // namespace

const std::span<const ValueBound> RECORD_BOUNDS{BOUNDS};

std::int32_t UpperBound(std::int32_t Organism::*member) {
    for (const ValueBound& b : BOUNDS)
        if (b.member == member)
            return b.max;
    return std::numeric_limits<std::int32_t>::max();
}

bool RaiseWithinBound(Organism& record, std::int32_t Organism::*member) {
    std::int32_t& value = record.*member;
    if (value >= UpperBound(member))
        return false;
    ++value;
    return true;
}

void CountTurn(std::int32_t& turns) {
    if (turns < TURN_MAX)
        ++turns;
}

} // namespace trivens
