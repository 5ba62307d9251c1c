#include "rules/visibility.h"

#include <algorithm>

#include "rules/game_state.h"

namespace trivens {

void UpdateVisibility() {
    const TGamer& player = Org[PLAYER];
    // After a defeat the last view of the board stays as it was.
    if (!player.alive)
        return;
    for (auto& column : Board)
        for (auto& cell : column)
            cell.visible = 0;
    const long long r = player.sensor;
    if (r < 0)
        return;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (Board[x][y].owner != PLAYER)
                continue;
            // Clipped to the board first, so a huge sensor costs no more than the board.
            const int x0 = int(std::max(0LL, x - r));
            const int x1 = int(std::min<long long>(BOARD_SIZE - 1, x + r));
            const int y0 = int(std::max(0LL, y - r));
            const int y1 = int(std::min<long long>(BOARD_SIZE - 1, y + r));
            for (int vx = x0; vx <= x1; ++vx)
                for (int vy = y0; vy <= y1; ++vy)
                    Board[vx][vy].visible = 1;
        }
    }
}

} // namespace trivens
