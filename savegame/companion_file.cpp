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

#include "savegame/file_names.h"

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

QString FolderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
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

std::optional<QByteArray> ReadCompanion(const QString& path, qint64 maxBytes) {
    const QByteArray name = FileNameBytes(path);
    struct stat status;
    // Looked at before the open, so that a device is never opened, and the open does not
    // wait for a pipe's writer should the name have become one since.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > maxBytes)
        return std::nullopt;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maxBytes) {
        // A file that grows while it is read is read up to the limit and one byte more.
        QByteArray read(qsizetype(maxBytes + 1), Qt::Uninitialized);
        qsizetype done = 0;
        for (;;) {
            const ssize_t n = ::read(fd, read.data() + done, size_t(read.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
            if (done == read.size())
                break;
        }
        if (done <= maxBytes) {
            read.resize(done);
            bytes = std::move(read);
        }
    }
    ::close(fd);
    return bytes;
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

WriteFailure CompanionFile::writeWhole(QByteArrayView contents, QByteArrayView gameDigest) {
    const QByteArray bytes = magic + CompanionPiece(contents, gameDigest);
    const WriteFailure failed = WriteFileSafely(filePath, bytes);
    size = failed.isEmpty() ? bytes.size() : -1;
    wholeBytes = size;
    return failed;
}

WriteFailure CompanionFile::grow(QByteArrayView contents, QByteArrayView gameDigest) {
    const QByteArray name = FileNameBytes(filePath);
    struct stat status;
    // Only the file this writer left, as it left it: anything else in its place (a link,
    // a pipe, a file written by someone else) is replaced whole instead.
    if (::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size != size)
        return writeWhole(contents, gameDigest);
    const int fd = ::open(name.constData(),
                          O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return writeWhole(contents, gameDigest);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != size) {
        ::close(fd);
        return writeWhole(contents, gameDigest);
    }
    const QByteArray piece = CompanionPiece(contents, gameDigest);
    // On the disk before the game file that it goes with: after a crash of the system,
    // too, the companion is never behind its game.
    bool written = WriteAll(fd, piece) && SyncFileData(fd) == 0;
    int error = errno;
    if (!written && ::ftruncate(fd, size) != 0)
        error = errno; // the piece cut short stays, and ends what is read
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        size = -1;
        return DescribeWriteError(error, FolderOf(filePath));
    }
    size += piece.size();
    return {};
}

} // namespace trivens
