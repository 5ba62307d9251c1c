// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a kept game, in a companion file beside the game file, so that a resumed
// game keeps it. Each keep adds the turns since the one before; a history that belongs to
// another game is never taken.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

#include "rules/history.h"

namespace trivens {

inline constexpr char HISTORY_MAGIC[] = "TRVHIST2";
// A game of a million turns, even between two rewrites of its file, stays below this;
// anything larger is not a history of ours.
inline constexpr qint64 MAX_HISTORY_BYTES = 128 << 20;

// "Последняя игра.trv" keeps its history in "Последняя игра.trv.history".
QString HistoryPathBeside(const QString& gamePath);

struct Game;

// The digest of a game, as its saved file holds it (empty when the game cannot be stored).
QByteArray GameDigest(const Game& game);

// The contents of one piece of a history file: the turns from `firstTurn` on and the
// events recorded since the piece before (their ends counted from the history's start).
QByteArray HistoryPiece(std::int32_t firstTurn, std::span<const TurnRecord> turns,
                        std::span<const HistoryEvent> events);

// The whole file of a history, for the game with `gameDigest`.
QByteArray EncodeHistory(const GameHistory& history, const QByteArray& gameDigest);
// Takes the bytes into `history` up to the game with `gameDigest`, when that ends at
// `turn`; otherwise leaves it untouched and returns false. Reads the files of earlier
// versions of the game too.
bool DecodeHistory(QByteArrayView bytes, const QByteArray& gameDigest, std::int32_t turn,
                   GameHistory& history);

// Writes the history of the game beside its game file just written. False when it cannot
// be written; the game file is not affected.
bool KeepHistoryBeside(const Game& game, const QString& gamePath);
void RemoveHistoryBeside(const QString& gamePath);

// After a game has been loaded from `gamePath`: takes the history beside it when it is
// the loaded game's, else starts one at the loaded turn. True when it was taken.
bool ResumeHistoryBeside(Game& game, const QString& gamePath);

} // namespace trivens
