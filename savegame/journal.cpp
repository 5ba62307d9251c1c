// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/journal.h"

#include <QtEndian>

#include "savegame/companion_file.h"
#include "savegame/safe_write.h"

namespace trivens {

namespace {

constexpr qsizetype MAGIC_BYTES = 8;
constexpr qsizetype ENTRY_HEAD_BYTES = 8;
// UTF-8 takes at most three bytes for a character that UTF-16 holds in one unit.
constexpr qsizetype MAX_TEXT_BYTES = 3 * Journal::MAX_TEXT;

void KeepLast(QList<JournalEntry>& entries) {
    if (entries.size() > Journal::MAX_ENTRIES)
        entries.remove(0, entries.size() - Journal::MAX_ENTRIES);
}

// A piece: the count of entries, then each as its turn, the length of its text and the
// text in UTF-8. False when the counts do not account for the bytes.
bool AddPiece(QByteArrayView piece, QList<JournalEntry>& entries) {
    if (piece.size() < 4)
        return false;
    const quint32 count = qFromLittleEndian<quint32>(piece.data());
    if (qint64(count) * ENTRY_HEAD_BYTES > piece.size() - 4)
        return false;
    qsizetype at = 4;
    for (quint32 i = 0; i < count; ++i) {
        if (piece.size() - at < ENTRY_HEAD_BYTES)
            return false;
        const qint32 turn = qFromLittleEndian<qint32>(piece.data() + at);
        const quint32 length = qFromLittleEndian<quint32>(piece.data() + at + 4);
        at += ENTRY_HEAD_BYTES;
        if (turn < 0 || length > MAX_TEXT_BYTES || length > quint64(piece.size() - at))
            return false;
        entries.append({turn, JournalText(QString::fromUtf8(piece.sliced(at, length)))});
        at += length;
    }
    return at == piece.size();
}

// The files of earlier versions: one entry a line, the turn, a tab and the text.
QList<JournalEntry> DecodeLines(QByteArrayView bytes) {
    QList<JournalEntry> entries;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(at, end - at);
        at = end + 1;
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        bool number = false;
        const int turn = line.first(tab).toInt(&number);
        if (!number || turn < 0)
            continue;
        // Only as much of a long line as the journal keeps is decoded at all.
        const QByteArrayView text = line.sliced(tab + 1);
        entries.append({turn, JournalText(QString::fromUtf8(
                                  text.first(std::min<qsizetype>(text.size(), MAX_TEXT_BYTES))))});
    }
    KeepLast(entries);
    return entries;
}

} // namespace

QString JournalText(const QString& text) {
    qsizetype cut = std::min<qsizetype>(text.size(), Journal::MAX_TEXT);
    if (cut < text.size() && text.at(cut - 1).isHighSurrogate())
        --cut;
    QString line = text.first(cut);
    for (QChar& c : line)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return line;
}

void Journal::add(int turn, const QString& text) {
    if (list.size() >= MAX_ENTRIES)
        list.removeFirst();
    list.append({turn, JournalText(text)});
    ++added_;
    emit added(list.last());
}

void Journal::reset(QList<JournalEntry> entries) {
    KeepLast(entries);
    for (JournalEntry& e : entries)
        e.text = JournalText(e.text);
    list = std::move(entries);
    added_ = 0;
    emit wasReset();
}

QString JournalPathFor(const QString& gamePath) {
    return gamePath + QStringLiteral(".journal");
}

QByteArray JournalPiece(const QList<JournalEntry>& entries) {
    QByteArray piece(4, Qt::Uninitialized);
    qToLittleEndian(quint32(entries.size()), piece.data());
    for (const JournalEntry& e : entries) {
        const QByteArray text = JournalText(e.text).toUtf8();
        char head[ENTRY_HEAD_BYTES];
        qToLittleEndian(qint32(e.turn), head);
        qToLittleEndian(quint32(text.size()), head + 4);
        piece.append(head, ENTRY_HEAD_BYTES);
        piece += text;
    }
    return piece;
}

QByteArray EncodeJournal(const QList<JournalEntry>& entries, const QByteArray& gameDigest) {
    return QByteArray(JOURNAL_MAGIC, MAGIC_BYTES) +
           CompanionPiece(JournalPiece(entries), gameDigest);
}

QList<JournalEntry> DecodeJournal(QByteArrayView bytes, const QByteArray& gameDigest) {
    if (!bytes.startsWith(QByteArrayView(JOURNAL_MAGIC, MAGIC_BYTES)))
        return DecodeLines(bytes);
    const std::optional<QList<QByteArrayView>> pieces =
        CompanionContents(bytes, QByteArrayView(JOURNAL_MAGIC, MAGIC_BYTES), gameDigest);
    if (!pieces)
        return {};
    QList<JournalEntry> entries;
    for (QByteArrayView piece : *pieces) {
        if (!AddPiece(piece, entries))
            return {};
        KeepLast(entries);
    }
    return entries;
}

QList<JournalEntry> LoadJournal(const QString& path, const QByteArray& gameDigest) {
    // A pipe or a device could keep the reader waiting for ever: regular files only.
    const FileContents file = ReadFileSafely(path, MAX_JOURNAL_BYTES);
    return file.ok() ? DecodeJournal(file.bytes, gameDigest) : QList<JournalEntry>();
}

} // namespace trivens
