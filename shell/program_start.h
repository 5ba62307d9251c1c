// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start up to its windows, in its one order: the XDG folders as their rules
// have them; the command line; what Qt is told through the environment before its
// application object exists (the scale, the images through the socket); the object
// itself; the environment given back to the player's; the game's fonts and the language
// of the run.
#pragma once

#include <memory>
#include <optional>

#include "shell/application.h"
#include "shell/start_options.h"
#include "shell/start_variable.h"

namespace trivens {

// The exit code when no windowing system answers, after a line that says so.
inline constexpr int NO_DISPLAY_EXIT_CODE = 3;

// Whether making the application object writes the environment here: it then must not be
// read on another thread meanwhile.
bool QtWritesEnvironmentAsItStarts();

class ProgramStart {
public:
    // The exit code when the program is to end at once (--help, --version, a mistake),
    // before anything needs a display.
    std::optional<int> readCommandLine(int argc, char** argv);
    const StartOptions& options() const { return options_; }

    // After readCommandLine. `argc` and `argv` must outlive the application object, which
    // takes Qt's own options out of them.
    std::unique_ptr<TrivensApplication> makeApplication(int& argc, char** argv);

private:
    StartOptions options_;
    StartVariable scaleFactor{"QT_SCALE_FACTOR"};
    // The board's small repaints, 25 a second, reach an X server faster through its
    // socket than through shared memory, where Qt waits on the server before it may draw
    // into an image it has just sent.
    StartVariable noSharedMemory{"QT_XCB_NO_MITSHM"};
};

} // namespace trivens
