// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/journal.h"

#include <QSaveFile>

#include "savegame/safe_write.h"

namespace trivens {

namespace {

// One entry a line: the turn, a tab, the text. Messages are one line each; a line
// break that would slip in is written as a blank so the file stays one entry a line.
QByteArray EntryLine(const JournalEntry& e) {
    QString text = e.text;
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QByteArray::number(e.turn) + '\t' + text.toUtf8() + '\n';
}

// A journal is a few hundred kilobytes at most; anything far larger is not one of ours.
constexpr qint64 MAX_FILE_BYTES = 8 * 1024 * 1024;

} // namespace

void Journal::add(int turn, const QString& text) {
    if (list.size() >= MAX_ENTRIES)
        list.removeFirst();
    list.append({turn, text});
    emit added(list.last());
}

void Journal::reset(QList<JournalEntry> entries) {
    if (entries.size() > MAX_ENTRIES)
        entries.remove(0, entries.size() - MAX_ENTRIES);
    list = std::move(entries);
    emit wasReset();
}

QString JournalPathFor(const QString& gamePath) {
    return gamePath + QStringLiteral(".journal");
}

bool SaveJournal(const QList<JournalEntry>& entries, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const JournalEntry& e : entries)
        if (file.write(EntryLine(e)) < 0) {
            file.cancelWriting();
            return false;
        }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QList<JournalEntry> LoadJournal(const QString& path) {
    // A pipe or a device could keep the reader waiting for ever: regular files only.
    const FileContents file = ReadFileSafely(path, MAX_FILE_BYTES);
    if (!file.ok())
        return {};
    QList<JournalEntry> entries;
    const QList<QByteArray> lines = file.bytes.split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        bool number = false;
        const int turn = line.left(tab).toInt(&number);
        if (!number || turn < 0)
            continue;
        entries.append({turn, QString::fromUtf8(line.mid(tab + 1))});
    }
    if (entries.size() > Journal::MAX_ENTRIES)
        entries.remove(0, entries.size() - Journal::MAX_ENTRIES);
    return entries;
}

} // namespace trivens
