// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game in the game window: a game won or lost goes into the records, and
// "Итоги игры" shows it (modally) before the window goes back to the menu; "Рекорды"
// shows the records at any time.
#pragma once

#include <QString>

namespace trivens {

class GameWindow;

class GameEnd {
public:
    explicit GameEnd(GameWindow& window);

    // A message box of the rules. Once the player has lost its last cell, the boxes wait,
    // in their order, for the rule to finish, so that the board shows the loss first.
    void showMessage(const QString& text);
    // After the box of a victory or a defeat: the record, "Итоги игры", then the menu.
    void EndOfGame();
    void showRecords(); // "Рекорды": the best victories and the last games

private:
    GameWindow& window;
    int waitingBoxes = 0;
};

} // namespace trivens
