// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/companion_file.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace trivens {

namespace {

constexpr qsizetype MAGIC_BYTES = 8;
constexpr qsizetype LENGTH_BYTES = 4;
constexpr qsizetype CHECK_BYTES = 8;
constexpr qsizetype PIECE_FRAME_BYTES = LENGTH_BYTES + GAME_DIGEST_BYTES + CHECK_BYTES;

// A check against a piece cut short or damaged, not against anyone who means harm: the
// first bytes of a digest are as good as a checksum and need nothing more than Qt.
QByteArray CheckOf(QByteArrayView lengthContentsAndDigest) {
    return QCryptographicHash::hash(lengthContentsAndDigest, QCryptographicHash::Sha256)
        .first(CHECK_BYTES);
}

} // namespace

QByteArray DigestOf(QByteArrayView gameBytes) {
    return QCryptographicHash::hash(gameBytes, QCryptographicHash::Sha256);
}

QByteArray CompanionPiece(QByteArrayView contents, QByteArrayView gameDigest) {
    QByteArray piece(LENGTH_BYTES, Qt::Uninitialized);
    qToLittleEndian(quint32(contents.size()), piece.data());
    piece.reserve(PIECE_FRAME_BYTES + contents.size());
    piece += contents;
    piece += gameDigest;
    piece += CheckOf(piece);
    return piece;
}

std::optional<QList<QByteArrayView>> CompanionContents(QByteArrayView file, QByteArrayView magic,
                                                       QByteArrayView gameDigest) {
    if (gameDigest.size() != GAME_DIGEST_BYTES || file.size() < MAGIC_BYTES ||
        file.first(MAGIC_BYTES) != magic)
        return std::nullopt;
    QList<QByteArrayView> contents;
    qsizetype taken = 0;
    for (qsizetype at = MAGIC_BYTES; file.size() - at >= PIECE_FRAME_BYTES;) {
        const qint64 length = qFromLittleEndian<quint32>(file.data() + at);
        if (length > file.size() - at - PIECE_FRAME_BYTES)
            break;
        const qsizetype checked = LENGTH_BYTES + qsizetype(length) + GAME_DIGEST_BYTES;
        if (file.sliced(at + checked, CHECK_BYTES) != CheckOf(file.sliced(at, checked)))
            break;
        contents << file.sliced(at + LENGTH_BYTES, qsizetype(length));
        if (file.sliced(at + LENGTH_BYTES + qsizetype(length), GAME_DIGEST_BYTES) == gameDigest)
            taken = contents.size();
        at += checked + CHECK_BYTES;
    }
    if (taken == 0)
        return std::nullopt;
    contents.resize(taken);
    return contents;
}

void CompanionFile::restart(const QString& path) {
    filePath = path;
    wholeBytes = 0;
    size = -1;
}

bool CompanionFile::canGrow(qsizetype pieceBytes) const {
    const qint64 grown = size + PIECE_FRAME_BYTES + pieceBytes;
    return size >= 0 && grown - wholeBytes <= std::max<qint64>(wholeBytes, 64 << 10) &&
           grown <= maxBytes;
}

WriteFailure CompanionFile::writeWhole(QByteArrayView contents, QByteArrayView gameDigest,
                                       QByteArrayView standingPiece) {
    QByteArray bytes = magic;
    bytes += standingPiece;
    bytes += CompanionPiece(contents, gameDigest);
    const WriteFailure failed = WriteFileSafely(filePath, bytes);
    size = failed.isEmpty() ? bytes.size() : -1;
    wholeBytes = size;
    return failed;
}

WriteFailure CompanionFile::grow(QByteArrayView contents, QByteArrayView gameDigest) {
    // Only the file this writer left, as it left it: anything else in its place (a pipe,
    // a file cut or written by someone else) is replaced whole instead.
    const OpenedFile opened = OpenRegularFile(filePath, O_WRONLY | O_APPEND);
    struct stat status;
    if (!opened.file.isOpen() || ::fstat(opened.file.fd(), &status) != 0 || status.st_size != size)
        return writeWhole(contents, gameDigest);
    const int fd = opened.file.fd();
    const QByteArray piece = CompanionPiece(contents, gameDigest);
    // On the disk before the game file that it goes with: after a crash of the system,
    // too, the companion is never behind its game.
    if (WriteAll(fd, piece) && SyncFileData(fd) == 0) {
        size += piece.size();
        return {};
    }
    const int error = errno;
    // A piece cut short would end what is read, and what is added after it with it.
    ::ftruncate(fd, size);
    size = -1;
    return DescribeWriteError(error, QFileInfo(filePath).absolutePath());
}

} // namespace trivens
