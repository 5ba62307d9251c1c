// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A home folder of the test's own: HOME points at a fresh temporary folder and the
// standard paths are in test mode, so no test reads or writes the player's settings or
// kept game. Make it before anything reads a setting; child processes inherit it.
#pragma once

#include <QStandardPaths>
#include <QTemporaryDir>

namespace trivens::testing {

class TemporaryHome {
public:
    TemporaryHome() {
        qputenv("HOME", dir.path().toLocal8Bit());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qunsetenv(variable);
        QStandardPaths::setTestModeEnabled(true);
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

} // namespace trivens::testing
