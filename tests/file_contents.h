// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file's bytes read or written whole, plainly, for tests to set a file up or look at it;
// what a path holds, to tell that nothing replaced it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace trivens::testing {

inline QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The type and identity of what is at a path, of the link itself for a link.
inline QByteArray Node(const QString& path) {
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "nothing";
    return QByteArray::number(status.st_mode) + '/' + QByteArray::number(status.st_ino) + '/' +
           QByteArray::number(status.st_rdev);
}

} // namespace trivens::testing
