// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and loading from the game window: "Сохранить" and "Загрузить" with their file
// dialogs, and a saved game read into the game in progress.
#pragma once

#include <QString>

#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/settings.h"

class QWidget;

namespace trivens {

class GameWindow;

class GameFiles {
public:
    explicit GameFiles(GameWindow& window);

    void saveGame();
    void openGame();
    // The load of openGame from a path: false, with the message shown, when the file
    // cannot be opened or is refused (the box says which file and why), and when its
    // player has already lost (the game then ends, and the window goes back to the
    // menu). The message box stands over `messageParent`, over the game window when none
    // is given.
    bool LoadGame(const QString& path, QWidget* messageParent = nullptr);

private:
    GameWindow& window;
    platform::FileDialog saveDialog{
        platform::FileDialog::Kind::Save, "trv",
        platform::Translated(QT_TRANSLATE_NOOP("trivens", "Тривены (*.trv)")), "NewTriven",
        platform::keys::SAVE_FOLDER};
    // While the player has chosen no folder to open from, the kept game played last
    // before the one in progress is proposed.
    platform::FileDialog openDialog =
        platform::FileDialog(platform::FileDialog::Kind::Open, "trv",
                             platform::Translated(QT_TRANSLATE_NOOP("trivens", "Тривены (*.trv)")),
                             {}, platform::keys::OPEN_FOLDER);
};

} // namespace trivens
