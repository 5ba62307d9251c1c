// Fog of war: the player sees the squares of radius `sensor` around its cells.
#pragma once

namespace trivens {

void UpdateVisibility();

} // namespace trivens
