// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/history_file.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include "savegame/game_file.h"
#include "savegame/safe_write.h"

namespace trivens {

namespace {

constexpr char MAGIC[] = "TRVHIST1";
constexpr qsizetype MAGIC_BYTES = sizeof(MAGIC) - 1;
constexpr qsizetype DIGEST_BYTES = 32;
// A game of a million turns stays below these; anything larger is not a history of ours,
// and its claimed size is never allocated.
constexpr qint64 MAX_HISTORY_BYTES = 64 << 20;
constexpr quint32 MAX_PAYLOAD_BYTES = 256u << 20;
constexpr qsizetype TURN_BYTES = ORGANISM_COUNT * (4 + 2) + 4;
constexpr qsizetype EVENT_BYTES = 3;

QByteArray Payload(const GameHistory& history) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(history.FirstTurn()) << quint32(history.Turns().size())
        << quint32(history.Events().size());
    for (const TurnRecord& r : history.Turns()) {
        for (std::int32_t amin : r.amin)
            out << qint32(amin);
        for (std::uint16_t cells : r.cells)
            out << quint16(cells);
        out << quint32(r.eventsEnd);
    }
    for (const HistoryEvent& e : history.Events())
        out << quint8(e.kind) << quint8(e.actor) << quint8(e.other);
    return bytes;
}

std::optional<GameHistory> ParsePayload(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 first = 0;
    quint32 turnCount = 0, eventCount = 0;
    in >> first >> turnCount >> eventCount;
    // The counts must account for every byte before anything is allocated for them.
    const qsizetype rest = bytes.size() - 12;
    if (in.status() != QDataStream::Ok ||
        qint64(turnCount) * TURN_BYTES + qint64(eventCount) * EVENT_BYTES != rest)
        return std::nullopt;
    std::vector<TurnRecord> turns(turnCount);
    for (TurnRecord& r : turns) {
        for (std::int32_t& amin : r.amin) {
            qint32 v;
            in >> v;
            amin = v;
        }
        for (std::uint16_t& cells : r.cells) {
            quint16 v;
            in >> v;
            cells = v;
        }
        quint32 end;
        in >> end;
        r.eventsEnd = end;
    }
    std::vector<HistoryEvent> events(eventCount);
    for (HistoryEvent& e : events) {
        quint8 kind, actor, other;
        in >> kind >> actor >> other;
        e = {Happening(kind), actor, other};
    }
    GameHistory history;
    if (in.status() != QDataStream::Ok ||
        !history.Restore(first, std::move(turns), std::move(events)))
        return std::nullopt;
    return history;
}

} // namespace

QString HistoryPathBeside(const QString& gamePath) {
    return gamePath + QStringLiteral(".history");
}

QByteArray DigestOf(const QByteArray& gameBytes) {
    return QCryptographicHash::hash(gameBytes, QCryptographicHash::Sha256);
}

QByteArray GameDigest() {
    const std::optional<QByteArray> bytes = EncodeGame(CaptureGame());
    return bytes ? DigestOf(*bytes) : QByteArray();
}

QByteArray EncodeHistory(const GameHistory& history, const QByteArray& gameDigest) {
    QByteArray bytes(MAGIC, MAGIC_BYTES);
    bytes += gameDigest;
    bytes += qCompress(Payload(history));
    return bytes;
}

bool DecodeHistory(QByteArrayView bytes, const QByteArray& gameDigest, std::int32_t turn,
                   GameHistory& history) {
    if (gameDigest.size() != DIGEST_BYTES || bytes.size() < MAGIC_BYTES + DIGEST_BYTES + 4 ||
        bytes.first(MAGIC_BYTES) != QByteArrayView(MAGIC, MAGIC_BYTES) ||
        bytes.sliced(MAGIC_BYTES, DIGEST_BYTES) != QByteArrayView(gameDigest))
        return false;
    const QByteArrayView packed = bytes.sliced(MAGIC_BYTES + DIGEST_BYTES);
    // qCompress puts the unpacked size first, big-endian.
    const quint32 claimed = quint32(quint8(packed[0])) << 24 | quint32(quint8(packed[1])) << 16 |
                            quint32(quint8(packed[2])) << 8 | quint32(quint8(packed[3]));
    if (claimed > MAX_PAYLOAD_BYTES)
        return false;
    const QByteArray payload =
        qUncompress(reinterpret_cast<const uchar*>(packed.data()), packed.size());
    if (payload.size() != qsizetype(claimed))
        return false;
    std::optional<GameHistory> parsed = ParsePayload(payload);
    if (!parsed || parsed->LastTurn() != turn)
        return false;
    history = std::move(*parsed);
    return true;
}

bool KeepHistoryBeside(const QString& gamePath) {
    const QByteArray digest = GameDigest();
    if (digest.isEmpty())
        return false;
    return WriteFileSafely(HistoryPathBeside(gamePath), EncodeHistory(History(), digest)).isEmpty();
}

void RemoveHistoryBeside(const QString& gamePath) {
    QFile::remove(HistoryPathBeside(gamePath));
}

bool ResumeHistoryBeside(const QString& gamePath) {
    GameHistory& history = History();
    QFile file(HistoryPathBeside(gamePath));
    // Only a regular file of a sensible size is read: a pipe could keep the load waiting.
    const QFileInfo info(file);
    if (info.isFile() && info.size() <= MAX_HISTORY_BYTES && file.open(QIODevice::ReadOnly) &&
        DecodeHistory(file.readAll(), GameDigest(), Turn, history))
        return true;
    history.Start(Turn);
    return false;
}

} // namespace trivens
