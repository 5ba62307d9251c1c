// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A call on a thread of its own with a deadline, for the calls that a planted pipe or
// device could block: a block fails the test instead of hanging it. A blocked thread is
// left behind; it ends with the test program.
#pragma once

#include <chrono>
#include <future>
#include <memory>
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

} // namespace trivens::testing
