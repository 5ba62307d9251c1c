// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own settings: one file in the desktop's usual place
// (~/.config/trivens/trivens.conf), read and written one key at a time.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace trivens::platform {

// Every key of the settings file, in one table, so that no two parts of the game spell a
// key apart or take one another's. The players' settings files rely on these spellings.
namespace keys {
inline constexpr char PLAYER_NAME[] = "player/name";   // the name of the next new game
inline constexpr char SCALE[] = "display/scale";       // 0 automatic, 1..4 a factor
inline constexpr char LANGUAGE[] = "display/language"; // "auto" or a language's code
inline constexpr char SAVE_FOLDER[] = "folders/save";  // where a game was last saved
inline constexpr char OPEN_FOLDER[] = "folders/open";  // where a game was last opened
inline constexpr char SOUND[] = "sound/on";            // "false" once the player turned it off
inline constexpr char NEWS_TO_JOURNAL[] = "journal/news"; // "Сообщения в журнал": true, false
} // namespace keys

// A settings file larger than this is no file of ours: it is set aside unread.
constexpr qint64 SETTINGS_FILE_MAX = 1024 * 1024;

// The one settings file of the game; it can be opened before the application object
// exists. A file over SETTINGS_FILE_MAX is first renamed to "trivens.conf.too-large"
// (or with a number after it), so the defaults are used and nothing the player had is lost.
std::unique_ptr<QSettings> OpenSettings();

// What the file holds under `key`; nothing when the file or the key is missing, or the
// file cannot be read or is not a settings file, so the caller keeps its default.
std::optional<QString> ReadSetting(const QString& key);

// Remembers the value; a file that cannot be written simply remembers nothing.
void WriteSetting(const QString& key, const QString& value);

// Clears XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME where they hold a relative path,
// which the XDG base directory rules say to ignore: the defaults under the home folder
// hold instead of folders relative to wherever the program was started. For the start of
// the program, before anything reads a setting.
void IgnoreRelativeXdgFolders();

} // namespace trivens::platform
