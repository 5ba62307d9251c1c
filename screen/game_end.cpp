// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/game_end.h"

#include <QDateTime>
#include <QPointer>

#include "rules/game.h"
#include "savegame/records.h"
#include "screen/UGame.h"
#include "screen/game_summary.h"
#include "screen/records_view.h"
#include "screen/summary_chart.h"

namespace trivens {

GameEnd::GameEnd(TFGame& window) : window(window) {}

void GameEnd::EndOfGame() {
    const Game& game = window.game();
    const TGamer& player = game.organisms[PLAYER];
    const bool victory = player.alive && !AnyOpponentAlive(game);
    if (victory || !player.alive) {
        const AddedRecord added =
            AddRecordAway(RecordsPath(),
                          {QString::fromStdString(player.name), QDateTime::currentDateTime(),
                           game.history.LastTurn(), player.size, victory},
                          [shown = QPointer<TFGame>(&window)](const QString& text) {
                              if (shown)
                                  shown->game().screen.ShowMessage(text.toStdString());
                          });
        GameSummary summary(&window);
        summary.showGame(FactsOfTheGame(game, victory), added);
        summary.exec();
    }
    window.N2Click();
}

void GameEnd::MRecordsClick() {
    RecordsWindow(&window).showRecords(RecordsPath());
}

} // namespace trivens
