// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved game as a value, and the verdict of reading one: what the file format and the
// checks of a loaded game share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rules/game_state.h"
#include "rules/invariants.h"

namespace trivens {

// What a file holds, as a value apart from the program-wide state.
struct SavedGame {
    std::int32_t owner[BOARD_SIZE][BOARD_SIZE] = {}; // [x][y], like Board
    TGamer org[ORGANISM_COUNT];
    std::int32_t turn = 0;
};

enum class Refusal {
    None,
    Unreadable,       // the device failed
    NotRegularFile,   // a pipe, a socket, a device or a folder
    WrongLength,      // not exactly as long as its name lengths make it
    NameLength,       // a stored name length outside 1..256
    NameUnterminated, // name bytes without a zero byte
    NameNotText,      // name bytes that are not Windows-1251 text
    Value,            // a number outside the bounds that the rules keep
    Inconsistent,     // a state that no play reaches: it breaks an Invariant
};

struct ReadResult {
    ReadResult() = default;
    ReadResult(Refusal refusal, std::string reason, std::optional<Invariant> broken = {})
        : refusal(refusal), reason(std::move(reason)), broken(broken) {}

    Refusal refusal = Refusal::None;
    std::string reason;              // empty when accepted
    std::optional<Invariant> broken; // the rule of consistency, when Inconsistent
    bool accepted() const { return refusal == Refusal::None; }
};

} // namespace trivens
