// The game's windows name the fonts of their design ("Comic Sans MS", "Courier",
// "MS Sans Serif"); this maps them to installed fonts with Cyrillic glyphs.
#pragma once

namespace trivens::platform {

// Call once at program start, before any window is created.
void InstallFontSubstitutions();

} // namespace trivens::platform
