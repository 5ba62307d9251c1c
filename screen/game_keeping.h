// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept game and its companions: the file that keeps the game in progress, told to
// the player when it cannot be written, and the journal of the game's messages with its
// window.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "savegame/journal.h"
#include "savegame/kept_game.h"

namespace trivens {

class JournalWindow;
class GameWindow;

class GameKeeping : public QObject {
    Q_OBJECT
public:
    // The journal window stands beside `window`.
    explicit GameKeeping(GameWindow& window);

    // Keeps the game in progress in its file; while a rule is halfway through (a message
    // box of a battle is open), once the rule has finished. Call it on every way out of
    // the program. keptGame().path() is the file that keeps it, for the files that go
    // with it (its journal).
    void keepGame();
    KeptGame& keptGame() { return kept; }

    // A new game: a new file at its first keep, and an empty journal.
    void beginNewGame();
    // The journal of a loaded game, read from beside it.
    void resetJournal(QList<JournalEntry> entries);
    const Journal& journal() const { return gameJournal; }
    JournalWindow& journalWindow() { return *journalView; }

    // Runs the resolving of a turn: its messages belong to it, not to the next.
    void resolveTurn(const std::function<void()>& resolve);
    // A message of the game into the journal, under the turn the player sees it in.
    void record(const std::string& text);
    // A hint of the rules into the journal, as the journal words it (or not at all).
    void recordHint(const std::string& text);
    // The news goes where the player asked: a message box as any message (which writes
    // it into the journal too), or the journal and the hint line.
    void showNews(const std::string& text);
    // "Журнал" and J: shows or hides the journal window beside the game window.
    void toggleJournal();

private:
    void showKeepingFailed(const QString& text, bool first);
    void clearKeepingFailed();

    GameWindow& window;
    Journal gameJournal;
    JournalWindow* journalView;
    // While a turn is resolved, its messages belong to it; between turns, to the next.
    bool resolvingTurn = false;
    QString keepingFailure; // the hint of the last failed keep, until a keep succeeds
    // Last, after the journal that it follows.
    KeptGame kept;
};

} // namespace trivens
