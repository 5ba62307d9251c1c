// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved game as a value, and the verdict of reading one: what the file format and the
// checks of a loaded game share.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/invariants.h"

namespace trivens {

// What a file holds, as a value apart from the program-wide state.
struct SavedGame {
    std::int32_t owner[BOARD_SIZE][BOARD_SIZE] = {}; // [x][y], like Board
    Organism org[ORGANISM_COUNT];
    std::int32_t turn = 0;
};

enum class Refusal {
    None,
    Missing,          // nothing at the path
    NoAccess,         // the player may not read the file
    Unreadable,       // the device failed
    NotRegularFile,   // a pipe, a socket, a device or a folder
    NotSavedGame,     // does not begin as a saved game does: a file of another kind
    WrongLength,      // not exactly as long as its name lengths make it
    NameLength,       // a stored name length outside 1..256
    NameUnterminated, // name bytes without a zero byte
    NameNotText,      // name bytes that are not Windows-1251 text
    Value,            // a number outside the bounds that the rules keep
    Inconsistent,     // a state that no play reaches: it breaks an Invariant
};

struct ReadResult {
    ReadResult() = default;
    // `why` says it in the player's words, a Russian text marked for translation
    // (QT_TRANSLATE_NOOP with the context "trivens"); its %1, %2, ... take `figures`.
    ReadResult(Refusal refusal, const char* why, std::vector<std::string> figures = {},
               std::optional<Invariant> broken = {});

    Refusal refusal = Refusal::None;
    const char* why = nullptr;
    std::vector<std::string> figures;
    std::optional<Invariant> broken; // the rule of consistency, when Inconsistent
    bool accepted() const { return refusal == Refusal::None; }
    // Why the file is refused, as the game and trv-inspect tell it: the text passed
    // through `translate` into the player's language (the Russian of the sources when
    // none is given), its figures filled in; empty when accepted.
    std::string reason(const std::function<std::string(const char*)>& translate = {}) const;
};

} // namespace trivens
