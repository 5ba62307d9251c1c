// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/history_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <optional>

#include "rules/game.h"
#include "savegame/game_file.h"
#include "savegame/safe_write.h"

namespace trivens {

namespace {

constexpr char MAGIC[] = "TRVHIST1";
constexpr qsizetype MAGIC_BYTES = sizeof(MAGIC) - 1;
constexpr qsizetype DIGEST_BYTES = 32;
// A game of a million turns stays below this; anything larger is not a history of ours.
constexpr qint64 MAX_HISTORY_BYTES = 64 << 20;
constexpr qsizetype TURN_BYTES = ORGANISM_COUNT * (4 + 2) + 4;
constexpr qsizetype EVENT_BYTES = 3;

// Little-endian numbers one after the other, written straight into a buffer of the
// exact size: a stream would cost more than the rest of keeping a long game.
class Writer {
public:
    explicit Writer(qsizetype size) : bytes(size, Qt::Uninitialized), at(bytes.data()) {}
    template <typename T> void Put(T value) {
        qToLittleEndian(value, at);
        at += sizeof(T);
    }
    QByteArray bytes;

private:
    char* at;
};

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : at(bytes.data()), end(bytes.data() + bytes.size()) {}
    template <typename T> T Take() {
        if (end - at < qsizetype(sizeof(T))) {
            failed = true;
            return T{};
        }
        const T value = qFromLittleEndian<T>(at);
        at += sizeof(T);
        return value;
    }
    qsizetype Left() const { return end - at; }
    bool failed = false;

private:
    const char* at;
    const char* end;
};

constexpr qsizetype PAYLOAD_HEAD_BYTES = 12;

QByteArray Payload(const GameHistory& history) {
    const auto& turns = history.Turns();
    const auto& events = history.Events();
    Writer out(PAYLOAD_HEAD_BYTES + qsizetype(turns.size()) * TURN_BYTES +
               qsizetype(events.size()) * EVENT_BYTES);
    out.Put(qint32(history.FirstTurn()));
    out.Put(quint32(turns.size()));
    out.Put(quint32(events.size()));
    for (const TurnRecord& r : turns) {
        for (std::int32_t amin : r.amin)
            out.Put(qint32(amin));
        for (std::uint16_t cells : r.cells)
            out.Put(quint16(cells));
        out.Put(quint32(r.eventsEnd));
    }
    for (const HistoryEvent& e : events) {
        out.Put(quint8(e.kind));
        out.Put(quint8(e.actor));
        out.Put(quint8(e.other));
    }
    return out.bytes;
}

std::optional<GameHistory> ParsePayload(QByteArrayView bytes) {
    Reader in(bytes);
    const qint32 first = in.Take<qint32>();
    const quint32 turnCount = in.Take<quint32>();
    const quint32 eventCount = in.Take<quint32>();
    // The counts must account for every byte before anything is allocated for them.
    if (in.failed || qint64(turnCount) * TURN_BYTES + qint64(eventCount) * EVENT_BYTES != in.Left())
        return std::nullopt;
    std::vector<TurnRecord> turns(turnCount);
    for (TurnRecord& r : turns) {
        for (std::int32_t& amin : r.amin)
            amin = in.Take<qint32>();
        for (std::uint16_t& cells : r.cells)
            cells = in.Take<quint16>();
        r.eventsEnd = in.Take<quint32>();
    }
    std::vector<HistoryEvent> events(eventCount);
    for (HistoryEvent& e : events) {
        const quint8 kind = in.Take<quint8>();
        const quint8 actor = in.Take<quint8>();
        e = {Happening(kind), actor, in.Take<quint8>()};
    }
    GameHistory history;
    if (in.failed || !history.Restore(first, std::move(turns), std::move(events)))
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

QByteArray GameDigest(const Game& game) {
    const std::optional<QByteArray> bytes = EncodeGame(CaptureGame(game));
    return bytes ? DigestOf(*bytes) : QByteArray();
}

// The file: the magic, the digest of the game it belongs to, the digest of the rest, and
// the rest. Not packed: packing a long game's history would cost more than all else of a
// turn.
QByteArray EncodeHistory(const GameHistory& history, const QByteArray& gameDigest) {
    const QByteArray payload = Payload(history);
    QByteArray bytes(MAGIC, MAGIC_BYTES);
    bytes += gameDigest;
    bytes += QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    bytes += payload;
    return bytes;
}

bool DecodeHistory(QByteArrayView bytes, const QByteArray& gameDigest, std::int32_t turn,
                   GameHistory& history) {
    constexpr qsizetype HEAD_BYTES = MAGIC_BYTES + 2 * DIGEST_BYTES;
    if (gameDigest.size() != DIGEST_BYTES || bytes.size() < HEAD_BYTES ||
        bytes.first(MAGIC_BYTES) != QByteArrayView(MAGIC, MAGIC_BYTES) ||
        bytes.sliced(MAGIC_BYTES, DIGEST_BYTES) != QByteArrayView(gameDigest))
        return false;
    const QByteArrayView payload = bytes.sliced(HEAD_BYTES);
    if (bytes.sliced(MAGIC_BYTES + DIGEST_BYTES, DIGEST_BYTES) !=
        QByteArrayView(QCryptographicHash::hash(payload, QCryptographicHash::Sha256)))
        return false;
    std::optional<GameHistory> parsed = ParsePayload(payload);
    if (!parsed || parsed->LastTurn() != turn)
        return false;
    history = std::move(*parsed);
    return true;
}

bool KeepHistoryBeside(const Game& game, const QString& gamePath) {
    const QByteArray digest = GameDigest(game);
    if (digest.isEmpty())
        return false;
    return WriteFileSafely(HistoryPathBeside(gamePath), EncodeHistory(game.history, digest))
        .isEmpty();
}

void RemoveHistoryBeside(const QString& gamePath) {
    QFile::remove(HistoryPathBeside(gamePath));
}

bool ResumeHistoryBeside(Game& game, const QString& gamePath) {
    GameHistory& history = game.history;
    QFile file(HistoryPathBeside(gamePath));
    // Only a regular file of a sensible size is read: a pipe could keep the load waiting.
    const QFileInfo info(file);
    if (info.isFile() && info.size() <= MAX_HISTORY_BYTES && file.open(QIODevice::ReadOnly) &&
        DecodeHistory(file.readAll(), GameDigest(game), game.turn, history))
        return true;
    history.Start(game.turn, game.organisms);
    return false;
}

} // namespace trivens
