// Checks the consistency that every rule keeps between the board and the records,
// for tests and for the headless simulator.
#pragma once

#include <string>

namespace trivens {

// Empty when the state is consistent; otherwise a description of the first fault:
// a size that differs from the cells owned, alive without cells (or cells without
// alive), a tentacle count that differs from the active slots or exceeds 20, an
// opponent's per-turn flag set, or a cell with an owner that does not exist.
std::string FindInvariantViolation();

} // namespace trivens
