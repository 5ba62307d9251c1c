// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way the game opens, reads and replaces its files, so that nothing can be turned
// against the player: only regular files are opened (a link is followed to a regular file
// only; a pipe, a device, a socket or a folder is refused at once, never waited on and
// never replaced), and the old file stays until the new one is on the disk.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <fcntl.h>

namespace trivens {

// Why a file could not be opened or read.
enum class OpenFailure { None, Missing, NoAccess, NotRegularFile, TooLarge, Unreadable };

// A descriptor of an open file, closed when the object goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // The descriptor is the caller's from now on.
    int release();

private:
    int fd_ = -1;
};

struct OpenedFile {
    FileHandle file;
    OpenFailure failure = OpenFailure::None;
    int error = 0; // the errno behind the failure, 0 when the file was not a regular one
};

// Opens the regular file at `path` with `flags` (O_RDONLY, or O_WRONLY or O_RDWR, with
// O_APPEND or O_CREAT as wished). What is not a regular file is not opened at all when
// that can be told beforehand (the open of some devices acts already); one that took the
// path's place meanwhile is opened without waiting (O_NONBLOCK) and refused for what was
// opened. With O_CREAT a missing file is made with `mode`, never through a link.
OpenedFile OpenRegularFile(const QString& path, int flags, mode_t mode = 0666);

// The same for reading through Qt: `file` is left open on the regular file at `path`.
OpenFailure OpenForReading(const QString& path, QFile& file);

struct FileContents {
    QByteArray bytes;
    OpenFailure failure = OpenFailure::None;
    int error = 0;
    bool ok() const { return failure == OpenFailure::None; }
};

// The whole of a regular file of at most `limit` bytes; a larger one is TooLarge, even
// when it grows while it is read.
FileContents ReadFileSafely(const QString& path, qint64 limit);

// Why a write failed, in words for the player ("нет места на диске"); empty on success.
using WriteFailure = QString;

// Writes the bytes to a temporary file beside the target, puts them on the disk and only
// then renames the temporary over the target. A symbolic link is followed to a regular
// file only; a link to anything else, a dangling link, a folder or a device in the
// target's place is refused. On a failure the earlier file is untouched and no temporary
// is left.
WriteFailure WriteFileSafely(const QString& path, const QByteArray& bytes);

// The temporary of a write to `target` is named "<target>.tmp-" and six letters or digits.
bool IsTemporaryOf(const QString& name, const QString& targetName);
bool IsTemporaryName(const QString& name);

// The failure as the player reads it, for an errno of a write in `folder`. A folder that
// cannot be written because it is read-only (its disk, or its own access) is said to be.
QString DescribeWriteError(int error, const QString& folder);
// The same words for a failure of OpenRegularFile.
QString DescribeOpenFailure(const OpenedFile& opened, const QString& folder);

// What puts a file's data on the disk, fdatasync unless a test slows it down or fails it.
using FileSync = int (*)(int fd);
void SetFileSync(FileSync sync);
// Puts the file's data on the disk as every write of the game does.
int SyncFileData(int fd);
// Writes all of the bytes at the file's offset; false with errno set when it cannot.
bool WriteAll(int fd, QByteArrayView bytes);

} // namespace trivens
