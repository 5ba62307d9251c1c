// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help panel over the board: "Справка" and F1 show or hide it, its button and every
// new or loaded game hide it; keys typed into its text stay there.
#pragma once

namespace trivens {

class GameWindow;

class HelpPanel {
public:
    explicit HelpPanel(GameWindow& window);

    void toggleHelp(); // "Справка" and F1: shows or hides the help panel
    void closeHelp();
    void hideHelp();
    // True while the help text has the keyboard.
    bool hasKeys() const;

private:
    GameWindow& window;
};

} // namespace trivens
