// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kept_game_watch.h"

#include <QGuiApplication>

namespace trivens {

KeptGameWatch::KeptGameWatch(const ProgramWindows& windows) {
    GameKeeping* keeping = &windows.gameWindow->keeping();
    // The session may end the program without another word after this.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, keeping, &GameKeeping::keepGame);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, keeping, &GameKeeping::keepGame);
    // Closing the menu window keeps the game and ends the program.
    QObject::connect(&stopSignals, &platform::StopSignals::received, windows.menuWindow.get(),
                     &QWidget::close);
}

} // namespace trivens
