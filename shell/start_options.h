// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's command line, read before the application object exists, so that --help
// and --version answer without a display and the scale is known before Qt fixes it.
#pragma once

#include <QString>

#include <optional>

#include "platform/language.h"
#include "shell/scale.h"

namespace trivens {

struct StartOptions {
    // The saved game to open at start; empty for none.
    QString file;
    // --scale N, or AUTOMATIC_SCALE when the command line leaves it to the settings.
    int scale = AUTOMATIC_SCALE;
    // --lang CODE for this run; nothing leaves it to the settings and the desktop.
    std::optional<QString> language;
    // --mute: no sound in this run, whatever the settings say.
    bool mute = false;
};

// Returns the exit code when the program is to end at once: 0 after --help or
// --version, 2 after a mistake, with the usage on standard error.
std::optional<int> ReadStartOptions(int argc, char** argv, StartOptions& options);

} // namespace trivens
