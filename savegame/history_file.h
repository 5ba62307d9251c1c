// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a kept game, in a file of its own beside the game file, so that a
// resumed game keeps it. The file names the game it belongs to by a digest of that
// game's bytes; a history that belongs to another game is never taken.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "rules/history.h"

namespace trivens {

// "Последняя игра.trv" keeps its history in "Последняя игра.trv.history".
QString HistoryPathBeside(const QString& gamePath);

struct Game;

// The digest of a game's file bytes; of a game, as its saved file holds it (empty when
// the game cannot be stored).
QByteArray DigestOf(const QByteArray& gameBytes);
QByteArray GameDigest(const Game& game);

QByteArray EncodeHistory(const GameHistory& history, const QByteArray& gameDigest);
// Takes the bytes into `history` only when they are whole, belong to the game with
// `gameDigest` and end at `turn`; otherwise leaves it untouched and returns false.
bool DecodeHistory(QByteArrayView bytes, const QByteArray& gameDigest, std::int32_t turn,
                   GameHistory& history);

// Writes the history of the game beside its game file just written, as the kept games do
// it. False when it cannot be written; the game file is not affected.
bool KeepHistoryBeside(const Game& game, const QString& gamePath);
void RemoveHistoryBeside(const QString& gamePath);

// After a game has been loaded from `gamePath`: takes the history beside it when it is
// the loaded game's, else starts one at the loaded turn. True when it was taken.
bool ResumeHistoryBeside(Game& game, const QString& gamePath);

} // namespace trivens
