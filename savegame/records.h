// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of records in the player's data folder: the ten best victories and the ten
// most recent games. Two programs that end a game at the same moment both get their
// entry in; a damaged file is set aside beside it and the table starts again.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "savegame/safe_write.h"

namespace trivens {

inline constexpr char RECORDS_FILE_NAME[] = "Рекорды.json";
constexpr int RECORDS_KEPT = 10;

struct GameRecord {
    QString name;
    QDateTime date;
    int turns = 0;
    int cells = 0; // the player's cells at the end
    bool victory = false;

    bool operator==(const GameRecord&) const = default;
};

struct RecordTable {
    QList<GameRecord> best;   // victories, fewest turns first, then most cells
    QList<GameRecord> recent; // every result, the latest first

    bool operator==(const RecordTable&) const = default;
};

// The table in a file's bytes; nothing when they are no table of ours.
std::optional<RecordTable> ParseRecords(QByteArrayView bytes);
QByteArray WriteRecords(const RecordTable& table);

// The records file of the data folder; empty when the player has no home folder.
QString RecordsPath();

// The table in the file; an empty one when there is none. A file that cannot be read as
// a table is renamed aside ("Рекорды.json.damaged", numbered when that exists already).
RecordTable ReadRecords(const QString& path);

struct AddedRecord {
    RecordTable table;  // as it stands now, with the new entry
    int bestPlace = -1; // where the game entered the victories; -1 when it did not
    bool saved = false;
    // Why it was not saved, in the player's words; empty when it was, or when there is
    // no folder to keep it in.
    WriteFailure failure;
};

// Adds a finished game to the file under a lock, from the file as it is at that moment.
// Another program's lock is waited for ten seconds at most; a lock file that is not a
// regular file is not waited for, and nothing is written.
AddedRecord AddRecord(const QString& path, const GameRecord& game);

// The same on a thread of its own, for the window: returns at once the table as it will
// be (`saved` false, as the write is still to come). A failed write is told once it has
// ended, through `tell` on the thread of the program's event loop, with the file and the
// reason; after one failure the next are not told until a write has succeeded.
AddedRecord AddRecordAway(const QString& path, const GameRecord& game,
                          std::function<void(const QString& text)> tell);
// Returns once every record handed away is written, or has failed to be.
void WaitForRecords();

} // namespace trivens
