// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Load dialog of the game window leads to the kept games: it proposes the one played
// last besides the game in progress, offers their folder among its places, and tells of
// the game selected: its organism, turn and cells, and when it was last kept.
#pragma once

#include <QString>

#include "platform/file_dialog.h"

namespace trivens {

// Prepares `dialog` before each showing; `inProgress` is the file of the game in progress,
// empty when it has none yet.
void OfferKeptGames(platform::FileDialog& dialog, const QString& inProgress);

// The line the dialog shows for the file at `path`: "Валеонис, ход 37, клеток: 12
// (04.01.2027 09:44)", the turn being the one to play, or why the game cannot read it.
// The file is only read.
QString SavedGameDescription(const QString& path);

} // namespace trivens
