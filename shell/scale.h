// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-number factor that every window of the game is drawn at: the player's
// choice, or the largest one at which the game window fits the screen.
#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

#include <optional>

namespace trivens {

constexpr int MIN_SCALE = 1;
constexpr int MAX_SCALE = 4;
// The choice that leaves the factor to the screen.
constexpr int AUTOMATIC_SCALE = 0;

// The game window at 1×, menu bar included, without the window manager's frame.
constexpr QSize GAME_WINDOW_SIZE(792, 520);
// A frame as most window managers draw it; theirs is not known before a window shows.
constexpr QMargins USUAL_WINDOW_FRAME(4, 32, 4, 4);

struct ScaleFacts {
    // The screen's area for windows, in the desktop's own logical pixels (a desktop
    // scaled to 200 % reports half its device pixels).
    QSize available;
    // The window to fit at the factor, and its frame, which the factor does not enlarge.
    QSize window = GAME_WINDOW_SIZE;
    QMargins frame = USUAL_WINDOW_FRAME;
    // AUTOMATIC_SCALE or MIN_SCALE..MAX_SCALE: the command line's, else the saved one.
    int chosen = AUTOMATIC_SCALE;
    // The player has set Qt's own scaling variables; they are never overridden.
    bool userScaling = false;
};

// The factor that `text` names: a whole number from MIN_SCALE to MAX_SCALE; nothing
// for any other text.
std::optional<int> ScaleFactorOf(const QString& text);

// The factor to start with: 0 leaves Qt's scaling alone, 1..4 is the factor. A chosen
// factor that does not fit is lowered until it does; 1 always stands.
int ChooseScale(const ScaleFacts& facts);

// QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS is set, or QT_ENABLE_HIGHDPI_SCALING=0.
bool UserScalingSet();

// The saved choice, "display/scale" of the player's settings: missing, unreadable or
// anything but 1..4 is automatic.
int SavedScale();
void SaveScale(int scale);

// The factor to start with, before the application object exists (Qt fixes its factor
// when that is made): the screen as a short-lived application object of its own sees
// it. `chosen` is the
// command line's factor, or AUTOMATIC_SCALE to take the saved choice. 0 and 1 leave Qt's
// scaling alone.
int StartScale(int argc, char** argv, int chosen);

// The choice the scale menu ticks: the factor this start runs at where a factor was
// chosen, saved or on the command line (lowered when it did not fit); else the saved
// choice.
int ScaleChoiceInEffect();

} // namespace trivens
