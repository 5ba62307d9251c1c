// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/game_end.h"

#include <QDateTime>
#include <QPointer>

#include <string>

#include "platform/message_box.h"
#include "rules/game.h"
#include "savegame/records.h"
#include "screen/game_summary.h"
#include "screen/game_window.h"
#include "screen/records_view.h"
#include "screen/summary_chart.h"

namespace trivens {

// Closes a game: it holds back the message boxes of a lost one until the running rule is done,
// then records the result, shows the summary and returns to the menu. The player's `alive` flag
// steers both the boxes and the ending.
GameEnd::GameEnd(GameWindow& window) : window(window) {}

void GameEnd::showMessage(const QString& text) {
    if (window.game().organisms[PLAYER].alive) {
        platform::ShowMessage(&window, text);
        return;
    }
    // The counter gives each box a name of its own, such as "lost game box 1" and then "lost game
    // box 2". The text is captured by value because the caller's string may be gone when the box
    // opens.
    window.runWhenFree("lost game box " + std::to_string(++waitingBoxes), [this, text] {
        window.drawNow();
        platform::ShowMessage(&window, text);
    });
}

void GameEnd::EndOfGame() {
    const Game& game = window.game();
    const Organism& player = game.organisms[PLAYER];
    const bool victory = player.alive && !AnyOpponentAlive(game);
    // A game left with the player and some opponent both alive is neither won nor lost: it skips
    // the record and the summary.
    if (victory || !player.alive) {
        const AddedRecord added =
            AddRecordAway(RecordsPath(),
                          {QString::fromStdString(player.name), QDateTime::currentDateTime(),
                           game.history.LastTurn(), player.size, victory},
                          [shown = QPointer<GameWindow>(&window)](const QString& text) {
                              // The report may come after the window is destroyed; the QPointer is
                              // null by then and the text is dropped.
                              if (shown)
                                  shown->game().screen.ShowMessage(text.toStdString());
                          });
        SummaryFacts facts = FactsOfTheGame(game, victory);
        facts.marks = window.Pictures().MarksShown();
        GameSummary summary(&window);
        summary.showGame(facts, added);
        summary.exec();
    }
    window.backToMenu();
}

void GameEnd::showRecords() {
    RecordsWindow(&window).showRecords(RecordsPath());
}

} // namespace trivens
