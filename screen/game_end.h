// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game in the game window: a game won or lost goes into the records, and
// "Итоги игры" shows it (modally) before the window goes back to the menu; "Рекорды"
// shows the records at any time.
#pragma once

namespace trivens {

class TFGame;

class GameEnd {
public:
    explicit GameEnd(TFGame& window);

    // After the box of a victory or a defeat: the record, "Итоги игры", then the menu.
    void EndOfGame();
    void MRecordsClick(); // "Рекорды": the best victories and the last games

private:
    TFGame& window;
};

} // namespace trivens
