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

// Shows the message in the game's message box, then ends the program with exit code 0.
void ReportEscapedError(const QString& message);

} // namespace trivens
