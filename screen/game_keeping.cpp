// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/game_keeping.h"

#include "rules/game.h"
#include "screen/game_window.h"
#include "screen/journal_window.h"
#include "screen/journal_wording.h"
#include "ui_game_window.h"

namespace trivens {

// Ties the file that keeps the game to the journal of its messages and to what the player is told
// about both. Messages enter the journal under a turn number that depends on whether a turn is
// being resolved, and the kept file follows that journal. Failures and recoveries of keeping
// arrive as signals and end up in the hint line.
GameKeeping::GameKeeping(GameWindow& window)
    : window(window), journalView(new JournalWindow(gameJournal, &window)) {
    kept.followJournal(gameJournal);
    connect(&kept, &KeptGame::keepingFailed, this, &GameKeeping::showKeepingFailed);
    connect(&kept, &KeptGame::keepingRecovered, this, &GameKeeping::clearKeepingFailed);
}

void GameKeeping::keepGame() {
    window.runWhenFree("keep", [this] {
        // Checked when the task runs, not when it was asked for, as the wait may have changed the
        // answer.
        if (window.gameReady())
            kept.keep(window.game());
    });
}

void GameKeeping::beginNewGame() {
    kept.beginNewGame();
    gameJournal.reset();
}

void GameKeeping::resetJournal(QList<JournalEntry> entries) {
    gameJournal.reset(std::move(entries));
}

// A message box for the first failure of a game, so that the player knows before leaving;
// the hint line for the later ones, not to stop the game at every turn.
void GameKeeping::showKeepingFailed(const QString& text, bool first) {
    // Remembered so that clearKeepingFailed can recognise its own hint later.
    keepingFailure = text;
    window.panel().SayHint(text);
    if (first)
        window.game().screen.ShowMessage(text.toStdString());
}

void GameKeeping::clearKeepingFailed() {
    // A newer hint has taken the line if the texts differ, and it is left alone.
    if (window.panel().hint() == keepingFailure)
        window.panel().ShowHint(QString());
    keepingFailure.clear();
}

void GameKeeping::resolveTurn(const std::function<void()>& resolve) {
    // Calls may nest: only the outermost one lowers the flag, so messages after an inner call
    // still belong to the turn being resolved.
    const bool outer = !resolvingTurn;
    resolvingTurn = true;
    resolve();
    if (outer)
        resolvingTurn = false;
}

void GameKeeping::record(const std::string& text) {
    const Game& game = window.game();
    // With game.turn at 7, a message goes under 7 during the resolving and under 8 between turns.
    gameJournal.add(resolvingTurn ? game.turn : game.turn + 1, QString::fromStdString(text));
}

void GameKeeping::recordHint(const std::string& text) {
    if (const std::optional<QString> line =
            JournalLineOfHint(window.game(), QString::fromStdString(text)))
        record(line->toStdString());
}

void GameKeeping::showNews(const std::string& text) {
    if (!window.form().newsToJournalAction->isChecked()) {
        window.game().screen.ShowMessage(text);
        return;
    }
    record(text);
    window.panel().SayHint(QString::fromStdString(text));
}

void GameKeeping::toggleJournal() {
    journalView->toggle();
}

} // namespace trivens
