// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/kept_game_offer.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <cstdint>

#include "platform/language.h"
#include "rules/game.h"
#include "savegame/file_names.h"
#include "savegame/game_file_commands.h"
#include "savegame/kept_game.h"

namespace trivens {

namespace {

const char* const DESCRIPTION = QT_TRANSLATE_NOOP("trivens", "%1, ход %2, клеток: %3 (%4)");
const char* const UNREADABLE = QT_TRANSLATE_NOOP("trivens", "Не читается: %1");

} // namespace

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
    dialog.setDescription(SavedGameDescription);
}

QString SavedGameDescription(const QString& path) {
    SavedGame saved;
    if (const ReadResult read = ParseFile(path, saved); !read.accepted())
        return platform::Translated(UNREADABLE)
            .arg(QString::fromStdString(read.reason(
                [](const char* text) { return platform::Translated(text).toStdString(); })));
    const Organism& player = saved.org[PLAYER];
    const QDateTime kept = QFileInfo(path).lastModified();
    return platform::Translated(DESCRIPTION)
        .arg(QString::fromStdString(player.name))
        .arg(std::int64_t(saved.turn) + 1) // the turn its button shows once loaded
        .arg(player.size)
        .arg(QLocale().toString(kept, QLocale::ShortFormat));
}

} // namespace trivens
