// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu's animated background: a hundred wandering organisms and three sparks,
// stepped by the same frame counters as the board and drawn from the same sheets.
#pragma once

#include "rules/game_state.h"
#include "rules/random.h"

namespace trivens {

constexpr int MENU_BUFFER_W = 200;
constexpr int MENU_BUFFER_H = 230;
constexpr int WANDERER_COUNT = 100;
constexpr int SPARK_COUNT = 3;

struct MenuWanderer {
    Animation anim;
    SpriteFrame frames[6];
};

struct MenuSpark {
    Animation anim;
    SpriteFrame frames[8];
};

// A random place, frame, pace and kind (one of the six cell pictures of Sheet::Cells).
void PlaceWanderer(RandomDraws& random, MenuWanderer& wanderer);
// A random place, frame and pace; the frames are the eight of Sheet::Spark.
void PlaceSpark(RandomDraws& random, MenuSpark& spark);

// At each frame change the wanderer also drifts a few pixels; one that has drifted
// clear of the buffer starts again at a random place.
void StepWanderer(RandomDraws& random, MenuWanderer& wanderer);
// A spark stays put for its cycle and jumps, with a new pace, when the cycle wraps.
void StepSpark(RandomDraws& random, MenuSpark& spark);

} // namespace trivens
