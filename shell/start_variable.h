// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A setting that the program hands Qt through the environment for its start alone:
// given before the application object exists, and taken back once Qt has read it.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace trivens {

class StartVariable {
public:
    explicit constexpr StartVariable(const char* name) : name_(name) {}

    void give(const QByteArray& value) {
        qputenv(name_, value);
        ours_ = true;
    }

    // The programs the game starts (the browser of the about box) get the player's
    // environment, not ours.
    void takeBack() {
        if (ours_)
            qunsetenv(name_);
        ours_ = false;
    }

private:
    const char* name_;
    bool ours_ = false;
};

} // namespace trivens
