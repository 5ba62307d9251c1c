// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of a run of the game: --lang for this run, else the player's saved
// choice from the menu "Язык", else the desktop's language.
#pragma once

#include <QString>

#include <optional>

namespace trivens {

// "display/language" of the player's settings: missing, unreadable or unknown is
// automatic (platform::AUTOMATIC_LANGUAGE).
QString SavedLanguage();
void SaveLanguage(const QString& choice);

// The language to start in; `commandLine` is --lang's choice, when given.
QString StartLanguage(const std::optional<QString>& commandLine);

} // namespace trivens
