// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/background_writer.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <utility>

namespace trivens {

BackgroundWriter::BackgroundWriter() : thread([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    changed.notify_all();
}

void BackgroundWriter::wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        // The jobs still waiting at the end run too: they are the last state of a game.
        if (jobs.empty())
            return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        lock.unlock();
        job();
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

void FailureRun::note(const WriteFailure& failure, std::function<void()> tell) {
    const bool starts = !failure.isEmpty() && !failing;
    failing = !failure.isEmpty();
    if (starts && tell)
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, std::move(tell), Qt::QueuedConnection);
}

WriteFailure WriteFileWaiting(const QString& path, const QByteArray& bytes) {
    QEventLoop loop;
    WriteFailure failure;
    std::thread writer([&] {
        failure = WriteFileSafely(path, bytes);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Should the program be ending, the loop returns at once and the write is waited for.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    writer.join();
    return failure;
}

} // namespace trivens
