// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/file_lock.h"

#include <QByteArray>
#include <QSysInfo>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "savegame/file_names.h"

namespace trivens {

namespace {

// The lock file says who holds it, as Qt's lock files do, for whoever looks.
QByteArray Holder() {
    return QByteArray::number(qint64(::getpid())) + "\ntrivens\n" +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The descriptor still has the file that is under the name.
bool StillNamed(int fd, const QByteArray& name) {
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::stat(name.constData(), &named) == 0 &&
           SameFile(open, named);
}

} // namespace

FileLock::FileLock(QString path) : lockPath(std::move(path)) {}

FileLock::~FileLock() {
    unlock();
}

FileLock::Outcome FileLock::tryLock() {
    if (held.isOpen())
        return Outcome::Locked;
    refused = {};
    const QByteArray name = FileNameBytes(lockPath);
    // A holder that lets go removes the file: the lock taken on it then locks nothing,
    // and the file now under the name is tried instead.
    for (int attempt = 0; attempt < 10; ++attempt) {
        OpenedFile opened = OpenRegularFile(lockPath, O_RDWR | O_CREAT, 0644);
        if (!opened.file.isOpen()) {
            refused = std::move(opened);
            return Outcome::Refused;
        }
        const int fd = opened.file.fd();
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return Outcome::HeldElsewhere;
            refused = {FileHandle(), OpenFailure::Unreadable, errno};
            return Outcome::Refused;
        }
        if (!StillNamed(fd, name))
            continue;
        const QByteArray holder = Holder();
        // Only for whoever looks: the lock holds without it.
        const bool told = ::ftruncate(fd, 0) == 0 &&
                          ::pwrite(fd, holder.constData(), size_t(holder.size()), 0) > 0;
        Q_UNUSED(told)
        held = std::move(opened.file);
        return Outcome::Locked;
    }
    refused = {FileHandle(), OpenFailure::Unreadable, EAGAIN};
    return Outcome::Refused;
}

FileLock::Outcome FileLock::lock(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const Outcome outcome = tryLock();
        if (outcome != Outcome::HeldElsewhere || std::chrono::steady_clock::now() >= until)
            return outcome;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void FileLock::unlock() {
    if (!held.isOpen())
        return;
    // Removed while still held, so that nobody takes the name over a file on its way out;
    // a file put in its place by someone else stays.
    const QByteArray name = FileNameBytes(lockPath);
    if (StillNamed(held.fd(), name))
        ::unlink(name.constData());
    held = FileHandle();
}

} // namespace trivens
