// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ways out of the program that no window sees: the end of the desktop session and
// the stop signals. Each keeps the game in progress; a signal then ends the program as
// "Выход" does.
#pragma once

#include "platform/stop_signals.h"
#include "shell/program.h"

namespace trivens {

class KeptGameWatch {
public:
    // The windows must outlive the watch.
    explicit KeptGameWatch(const ProgramWindows& windows);

private:
    platform::StopSignals stopSignals;
};

} // namespace trivens
