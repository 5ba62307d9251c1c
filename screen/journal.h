// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of the game: every message the game gave, with the turn it came in,
// oldest first. It lasts for the whole game and is kept in a small text file beside
// the kept game, so a game taken up again brings its journal along.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace trivens {

struct JournalEntry {
    int turn = 0; // as the turn button counts: "Ход 1" is turn 1
    QString text;

    bool operator==(const JournalEntry&) const = default;
};

class Journal : public QObject {
    Q_OBJECT
public:
    // The journal forgets its oldest entries beyond this many, so that no game, however
    // long, makes it grow without end.
    static constexpr int MAX_ENTRIES = 20000;

    void add(int turn, const QString& text);
    // A new game, or a game taken up with the journal it brought.
    void reset(QList<JournalEntry> entries = {});
    const QList<JournalEntry>& entries() const { return list; }

signals:
    void added(const JournalEntry& entry);
    void wasReset();

private:
    QList<JournalEntry> list;
};

// The journal that goes with the saved game at `gamePath`: "Игра.trv" keeps
// "Игра.trv.journal", named after the game as every file that belongs to a kept game.
QString JournalPathFor(const QString& gamePath);

// Writes the entries as a whole; false, with any earlier file untouched, when it fails.
bool SaveJournal(const QList<JournalEntry>& entries, const QString& path);

// The entries of a journal file; none when the file is missing, is not a regular file or
// holds nothing readable. Lines that are not entries are skipped.
QList<JournalEntry> LoadJournal(const QString& path);

} // namespace trivens
