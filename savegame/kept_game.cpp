// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/kept_game.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "rules/game_state.h"
#include "savegame/game_file_commands.h"

namespace trivens {

namespace {

bool GameOver() {
    return !Org[PLAYER].alive || !AnyOpponentAlive();
}

} // namespace

QString KeptGameFolder() {
    // Without a home Qt falls back on the root folder, which is nobody's to write into.
    const QDir home = QDir::home();
    if (home.isRoot() || !home.exists())
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString KeptGamePath() {
    const QString folder = KeptGameFolder();
    return folder.isEmpty() ? QString()
                            : QDir(folder).filePath(QString::fromUtf8(KEPT_GAME_FILE_NAME));
}

void KeepGameInProgress() {
    const QString path = KeptGamePath();
    if (!GameReady || path.isEmpty())
        return;
    if (GameOver()) {
        QFile::remove(path);
        return;
    }
    // A new game left at once must not cost the player the game kept before it.
    if (Turn == 0)
        return;
    if (QDir().mkpath(KeptGameFolder()))
        SaveGameToFile(path);
}

} // namespace trivens
