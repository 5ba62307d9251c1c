// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of the game: every message the game gave, with the turn it came in,
// oldest first. It lasts for the whole game and is kept in a companion file beside the
// kept game, so a game taken up again brings its journal along.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
    // An entry's text is cut after this many characters: a message that names a very
    // long path must not cost the journal's window seconds of text layout.
    static constexpr int MAX_TEXT = 1000;

    void add(int turn, const QString& text);
    // A new game, or a game taken up with the journal it brought.
    void reset(QList<JournalEntry> entries = {});
    const QList<JournalEntry>& entries() const { return list; }
    // The entries added since the last reset, the forgotten ones too: what a keeper of
    // the journal has not seen yet.
    qint64 addedSinceReset() const { return added_; }

signals:
    void added(const JournalEntry& entry);
    void wasReset();

private:
    QList<JournalEntry> list;
    qint64 added_ = 0;
};

// The text as the journal keeps it: one line (a line break becomes a blank), at most
// MAX_TEXT characters, never half a character.
QString JournalText(const QString& text);

// The journal that goes with the saved game at `gamePath`: "Игра.trv" keeps
// "Игра.trv.journal", named after the game as every file that belongs to a kept game.
QString JournalPathFor(const QString& gamePath);

inline constexpr char JOURNAL_MAGIC[] = "TRVJRNL2";
// Twice the longest journal, as between two rewrites of its file.
inline constexpr qint64 MAX_JOURNAL_BYTES = 128 << 20;

// The contents of one piece of a journal file: the entries added since the piece before.
QByteArray JournalPiece(const QList<JournalEntry>& entries);
// A whole journal file for the game with `gameDigest`.
QByteArray EncodeJournal(const QList<JournalEntry>& entries, const QByteArray& gameDigest);
// The last MAX_ENTRIES entries of a journal file up to the game with `gameDigest`; none
// when the file is of another game or damaged before it. A file of earlier versions of
// the game, a text of one entry a line, names no game and is taken whole, but for lines
// that are not entries.
QList<JournalEntry> DecodeJournal(QByteArrayView bytes, const QByteArray& gameDigest);

// The journal file's entries for the game with `gameDigest`; none when the file is
// missing or not a regular file.
QList<JournalEntry> LoadJournal(const QString& path, const QByteArray& gameDigest);

} // namespace trivens
