// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows name the fonts of their design ("Comic Sans MS", "Courier",
// "MS Sans Serif"); this maps them to the bundled Trivens Comic and to installed fonts
// with Cyrillic glyphs.
#pragma once

namespace trivens::platform {

// Call once at program start, before any window is created.
void InstallGameFonts();

} // namespace trivens::platform
