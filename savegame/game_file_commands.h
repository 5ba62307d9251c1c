// Saving the game in progress to a path and loading one from a path, as the Save and
// Load commands of the game window do it: a save replaces an earlier file only with a
// complete new one, and a load changes nothing unless the whole file is accepted.
#pragma once

#include <QString>

#include "savegame/game_file.h"

namespace trivens {

// Writes through a temporary file that replaces `path` only once it is complete.
// False when the file cannot be created, written or committed; an earlier file at
// `path` is then untouched.
bool SaveGameToFile(const QString& path);

// Reads and checks the whole file; the game is replaced only when it is accepted.
ReadResult LoadGameFromFile(const QString& path);

} // namespace trivens
