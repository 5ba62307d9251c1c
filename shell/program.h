// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's four windows, created once at start in their fixed order and kept
// until the program ends: each later one relies on the ones before it.
#pragma once

#include <functional>
#include <memory>

#include "screen/game_window.h"
#include "shell/about_box.h"
#include "shell/menu_window.h"
#include "shell/name_dialog.h"

namespace trivens {

struct ProgramWindows {
    // Declared in the order of creation, so they are destroyed the other way round:
    // the game window goes before the menu window whose sheets it borrows.
    std::unique_ptr<MenuWindow> menuWindow;
    std::unique_ptr<GameWindow> gameWindow;
    std::unique_ptr<NameDialog> nameDialog;
    std::unique_ptr<AboutBox> aboutBox;
};

// The menu window is the main window; the caller shows it and runs the message loop.
ProgramWindows CreateProgramWindows();
// The three windows after the menu window, which `windows` already holds: the start
// shows the menu before it makes them.
void CreateWindowsAfterMenu(ProgramWindows& windows);
// The same in two steps: the game window, and then the name dialog and the about box,
// which only the menu's and the game window's commands open. Until the second, the menu
// opens no name dialog and a new game takes the default name.
void CreateGameWindow(ProgramWindows& windows);
void CreateDialogs(ProgramWindows& windows);

// Runs `then` once, after the window's first paint is on its way to the screen.
void AfterFirstPaint(QWidget* window, std::function<void()> then);

} // namespace trivens
