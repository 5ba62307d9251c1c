// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/kept_game_offer.h"

#include "savegame/file_names.h"
#include "savegame/kept_game.h"

namespace trivens {

void OfferKeptGames(platform::FileDialog& dialog, const QString& inProgress) {
    const QString folder = KeptGameFolder();
    const QString other = MostRecentKeptGame(inProgress);
    // Without another kept game, their folder; the game in progress is not one to load.
    dialog.setDefaultPath(!other.isEmpty()   ? other
                          : folder.isEmpty() ? QString()
                                             : folder + QLatin1Char('/'));
    dialog.setPlace(folder);
    dialog.setNameFromBytes(FileNameFromBytes);
    // A file that is refused leaves the dialog where it was, so the kept games stay near.
    dialog.rememberOnlyWhenUsed();
}

} // namespace trivens
