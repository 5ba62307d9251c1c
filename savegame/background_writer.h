// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One thread that runs file work away from the window, in the order it was handed in,
// so that a slow disk never stops the game and a later write never lands before an
// earlier one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace trivens {

class BackgroundWriter {
public:
    BackgroundWriter();
    // Waits for everything handed in, then ends the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Runs the job on the writer's thread after every job handed in before it.
    void post(std::function<void()> job);
    // Returns once every job handed in so far has run.
    void wait();

private:
    void run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

} // namespace trivens
