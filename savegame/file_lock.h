// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lock file that marks a file as in use by one process, held through the system's own
// lock on the open file: that goes when its holder ends, however it ends, so a crash or
// a power cut never leaves a file locked for good, whatever the lock file then holds.
#pragma once

#include <QString>

#include <chrono>

#include "savegame/safe_write.h"

namespace trivens {

class FileLock {
public:
    enum class Outcome {
        Locked,
        HeldElsewhere, // by a process that runs now
        Refused,       // the lock file cannot be made or is no regular file: see error()
    };

    explicit FileLock(QString path);
    // Lets go of a lock held.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Outcome tryLock();
    // Tries again until `wait` has passed while another process holds the lock; a lock
    // file that is refused is not waited for.
    Outcome lock(std::chrono::milliseconds wait);
    // Removes the lock file and lets go of the lock.
    void unlock();

    bool isLocked() const { return held.isOpen(); }
    const QString& path() const { return lockPath; }
    // Why the last attempt was refused, for the player: the failure as OpenRegularFile
    // has it.
    const OpenedFile& refusal() const { return refused; }

private:
    QString lockPath;
    FileHandle held;
    OpenedFile refused;
};

} // namespace trivens
