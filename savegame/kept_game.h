// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The games in progress, each kept in a saved-game file of its own in the player's data
// folder, so that no way out of the program, no second window and no new game loses one;
// the ten most recent stay. A game that was won or lost is not kept.
//
// The files of a kept game "Игра 2026-12-25 03-10 - Валеонис.trv" are the game itself, its lock
// "<game>.lock" while a window plays it, the temporaries "<game>.tmp-XXXXXX" of a write
// under way, and whatever else is named "<game>." and a suffix of its own: those belong
// to the game and go when it goes.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "savegame/background_writer.h"
#include "savegame/kept_companions.h"

namespace trivens {

class Journal;
class FileLock;
struct Game;

inline constexpr int KEPT_GAMES_KEPT = 10;

// The data folder; empty when the player has no home folder or the folder would not be
// an absolute path.
QString KeptGameFolder();

// The kept games of the data folder, the most recently kept first.
QStringList KeptGameFiles();
// The most recent one other than `except`.
QString MostRecentKeptGame(const QString& except = {});

// True for a file of the data folder named as a kept game.
bool IsKeptGame(const QString& path);

// The name of the n-th kept game of the organism begun in that minute (n from 1), in the
// player's language: "Игра 2026-12-25 03-10 - Валеонис.trv", then "Игра 2026-12-25 03-10 -
// Валеонис (2).trv".
QString KeptGameName(const QDateTime& begun, const QString& organism, int n);

// Removes what writes cut short left in the data folder (a temporary of a kept game that
// no window plays now), for the start of the program.
void RemoveStrayTemporaries();

// The file of the game in progress in one window. Only the window that holds a kept
// file's lock writes it; the writes run away from the window, in order, on a copy of the
// game, and the object waits for the last one when it goes.
class KeptGame : public QObject {
    Q_OBJECT
public:
    explicit KeptGame(QObject* parent = nullptr);
    ~KeptGame() override;

    // A new game: its file is made at its first keep after a turn.
    void beginNewGame();
    // A game loaded from `path`. A kept game goes on in its own file unless another
    // window plays it: then it is kept as a new game, and the answer is false.
    bool beginLoadedGame(const QString& path);

    // The journal that goes with the game, kept beside it from the next keep on; it must
    // outlive this object.
    void followJournal(const Journal& journal);

    // Hands a copy of the game to the writer, with what its history and journal gained
    // since the keep before. A game before its first turn keeps nothing (the game kept
    // before it stays); a won or lost game's files are removed.
    void keep(const Game& played);

    // The file that keeps the game in progress, for the files that go with it; empty
    // until the game's first keep.
    QString path() const { return current; }

    // Returns once everything handed to the writer is on the disk or has failed.
    void waitForWrites();

signals:
    // A keep failed; `text` says where and why. `first` for the game's first failure.
    void keepingFailed(const QString& text, bool first);
    // A keep succeeded after failures.
    void keepingRecovered();

private:
    void beginGame();
    void release();
    bool chooseFile(const QString& organism, QString& failure);
    void report(int game, const QString& where, const QString& failure);
    CompanionNews takeNews(const GameHistory& history);

    QString current;
    std::shared_ptr<FileLock> lock;
    QDateTime begun;
    int game = 0; // counts the games, so that a late report of an earlier game is ignored
    bool failedInGame = false;
    bool failing = false;
    // What the writer has had of the history and the journal.
    const Journal* journal = nullptr;
    bool companionsRestarted = true;
    bool journalRestarted = true;
    std::int32_t historyFirstPosted = 0;
    std::size_t turnsPosted = 0;
    std::size_t eventsPosted = 0;
    qint64 journalPosted = 0;
    KeptCompanions companions; // touched by the writer's jobs only
    // Last, so that its thread has ended before anything it reports to goes.
    BackgroundWriter writer;
};

} // namespace trivens
