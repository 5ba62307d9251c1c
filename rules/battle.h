// The fight over one cell, its rewards and messages, and the launch of a tentacle.
#pragma once

namespace trivens {

// Returns the winner, attacker or defender. A trial only predicts; a real battle
// counts the victory, costs the loser a cell and talks to the player.
int Battle(int attacker, int defender, bool real);

// The lowest free tentacle slot starts crawling; nothing when all 20 are taken.
void AddTentacle(int organism);

} // namespace trivens
