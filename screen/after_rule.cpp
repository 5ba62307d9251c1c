// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/after_rule.h"

#include <algorithm>

namespace trivens {

void AfterRule::run(const Command& rule) {
    ++depth;
    rule();
    if (--depth > 0)
        return;
    // A waiting command may run a rule of its own, which then finds the queue as it is.
    while (!queue.empty()) {
        Command command = std::move(queue.front().second);
        queue.erase(queue.begin());
        command();
    }
}

void AfterRule::whenFree(const std::string& name, Command command) {
    if (depth == 0) {
        forget(name);
        command();
    } else if (!waiting(name)) {
        queue.emplace_back(name, std::move(command));
    }
}

bool AfterRule::waiting(const std::string& name) const {
    return std::any_of(queue.begin(), queue.end(), [&](const auto& c) { return c.first == name; });
}

void AfterRule::forget(const std::string& name) {
    std::erase_if(queue, [&](const auto& c) { return c.first == name; });
}

} // namespace trivens
