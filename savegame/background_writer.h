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

#include "savegame/safe_write.h"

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

// Tells the player of a run of failed writes once, when it starts. The writer's thread
// notes each outcome; the telling runs on the application's thread, after what was queued
// there before it, and not at all in a program without an application object.
class FailureRun {
public:
    // `tell` runs when this failure follows a success or is the first write's.
    void note(const WriteFailure& failure, std::function<void()> tell);

private:
    bool failing = false; // the writer thread's own
};

// Writes as WriteFileSafely does, on a thread of its own, and returns once the file is on
// the disk (or has failed). Meanwhile the calling thread's events go on (its timers and
// its painting) but not the player's input, which waits for the write to end: a command
// that writes cannot be started twice at once, and its result comes after the write.
WriteFailure WriteFileWaiting(const QString& path, const QByteArray& bytes);

} // namespace trivens
