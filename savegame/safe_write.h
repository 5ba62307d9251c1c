// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replacing a file of the player's data folder with new contents so that nothing can be
// turned against the player: the old file stays until the new one is on the disk, and a
// path that leads to something other than a regular file is refused.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace trivens {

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

// The failure as the player reads it, for an errno of a write in `folder`.
QString DescribeWriteError(int error, const QString& folder);

// What puts a file's data on the disk, fdatasync unless a test slows it down or fails it.
using FileSync = int (*)(int fd);
void SetFileSync(FileSync sync);
// Puts the file's data on the disk as every write of the game does.
int SyncFileData(int fd);
// Writes all of the bytes at the file's offset; false with errno set when it cannot.
bool WriteAll(int fd, QByteArrayView bytes);

} // namespace trivens
