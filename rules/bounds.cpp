// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/bounds.h"

#include <limits>

namespace trivens {

namespace {

constexpr ValueBound BOUNDS[] = {
    // Every price is paid from amin and the theft and a lost battle clamp it at 0, yet
    // the lost battle still clears a negative amount. Above the 900000 ceiling only
    // rewards between two incomes add (5000 a lost attack of the player), and they
    // saturate at the 32-bit limit, so any value up to it may be saved.
    {"amin", &TGamer::amin, -100'000'000, std::numeric_limits<std::int32_t>::max()},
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

} // namespace

const std::span<const ValueBound> RECORD_BOUNDS{BOUNDS};

std::int32_t UpperBound(std::int32_t TGamer::*member) {
    for (const ValueBound& b : BOUNDS)
        if (b.member == member)
            return b.max;
    return std::numeric_limits<std::int32_t>::max();
}

bool RaiseWithinBound(TGamer& record, std::int32_t TGamer::*member) {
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
