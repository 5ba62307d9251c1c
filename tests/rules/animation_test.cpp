#include "rules_fixture.h"

#include "rules/animation.h"

namespace trivens::testing {
namespace {

using AnimationTest = RulesTest;

struct PaceCase {
    int delay;
    int ticksPerFrame;
};

class StepPace : public AnimationTest, public ::testing::WithParamInterface<PaceCase> {};

// A frame changes only when the gathered time strictly exceeds the delay.
TEST_P(StepPace, FrameChangesOnlyWhenElapsedExceedsDelay) {
    const PaceCase c = GetParam();
    using Step = void (*)(TAnim&);
    for (Step step : {Step(&StepCellAnim), Step(&StepSelAnim), Step(&StepHeartAnim)}) {
        TAnim a;
        a.delay = c.delay;
        for (int tick = 1; tick <= 2 * c.ticksPerFrame; ++tick) {
            step(a);
            EXPECT_EQ(a.frame, tick / c.ticksPerFrame) << "tick " << tick;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, StepPace,
                         ::testing::Values(PaceCase{0, 1}, PaceCase{60, 2}, PaceCase{1300, 26}));

TEST_F(AnimationTest, WrapSetsTheNextPace) {
    TAnim cell{0, 0, 5, 0, 0};
    Script({1999});
    StepCellAnim(cell);
    EXPECT_EQ(cell.frame, 0);
    EXPECT_EQ(cell.delay, 3299);
    EXPECT_EQ(drawBounds, std::vector<int>{2000});

    TAnim sel{0, 0, 2, 0, 0};
    StepSelAnim(sel);
    EXPECT_EQ(sel.frame, 0);
    EXPECT_EQ(sel.delay, 60);

    TAnim heart{0, 0, 2, 0, 0};
    StepHeartAnim(heart);
    EXPECT_EQ(heart.frame, 3) << "the heart has four frames";
    StepHeartAnim(heart);
    EXPECT_EQ(heart.frame, 0);
    EXPECT_EQ(heart.delay, 60);
}

TEST_F(AnimationTest, CellPicturesFollowTheColoursOfTheSheet) {
    const int expected[6] = {24, 48, 96, 120, 72, 0};
    for (int owner = 0; owner <= FREE; ++owner) {
        TCell cell;
        cell.anim = {12, 24, 4, 100, 1500};
        SetCellSprites(cell, owner);
        EXPECT_EQ(CellSpriteRow(owner), expected[owner]);
        for (int i = 0; i < 6; ++i) {
            const TSprite& s = cell.frames[i];
            EXPECT_EQ(s.source, Sheet::Im_m);
            EXPECT_EQ(s.imgX, i * 12);
            EXPECT_EQ(s.maskX, i * 12);
            EXPECT_EQ(s.imgY, expected[owner]);
            EXPECT_EQ(s.maskY, expected[owner] + 12);
            EXPECT_EQ(s.width, 12);
            EXPECT_EQ(s.height, 12);
        }
        EXPECT_EQ(cell.anim.frame, 4) << "a new owner continues the cell's phase";
        EXPECT_EQ(cell.anim.delay, 1500);
    }
}

} // namespace
} // namespace trivens::testing
