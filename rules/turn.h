// One whole turn: the four opponents act, everybody earns, the board is recounted,
// the player's tentacles crawl and victory is tested.
#pragma once

namespace trivens {

// The turn button, the menu command "Ход" and the key H. Does nothing in mutation mode.
void HODClick();

// The phase of opponent i inside a turn.
void OpponentTurn(int i);

} // namespace trivens
