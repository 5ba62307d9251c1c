// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A call on a thread of its own with a deadline, for the calls that a planted pipe or
// device could block: a block fails the test instead of hanging it. A blocked thread is
// left behind; it ends with the test program.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace trivens::testing {

template <typename Call>
std::optional<std::invoke_result_t<Call>>
WithDeadline(Call call, std::chrono::seconds limit = std::chrono::seconds(5)) {
    using Result = std::invoke_result_t<Call>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(call));
    std::future<Result> done = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (done.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    return done.get();
}

// For a call that must run on the test's own thread (a window's): the test program ends
// with a failure should the object still live after `limit`.
class Watchdog {
public:
    Watchdog(const char* what, std::chrono::seconds limit) {
        thread = std::thread([this, what, limit] {
            std::unique_lock lock(mutex);
            if (!ended.wait_for(lock, limit, [this] { return done; })) {
                std::fprintf(stderr, "FAIL: %s took longer than %lld s\n", what,
                             static_cast<long long>(limit.count()));
                std::_Exit(1);
            }
        });
    }
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_all();
        thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread thread;
};

} // namespace trivens::testing
