// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own settings: one file in the desktop's usual place
// (~/.config/trivens/trivens.conf), read and written one key at a time.
#pragma once

#include <QString>

#include <functional>
#include <optional>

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
inline constexpr char ORGANISM_MARKS[] = "display/marks"; // "Знаки тривенов": true, false
} // namespace keys

// A settings file larger than this is no file of ours: it is renamed to
// "trivens.conf.too-large" (or with a number after it) unread, so the defaults are used
// and nothing the player had is lost.
constexpr qint64 SETTINGS_FILE_MAX = 1024 * 1024;

// The one settings file of the game, read and written as every file of the game is: a
// pipe, a device or anything else that is not a regular file in its place is never
// opened, waited on or replaced, and the settings are then the defaults.
QString SettingsPath();

// What the file holds under `key`; nothing when the file or the key is missing, or the
// file cannot be read or is not a settings file, so the caller keeps its default.
std::optional<QString> ReadSetting(const QString& key);

// Remembers the value, or forgets the key. The file is written away from the caller's
// thread; a file that cannot be written remembers nothing (the player is told, see
// TellSettingsFailures), and a damaged one is left as it is.
void WriteSetting(const QString& key, const QString& value);
void RemoveSetting(const QString& key);

// Returns once every value handed in is on the disk, or has failed to be.
void WaitForSettings();

// How a failed write of the settings is told, on the thread of the program's event loop
// once the write has ended: the text says where and why. Told once, then again only after
// a write has succeeded. A message box over the active window unless a test says otherwise.
void TellSettingsFailures(std::function<void(const QString& text)> tell);

// Clears XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME where they hold a relative path,
// which the XDG base directory rules say to ignore: the defaults under the home folder
// hold instead of folders relative to wherever the program was started. For the start of
// the program, before anything reads a setting.
void IgnoreRelativeXdgFolders();

} // namespace trivens::platform
