// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Load dialog of the game window leads to the kept games: it proposes the one played
// last besides the game in progress, and offers their folder among its places.
#pragma once

#include <QString>

#include "platform/file_dialog.h"

namespace trivens {

// Prepares `dialog` before each showing; `inProgress` is the file of the game in progress,
// empty when it has none yet.
void OfferKeptGames(platform::FileDialog& dialog, const QString& inProgress);

} // namespace trivens
