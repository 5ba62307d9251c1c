// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/game_file_commands.h"

#include <QCoreApplication>
#include <QFile>

#include "rules/game.h"
#include "savegame/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "savegame/file_names.h"
#include "savegame/safe_write.h"

namespace trivens {

namespace {

ReadResult NotRegularFile() {
    return {Refusal::NotRegularFile,
            QT_TRANSLATE_NOOP("trivens", "это не файл, а папка, устройство или канал")};
}

ReadResult CannotOpen(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {Refusal::Missing, QT_TRANSLATE_NOOP("trivens", "такого файла нет")};
    case EACCES:
    case EPERM:
        return {Refusal::NoAccess, QT_TRANSLATE_NOOP("trivens", "нет прав на чтение этого файла")};
    default:
        return {Refusal::Unreadable, QT_TRANSLATE_NOOP("trivens", "файл не удается прочитать")};
    }
}

} // namespace

bool SaveGameToFile(const Game& game, const QString& path) {
    // The same write as the kept games': a failed sync or a link to a device is a failure,
    // never a success over a file that is not on the disk.
    const std::optional<QByteArray> bytes = EncodeGame(CaptureGame(game));
    return bytes && WriteFileSafely(path, *bytes).isEmpty();
}

ReadResult ParseFile(const QString& path, SavedGame& game) {
    const QByteArray name = FileNameBytes(path);
    struct stat status;
    // Looked at before the open as well, so that a device is never opened (for some the
    // open alone already acts) and a socket, which cannot be opened, is named for what it is.
    if (stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularFile();
    // Should the path have become a pipe since, the open does not wait for a writer, and
    // the type of what was opened decides.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return CannotOpen(errno);
    const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    QFile file;
    if (!regular || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return regular ? CannotOpen(EIO) : NotRegularFile();
    }
    // A regular file that grows while it is read is still read only up to the longest
    // file and one byte more.
    return ParseDevice(file, game);
}

ReadResult LoadGameFromFile(Game& game, const QString& path) {
    SavedGame saved;
    // The parse fills `saved` before the call looks at it.
    const ReadResult result = ApplyWhenAccepted(game, ParseFile(path, saved), saved);
    if (result.accepted())
        ResumeHistoryBeside(game, path);
    return result;
}

} // namespace trivens
