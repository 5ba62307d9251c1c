// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ways out of the program that no window sees: the end of the desktop session and
// the stop signals. Each keeps the game in progress; a signal then ends the program as
// "Выход" does.
#pragma once

#include "shell/program.h"
#include "shell/stop_signals.h"

namespace trivens {

class KeptGameWatch {
public:
    // The windows must outlive the watch.
    explicit KeptGameWatch(const ProgramWindows& windows);

private:
    StopSignals stopSignals;
};

} // namespace trivens
