#include "rules/animation.h"

#include "rules/random.h"

namespace trivens {

bool StepAnim(TAnim& anim, int lastFrame) {
    anim.elapsed += ANIM_STEP;
    if (anim.elapsed <= anim.delay)
        return false;
    anim.elapsed = 0;
    if (++anim.frame <= lastFrame)
        return false;
    anim.frame = 0;
    return true;
}

void StepCellAnim(TAnim& anim) {
    if (StepAnim(anim, 5))
        anim.delay = Random(2000) + 1300;
}

void StepSelAnim(TAnim& anim) {
    if (StepAnim(anim, 2))
        anim.delay = 60;
}

void StepHeartAnim(TAnim& anim) {
    if (StepAnim(anim, 3))
        anim.delay = 60;
}

int CellSpriteRow(int owner) {
    // The rows follow the colours of the sheet, not the organism indices.
    static constexpr int rows[6] = {24, 48, 96, 120, 72, 0};
    return owner >= 0 && owner <= FREE ? rows[owner] : 0;
}

void SetCellSprites(TCell& cell, int owner) {
    const int row = CellSpriteRow(owner);
    for (int i = 0; i < 6; ++i)
        cell.frames[i] = TSprite{Sheet::Im_m, i * 12, row, i * 12, row + 12, 12, 12};
}

} // namespace trivens
