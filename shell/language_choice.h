// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of a run of the game: --lang for this run, else the player's saved
// choice from the menu "Язык", else the desktop's language.
#pragma once

#include <optional>

#include "platform/language.h"

namespace trivens {

// "display/language" of the player's settings: missing, unreadable or unknown is
// automatic.
platform::LanguageChoice SavedLanguage();
void SaveLanguage(platform::LanguageChoice choice);

// The language to start in; `commandLine` is --lang's choice, when given.
platform::Language StartLanguage(std::optional<platform::LanguageChoice> commandLine);

} // namespace trivens
