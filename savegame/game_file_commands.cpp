// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/game_file_commands.h"

#include <QCoreApplication>
#include <QFile>

#include "rules/game.h"
#include "savegame/history_file.h"
#include "savegame/safe_write.h"

namespace trivens {

namespace {

ReadResult Refused(OpenFailure failure) {
    switch (failure) {
    case OpenFailure::NotRegularFile:
        return {Refusal::NotRegularFile,
                QT_TRANSLATE_NOOP("trivens", "это не файл, а папка, устройство или канал")};
    case OpenFailure::Missing:
        return {Refusal::Missing, QT_TRANSLATE_NOOP("trivens", "такого файла нет")};
    case OpenFailure::NoAccess:
        return {Refusal::NoAccess, QT_TRANSLATE_NOOP("trivens", "нет прав на чтение этого файла")};
    default:
        return {Refusal::Unreadable, QT_TRANSLATE_NOOP("trivens", "файл не удается прочитать")};
    }
}

} // namespace

bool SaveGameToFile(const Game& game, const QString& path,
                    WriteFailure (*write)(const QString&, const QByteArray&)) {
    // The same write as the kept games': a failed sync or a link to a device is a failure,
    // never a success over a file that is not on the disk.
    const std::optional<QByteArray> bytes = EncodeGame(CaptureGame(game));
    return bytes && write(path, *bytes).isEmpty();
}

ReadResult ParseFile(const QString& path, SavedGame& game) {
    QFile file;
    if (const OpenFailure failure = OpenForReading(path, file); failure != OpenFailure::None)
        return Refused(failure);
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
