// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the game in progress to a path and loading one from a path, as the Save and
// Load commands of the game window do it: a save replaces an earlier file only with a
// complete new one, and a load changes nothing unless the whole file is accepted.
#pragma once

#include <QString>

#include "savegame/game_file.h"
#include "savegame/safe_write.h"

namespace trivens {

// Writes through a temporary file that replaces `path` only once it is complete and on
// the disk. False when the file cannot be created, written or synced, or `path` leads to
// something other than a regular file; an earlier file at `path` is then untouched.
// The window writes with WriteFileWaiting, so that it goes on while the disk works.
bool SaveGameToFile(const Game& game, const QString& path,
                    WriteFailure (*write)(const QString&, const QByteArray&) = WriteFileSafely);

// Reads and checks the whole file at `path` into `game`; nothing of the game changes.
// Only a regular file is read: a pipe, a socket, a device or a folder is refused at once,
// since it could keep the reader waiting for data or never end.
ReadResult ParseFile(const QString& path, SavedGame& game);

// Reads and checks the whole file; the game is replaced only when it is accepted, and
// its history is then the one kept beside the file or starts at the load.
ReadResult LoadGameFromFile(Game& game, const QString& path);

} // namespace trivens
