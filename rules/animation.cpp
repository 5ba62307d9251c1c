// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/animation.h"

#include "rules/game.h"

namespace trivens {

namespace {

// One step; a wrap takes `delay` as its next pace. True when the frame changed.
bool StepPaced(Animation& anim, int lastFrame, int delay) {
    const std::int32_t before = anim.frame;
    if (StepAnim(anim, lastFrame))
        anim.delay = delay;
    return anim.frame != before;
}

} // namespace

bool StepAnim(Animation& anim, int lastFrame) {
    anim.elapsed += ANIM_STEP;
    if (anim.elapsed <= anim.delay)
        return false;
    anim.elapsed = 0;
    if (++anim.frame <= lastFrame)
        return false;
    anim.frame = 0;
    return true;
}

// Only a wrap draws the cell's next pace.
bool StepCellAnim(RandomDraws& random, Animation& anim) {
    const std::int32_t before = anim.frame;
    if (StepAnim(anim, 5))
        anim.delay = random.Draw(2000) + 1300;
    return anim.frame != before;
}

bool StepSelAnim(Animation& anim) {
    return StepPaced(anim, 2, 60);
}

bool StepHeartAnim(Animation& anim) {
    return StepPaced(anim, 3, 60);
}

void ListVisibleCells(const Game& game, std::vector<int>& visible) {
    visible.clear();
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (game.board[x][y].visible == 1)
                visible.push_back(CellIndex(x, y));
}

void StepBoardCells(Game& game, const std::vector<int>& visible, std::vector<int>& changed) {
    changed.clear();
    for (const int cell : visible)
        if (StepCellAnim(game.random, game.board[CellColumn(cell)][CellRow(cell)].anim))
            changed.push_back(cell);
}

int CellSpriteRow(int owner) {
    // The rows follow the colours of the sheet, not the organism indices.
    static constexpr int rows[6] = {24, 48, 96, 120, 72, 0};
    // Owners outside 0 to FREE get row 0, the same as FREE itself.
    return owner >= 0 && owner <= FREE ? rows[owner] : 0;
}

void SetCellSprites(Game& game, Cell& cell, int owner) {
    const int row = CellSpriteRow(owner);
    for (int i = 0; i < 6; ++i)
        cell.frames[i] = SpriteFrame{Sheet::Cells, i * 12, row, i * 12, row + 12, 12, 12};
    ++game.boardRevision;
}

void SetCellVisible(Game& game, Cell& cell, bool visible) {
    const std::uint8_t flag = visible ? 1 : 0;
    if (cell.visible != flag) {
        cell.visible = flag;
        ++game.boardRevision;
    }
}

} // namespace trivens
