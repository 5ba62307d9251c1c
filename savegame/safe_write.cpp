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
#include <unistd.h>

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
