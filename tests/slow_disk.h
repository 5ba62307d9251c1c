// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A disk whose every sync takes 300 ms and then fails, while the object lives; for the
// tests that show the window going on while the disk works, and the failure told after.
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "savegame/safe_write.h"

namespace trivens::testing {

class SlowFailingDisk {
public:
    SlowFailingDisk() {
        syncEnded = false;
        SetFileSync(Sync);
    }
    ~SlowFailingDisk() { SetFileSync(nullptr); }
    SlowFailingDisk(const SlowFailingDisk&) = delete;
    SlowFailingDisk& operator=(const SlowFailingDisk&) = delete;

    // Whether a sync has ended (and failed) since the object was made.
    static bool synced() { return syncEnded; }

private:
    static int Sync(int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        syncEnded = true;
        errno = EIO;
        return -1;
    }
    static inline std::atomic<bool> syncEnded = false;
};

} // namespace trivens::testing
