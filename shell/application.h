// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object of the game: its name, and the last word on an error that
// escapes an event handler, which is shown to the player before the program ends.
#pragma once

#include <QApplication>

namespace trivens {

class TrivensApplication : public QApplication {
public:
    TrivensApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Before the application object exists: the board's small repaints, 25 a second, reach an
// X server faster through its socket than through shared memory, where Qt waits on the
// server before it may draw into an image it has just sent. A player's own
// QT_XCB_NO_MITSHM is left as it is.
void PreferImagesThroughTheSocket();
// Once the application object exists (Qt has read the setting), the environment goes
// back to the player's, for the programs the game starts, such as the browser.
void ForgetImagesThroughTheSocket();

// Shows the message in the game's message box, then ends the program with exit code 0.
void ReportEscapedError(const QString& message);

} // namespace trivens
