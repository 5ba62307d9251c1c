// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/history_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <optional>

#include "rules/bounds.h"
#include "rules/game.h"
#include "savegame/companion_file.h"
#include "savegame/game_file.h"
#include "savegame/safe_write.h"

namespace trivens {

namespace {

// Earlier versions of the game wrote the whole history at each keep: this magic, the
// digest of the game, the digest of the rest, and the rest as one piece's contents.
constexpr char WHOLE_MAGIC[] = "TRVHIST1";
constexpr qsizetype MAGIC_BYTES = 8;
constexpr qsizetype TURN_BYTES = ORGANISM_COUNT * (4 + 2) + 4;
constexpr qsizetype EVENT_BYTES = 3;
constexpr qsizetype PIECE_HEAD_BYTES = 12;

// Little-endian numbers one after the other, written straight into a buffer of the
// exact size: a stream would cost more than the rest of keeping a turn.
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

// A history taken piece by piece, each checked before anything is allocated for it.
class Assembly {
public:
    // False when the piece does not continue what came before, or its counts do not
    // account for its bytes.
    bool Add(QByteArrayView piece) {
        Reader in(piece);
        const qint32 from = in.Take<qint32>();
        const quint32 turnCount = in.Take<quint32>();
        const quint32 eventCount = in.Take<quint32>();
        if (in.failed ||
            qint64(turnCount) * TURN_BYTES + qint64(eventCount) * EVENT_BYTES != in.Left())
            return false;
        if (turns.empty()) {
            if (from < 0 || turnCount == 0)
                return false;
            first = from;
        } else if (qint64(from) != qint64(first) + qint64(turns.size())) {
            return false;
        }
        // No turn past the last that a game can reach, so that nothing counted from the
        // history's turns overflows.
        if (qint64(from) + qint64(turnCount) - 1 > TURN_MAX)
            return false;
        // No reserve for each piece: growing by a turn at a time would copy them all.
        for (quint32 i = 0; i < turnCount; ++i) {
            TurnRecord& r = turns.emplace_back();
            for (std::int32_t& aminoAcids : r.aminoAcids)
                aminoAcids = in.Take<qint32>();
            for (std::uint16_t& cells : r.cells)
                cells = in.Take<quint16>();
            r.eventsEnd = in.Take<quint32>();
        }
        for (quint32 i = 0; i < eventCount; ++i) {
            const quint8 kind = in.Take<quint8>();
            const quint8 actor = in.Take<quint8>();
            events.push_back({Happening(kind), actor, in.Take<quint8>()});
        }
        return !in.failed;
    }

    std::optional<GameHistory> Take() {
        GameHistory history;
        if (turns.empty() || !history.Restore(first, std::move(turns), std::move(events)))
            return std::nullopt;
        return history;
    }

private:
    std::int32_t first = 0;
    std::vector<TurnRecord> turns;
    std::vector<HistoryEvent> events;
};

std::optional<GameHistory> DecodePieces(QByteArrayView bytes, const QByteArray& gameDigest) {
    const std::optional<QList<QByteArrayView>> pieces =
        CompanionContents(bytes, QByteArrayView(HISTORY_MAGIC, MAGIC_BYTES), gameDigest);
    if (!pieces)
        return std::nullopt;
    Assembly assembly;
    for (QByteArrayView piece : *pieces)
        if (!assembly.Add(piece))
            return std::nullopt;
    return assembly.Take();
}

std::optional<GameHistory> DecodeWhole(QByteArrayView bytes, const QByteArray& gameDigest) {
    constexpr qsizetype HEAD_BYTES = MAGIC_BYTES + 2 * GAME_DIGEST_BYTES;
    if (gameDigest.size() != GAME_DIGEST_BYTES || bytes.size() < HEAD_BYTES ||
        bytes.first(MAGIC_BYTES) != QByteArrayView(WHOLE_MAGIC, MAGIC_BYTES) ||
        bytes.sliced(MAGIC_BYTES, GAME_DIGEST_BYTES) != QByteArrayView(gameDigest))
        return std::nullopt;
    const QByteArrayView payload = bytes.sliced(HEAD_BYTES);
    if (bytes.sliced(MAGIC_BYTES + GAME_DIGEST_BYTES, GAME_DIGEST_BYTES) !=
        QByteArrayView(QCryptographicHash::hash(payload, QCryptographicHash::Sha256)))
        return std::nullopt;
    Assembly assembly;
    if (!assembly.Add(payload))
        return std::nullopt;
    return assembly.Take();
}

} // namespace

QString HistoryPathBeside(const QString& gamePath) {
    return gamePath + QStringLiteral(".history");
}

QByteArray GameDigest(const Game& game) {
    const std::optional<QByteArray> bytes = EncodeGame(CaptureGame(game));
    return bytes ? DigestOf(*bytes) : QByteArray();
}

QByteArray HistoryPiece(std::int32_t firstTurn, std::span<const TurnRecord> turns,
                        std::span<const HistoryEvent> events) {
    Writer out(PIECE_HEAD_BYTES + qsizetype(turns.size()) * TURN_BYTES +
               qsizetype(events.size()) * EVENT_BYTES);
    out.Put(qint32(firstTurn));
    out.Put(quint32(turns.size()));
    out.Put(quint32(events.size()));
    for (const TurnRecord& r : turns) {
        for (std::int32_t aminoAcids : r.aminoAcids)
            out.Put(qint32(aminoAcids));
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

QByteArray EncodeHistory(const GameHistory& history, const QByteArray& gameDigest) {
    return QByteArray(HISTORY_MAGIC, MAGIC_BYTES) +
           CompanionPiece(HistoryPiece(history.FirstTurn(), history.Turns(), history.Events()),
                          gameDigest);
}

bool DecodeHistory(QByteArrayView bytes, const QByteArray& gameDigest, std::int32_t turn,
                   GameHistory& history) {
    std::optional<GameHistory> decoded = DecodePieces(bytes, gameDigest);
    if (!decoded)
        decoded = DecodeWhole(bytes, gameDigest);
    if (!decoded || decoded->LastTurn() != turn)
        return false;
    history = std::move(*decoded);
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
    // Only a regular file of a sensible size is read: a pipe could keep the load waiting.
    const FileContents file = ReadFileSafely(HistoryPathBeside(gamePath), MAX_HISTORY_BYTES);
    if (file.ok() && DecodeHistory(file.bytes, GameDigest(game), game.turn, history))
        return true;
    history.Start(game.turn, game.organisms);
    return false;
}

} // namespace trivens
