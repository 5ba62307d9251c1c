// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The files that go with a kept game (its history, its journal) grow by a piece at each
// keep instead of being written again, so that keeping turn 50,000 costs what turn 100
// does. Each piece names the game file it brings its companion up to, by the digest of
// that file's bytes; a reader takes the companion up to the last piece of the game it
// has loaded. The pieces are written before the game file, so a crash between the two
// leaves a companion ahead of its game, never behind it, and one of another game is
// never taken.
//
// The file: eight letters that say what it is, then the pieces, each the length of its
// contents (32 bits, little-endian), the contents, the game's digest and a check of the
// three, so that a piece cut short by a crash ends what is read.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

#include "savegame/safe_write.h"

namespace trivens {

inline constexpr qsizetype GAME_DIGEST_BYTES = 32;

// The digest of a game's file bytes.
QByteArray DigestOf(QByteArrayView gameBytes);

// One piece with its contents, for the game with `gameDigest`.
QByteArray CompanionPiece(QByteArrayView contents, QByteArrayView gameDigest);

// The contents of the pieces of `file` up to the last one of the game with `gameDigest`;
// none when the file does not start with `magic` or has no piece of that game. A damaged
// or cut-short piece ends the file.
std::optional<QList<QByteArrayView>> CompanionContents(QByteArrayView file, QByteArrayView magic,
                                                       QByteArrayView gameDigest);

// A companion file as its writer left it: written whole, then grown piece by piece. Its
// writer runs away from the window, as the game file's does.
class CompanionFile {
public:
    CompanionFile(QByteArrayView magic, qint64 maxBytes)
        : magic(magic.toByteArray()), maxBytes(maxBytes) {}

    // The file at `path` starts again: the next write must be whole.
    void restart(const QString& path);
    // False when the next write must replace the file whole: it was never written, a write
    // failed, or the pieces added since the last whole write outgrew it (a file rewritten
    // whenever it has doubled costs a constant time a piece, taken over the game).
    bool canGrow(qsizetype pieceBytes) const;
    // The file written again whole as one piece, after `standingPiece` when one is given:
    // the piece of the game file still on the disk, for a crash before that is replaced.
    WriteFailure writeWhole(QByteArrayView contents, QByteArrayView gameDigest,
                            QByteArrayView standingPiece = {});
    WriteFailure grow(QByteArrayView contents, QByteArrayView gameDigest);
    const QString& path() const { return filePath; }

private:
    QByteArray magic;
    qint64 maxBytes;
    QString filePath;
    qint64 wholeBytes = 0; // the size of the last whole write
    qint64 size = -1;      // as this writer left the file; -1 when it must be written whole
};

} // namespace trivens
