// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history and the journal of a kept game as its writer keeps them, away from the
// window: a copy of both, grown by what each keep brings, so that a keep adds only that
// to their files, and a file that could not grow is written whole again from the copy.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

#include "rules/history.h"
#include "savegame/companion_file.h"
#include "savegame/journal.h"

namespace trivens {

// What one keep brings: what was added to the history and the journal since the keep
// before, or the whole of one that started again.
struct CompanionNews {
    bool historyRestarted = false; // `turns` and `events` are the history from `firstTurn`
    std::int32_t firstTurn = 0;
    std::vector<TurnRecord> turns;
    std::vector<HistoryEvent> events;
    bool withJournal = false;
    bool journalRestarted = false; // `journal` is the whole journal
    QList<JournalEntry> journal;
    // Of a whole journal: how many of its first entries came with the game taken up.
    qsizetype journalCarried = 0;
};

class KeptCompanions {
public:
    KeptCompanions();

    // Writes the news beside the game file at `gamePath`, before the game file with
    // `gameDigest` is written there. A file that cannot be written now is written whole
    // at a later keep.
    void write(const QString& gamePath, CompanionNews news, const QByteArray& gameDigest);
    // The game file with `gameDigest` is on the disk now.
    void gameWritten(const QByteArray& gameDigest);
    // The game's file has gone: the next game's companions start from nothing.
    void forget();

private:
    // False when the file could not be written.
    bool writeHistory(const QByteArray& gameDigest);
    bool writeJournal(const QByteArray& gameDigest);
    // The game file on the disk until the one being kept replaces it: what a file written
    // whole must still hold a piece for.
    void readStanding();
    bool standsApart(const QByteArray& gameDigest) const;

    QString gamePath;
    QByteArray lastDigest;
    QByteArray standingDigest;          // empty when no game file stands there
    std::int32_t standingTurn = -1;     // its last turn
    qsizetype journalSinceStanding = 0; // entries at the end of `journal` after it
    std::int32_t firstTurn = 0;
    std::vector<TurnRecord> turns;
    std::vector<HistoryEvent> events;
    std::size_t turnsWritten = 0;
    std::size_t eventsWritten = 0;
    CompanionFile historyFile;
    QList<JournalEntry> journal;
    qsizetype journalUnwritten = 0; // entries at the end of `journal` not in its file yet
    CompanionFile journalFile;
};

} // namespace trivens
