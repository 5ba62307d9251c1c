// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/safe_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "savegame/file_names.h"

namespace trivens {

namespace {

constexpr char TEMPORARY_MARK[] = ".tmp-";
constexpr int TEMPORARY_LETTERS = 6;

std::atomic<FileSync> fileSync{&::fdatasync};

QString Tr(const char* text) {
    return QCoreApplication::translate("trivens", text);
}

QString NotRegular() {
    return Tr(QT_TRANSLATE_NOOP("trivens", "на месте файла не обычный файл"));
}

// An open of a fresh temporary beside the target: exclusive, so that nothing already
// there (a link planted under the name) is ever written through; the mode follows the
// umask as for any new file.
int CreateTemporary(const QByteArray& target, QByteArray& temporary) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + TEMPORARY_MARK;
        for (int i = 0; i < TEMPORARY_LETTERS; ++i)
            temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = ::open(temporary.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

OpenFailure FailureOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return OpenFailure::Missing;
    case EACCES:
    case EPERM:
        return OpenFailure::NoAccess;
    case EISDIR:
    case ENXIO: // a pipe without a reader, a device without its hardware
    case ELOOP:
        return OpenFailure::NotRegularFile;
    default:
        return OpenFailure::Unreadable;
    }
}

OpenedFile Failed(int error) {
    return {FileHandle(), FailureOf(error), error};
}

OpenedFile NotRegularFile(const struct stat& status) {
    return {FileHandle(), OpenFailure::NotRegularFile, S_ISDIR(status.st_mode) ? EISDIR : 0};
}

// What was opened decides: the path may have changed since it was looked at.
OpenedFile Opened(int fd) {
    if (fd < 0)
        return Failed(errno);
    FileHandle file(fd);
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return Failed(errno);
    if (!S_ISREG(status.st_mode))
        return NotRegularFile(status);
    // A regular file never blocks; its reads and writes are plain ones from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {std::move(file)};
}

// A folder that cannot be written into at all, by its disk or by its own access bits.
bool ReadOnlyFolder(const QString& folder) {
    const QByteArray name = FileNameBytes(folder);
    struct statvfs disk;
    struct stat status;
    return (::statvfs(name.constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY)) ||
           (::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
            (status.st_mode & 0222) == 0);
}

// The rename is made durable too; a folder that cannot be synced changes nothing of the
// file, so that is not a failure.
void SyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString DescribeWriteError(int error, const QString& folder) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Tr(QT_TRANSLATE_NOOP("trivens", "нет места на диске"));
    case EFBIG:
        return Tr(QT_TRANSLATE_NOOP("trivens", "файл больше, чем разрешено"));
    case EACCES:
    case EPERM:
        if (!folder.isEmpty() && ReadOnlyFolder(folder))
            return DescribeWriteError(EROFS, folder);
        return Tr(QT_TRANSLATE_NOOP("trivens", "нет доступа к папке %1")).arg(folder);
    case EROFS:
        return Tr(QT_TRANSLATE_NOOP("trivens", "папка %1 только для чтения")).arg(folder);
    case ENOENT:
        return Tr(QT_TRANSLATE_NOOP("trivens", "нет папки %1")).arg(folder);
    case ENOTDIR:
        return Tr(QT_TRANSLATE_NOOP("trivens", "%1 не папка")).arg(folder);
    case EISDIR:
        return Tr(QT_TRANSLATE_NOOP("trivens", "на месте файла папка"));
    case EIO:
        return Tr(QT_TRANSLATE_NOOP("trivens", "ошибка записи на диск"));
    default:
        return Tr(QT_TRANSLATE_NOOP("trivens", "ошибка записи: %1"))
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString DescribeOpenFailure(const OpenedFile& opened, const QString& folder) {
    switch (opened.failure) {
    case OpenFailure::None:
        return {};
    case OpenFailure::NotRegularFile:
        return opened.error == EISDIR ? DescribeWriteError(EISDIR, folder) : NotRegular();
    case OpenFailure::TooLarge:
        return DescribeWriteError(EFBIG, folder);
    default:
        return DescribeWriteError(opened.error ? opened.error : EIO, folder);
    }
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

int FileHandle::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

OpenedFile OpenRegularFile(const QString& path, int flags, mode_t mode) {
    const QByteArray name = FileNameBytes(path);
    const int plain = (flags & ~(O_CREAT | O_EXCL)) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat status;
        if (::stat(name.constData(), &status) == 0) {
            if (!S_ISREG(status.st_mode))
                return NotRegularFile(status);
            return Opened(::open(name.constData(), plain));
        }
        if (errno != ENOENT || !(flags & O_CREAT))
            return Failed(errno);
        // A link that leads nowhere would have the file made wherever it points.
        if (::lstat(name.constData(), &status) == 0)
            return {FileHandle(), OpenFailure::NotRegularFile, 0};
        const int fd = ::open(name.constData(), plain | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return Opened(fd);
        // Made by another meanwhile: taken as it is now.
    }
    return Failed(EEXIST);
}

OpenFailure OpenForReading(const QString& path, QFile& file) {
    OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (!opened.file.isOpen())
        return opened.failure;
    if (!file.open(opened.file.fd(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return OpenFailure::Unreadable;
    opened.file.release();
    return OpenFailure::None;
}

FileContents ReadFileSafely(const QString& path, qint64 limit) {
    OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (!opened.file.isOpen())
        return {{}, opened.failure, opened.error};
    QByteArray bytes;
    struct stat status;
    if (::fstat(opened.file.fd(), &status) == 0 && status.st_size > 0)
        bytes.reserve(qsizetype(std::min<qint64>(status.st_size, limit) + 1));
    char chunk[65536];
    // One byte past the limit tells a file too large from one of exactly the limit.
    while (bytes.size() <= limit) {
        const size_t wanted = size_t(std::min<qint64>(sizeof chunk, limit + 1 - bytes.size()));
        const ssize_t n = ::read(opened.file.fd(), chunk, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {{}, OpenFailure::Unreadable, errno};
        if (n == 0)
            return {bytes};
        bytes.append(chunk, n);
    }
    return {{}, OpenFailure::TooLarge, EFBIG};
}

bool IsTemporaryOf(const QString& name, const QString& targetName) {
    return name.startsWith(targetName + QLatin1String(TEMPORARY_MARK)) &&
           name.size() == targetName.size() + int(sizeof TEMPORARY_MARK) - 1 + TEMPORARY_LETTERS;
}

bool IsTemporaryName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("\\.tmp-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

void SetFileSync(FileSync sync) {
    fileSync = sync ? sync : &::fdatasync;
}

bool WriteAll(int fd, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

int SyncFileData(int fd) {
    return fileSync.load()(fd);
}

WriteFailure WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QByteArray target = FileNameBytes(path);
    struct stat status;
    bool replacing = false;
    if (::lstat(target.constData(), &status) == 0) {
        replacing = true;
        if (S_ISLNK(status.st_mode)) {
            // Followed to a regular file only: a link to a device would otherwise have the
            // device replaced, or written into.
            char resolved[PATH_MAX];
            if (::stat(target.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
                !::realpath(target.constData(), resolved))
                return NotRegular();
            target = resolved;
        } else if (S_ISDIR(status.st_mode)) {
            return DescribeWriteError(EISDIR, {});
        } else if (!S_ISREG(status.st_mode)) {
            return NotRegular();
        }
    }
    const QString folder = QFileInfo(FileNameFromBytes(target)).absolutePath();
    QByteArray temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return DescribeWriteError(errno, folder);
    // A file replaced keeps the access the player gave it.
    if (replacing)
        ::fchmod(fd, status.st_mode & 07777);
    // The data must be on the disk before the rename: otherwise a crash of the system
    // may leave the new name on an empty file, and the old game gone.
    bool written = WriteAll(fd, bytes) && fileSync.load()(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // Looked at again just before the rename, which would replace whatever is there: a
    // pipe or a device that took the file's place meanwhile stays. (A link there now is
    // replaced itself, never what it leads to.)
    if (written && ::lstat(target.constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISLNK(status.st_mode)) {
        ::unlink(temporary.constData());
        return S_ISDIR(status.st_mode) ? DescribeWriteError(EISDIR, {}) : NotRegular();
    }
    if (written && ::rename(temporary.constData(), target.constData()) == 0) {
        SyncFolder(FileNameBytes(folder));
        return {};
    }
    if (written)
        error = errno;
    ::unlink(temporary.constData());
    return DescribeWriteError(error, folder);
}

} // namespace trivens
