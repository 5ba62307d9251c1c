// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands that must not cut into a piece of the rules. A rule may be halfway through
// (a battle's message box is open and the rule waits in its loop) when the player or
// the program asks to go back to the menu or to keep the game: such a command waits
// until the outermost rule has finished, then runs once.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace trivens {

class AfterRule {
public:
    using Command = std::function<void()>;

    // Runs `rule`; the commands that waited on it follow, in the order first asked.
    void run(const Command& rule);

    // Runs `command` now when no rule is running, otherwise once after the outermost
    // rule. `name` tells one command from another: asked again while it waits, it keeps
    // its place and runs once; run now, it no longer waits.
    void whenFree(const std::string& name, Command command);

    bool ruleRunning() const { return depth > 0; }
    bool waiting(const std::string& name) const;

private:
    void forget(const std::string& name);

    int depth = 0;
    std::vector<std::pair<std::string, Command>> queue;
};

} // namespace trivens
