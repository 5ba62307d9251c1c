// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/background.h"

#include "rules/animation.h"

namespace trivens {

namespace {
constexpr int WANDERER_PX = 12;
constexpr int SPARK_PX = 7;
constexpr int WANDERER_LAST_FRAME = 5;
constexpr int SPARK_LAST_FRAME = 7;

// The start of a cycle at a random place; braced initialisation keeps the draws in order.
Animation RandomStart(RandomDraws& random, int frameCount, int delaySpan) {
    return Animation{random.Draw(MENU_BUFFER_W), random.Draw(MENU_BUFFER_H),
                     random.Draw(frameCount), 0, random.Draw(delaySpan) + 40};
}

// Frames side by side in one image row of a sheet, each mask directly below its image.
template <int N> void CutFrames(SpriteFrame (&frames)[N], Sheet sheet, int size, int row) {
    for (int i = 0; i < N; ++i)
        frames[i] = SpriteFrame{sheet, i * size, row, i * size, row + size, size, size};
}

} // namespace

void PlaceWanderer(RandomDraws& random, MenuWanderer& wanderer) {
    wanderer.anim = RandomStart(random, 6, 800);
    // The six image rows of Sheet::Cells lie 24 pixels apart.
    CutFrames(wanderer.frames, Sheet::Cells, WANDERER_PX, random.Draw(6) * 24);
}

void PlaceSpark(RandomDraws& random, MenuSpark& spark) {
    spark.anim = RandomStart(random, 8, 350);
    CutFrames(spark.frames, Sheet::Spark, SPARK_PX, 0);
}

void StepWanderer(RandomDraws& random, MenuWanderer& wanderer) {
    Animation& a = wanderer.anim;
    a.elapsed += ANIM_STEP;
    if (a.elapsed <= a.delay)
        return;
    a.elapsed = 0;
    ++a.frame;
    a.x += random.Draw(10) - 5;
    a.y += random.Draw(10) - 5;
    // Strict bounds: a wanderer just touching the outside stays where it is.
    if (a.x > MENU_BUFFER_W || a.y > MENU_BUFFER_H || a.x < -WANDERER_PX || a.y < -WANDERER_PX) {
        a.x = random.Draw(MENU_BUFFER_W);
        a.y = random.Draw(MENU_BUFFER_H);
    }
    if (a.frame > WANDERER_LAST_FRAME)
        a.frame = 0;
}

void StepSpark(RandomDraws& random, MenuSpark& spark) {
    if (!StepAnim(spark.anim, SPARK_LAST_FRAME))
        return;
    spark.anim.x = random.Draw(MENU_BUFFER_W);
    spark.anim.y = random.Draw(MENU_BUFFER_H);
    spark.anim.delay = random.Draw(350) + 40;
}

} // namespace trivens
