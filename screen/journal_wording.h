// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the journal keeps of a hint of the rules. The hint line shows each hint as the
// rules word it; the journal, read as a whole later, tells each event once and in plain
// spacing.
#pragma once

#include <QString>

#include <optional>

namespace trivens {

struct Game;

// The journal's line for `hint`: the hint itself, but for the line of a battle that an
// opponent won over the player, which the news of the same attack ("На нас напал ...")
// follows and tells from the player's side, so that it has no line; and the line of any
// other battle won by its attacker has its blanks between the names single.
std::optional<QString> JournalLineOfHint(const Game& game, const QString& hint);

} // namespace trivens
