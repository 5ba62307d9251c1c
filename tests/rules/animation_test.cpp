// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_fixture.h"

#include <functional>

#include "rules/animation.h"
#include "rules/visibility.h"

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
    using Step = std::function<bool(Animation&)>;
    const Step cellStep = [this](Animation& a) { return StepCellAnim(game.random, a); };
    for (const Step& step : {cellStep, Step(&StepSelAnim), Step(&StepHeartAnim)}) {
        Animation a;
        a.delay = c.delay;
        for (int tick = 1; tick <= 2 * c.ticksPerFrame; ++tick) {
            EXPECT_EQ(step(a), tick % c.ticksPerFrame == 0) << "tick " << tick;
            EXPECT_EQ(a.frame, tick / c.ticksPerFrame) << "tick " << tick;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, StepPace,
                         ::testing::Values(PaceCase{0, 1}, PaceCase{60, 2}, PaceCase{1300, 26}));

TEST_F(AnimationTest, WrapSetsTheNextPace) {
    Animation cell{0, 0, 5, 0, 0};
    Script({1999});
    StepCellAnim(game.random, cell);
    EXPECT_EQ(cell.frame, 0);
    EXPECT_EQ(cell.delay, 3299);
    EXPECT_EQ(drawBounds, std::vector<int>{2000});

    Animation sel{0, 0, 2, 0, 0};
    StepSelAnim(sel);
    EXPECT_EQ(sel.frame, 0);
    EXPECT_EQ(sel.delay, 60);

    Animation heart{0, 0, 2, 0, 0};
    StepHeartAnim(heart);
    EXPECT_EQ(heart.frame, 3) << "the heart has four frames";
    StepHeartAnim(heart);
    EXPECT_EQ(heart.frame, 0);
    EXPECT_EQ(heart.delay, 60);
}

// The board step goes through the visible cells in board order, so that the wraps draw
// their pace in that order, and names the cells whose frame moved.
TEST_F(AnimationTest, BoardStepNamesTheVisibleCellsWhoseFrameChanged) {
    auto place = [this](int x, int y, bool visible, Animation anim) {
        game.board[x][y].visible = visible ? 1 : 0;
        game.board[x][y].anim = anim;
    };
    place(0, 1, true, {0, 0, 5, 100, 120});   // wraps: draws its next pace
    place(2, 0, true, {0, 0, 1, 0, 500});     // holds its frame
    place(3, 3, false, {0, 0, 2, 100, 120});  // hidden: left alone
    place(3, 5, true, {0, 0, 5, 2000, 1300}); // wraps second
    place(35, 35, true, {0, 0, 0, 0, 0});     // moves on
    Script({7, 8});
    std::vector<int> visible = {99};
    ListVisibleCells(game, visible);
    EXPECT_EQ(visible, (std::vector<int>{0 * BOARD_SIZE + 1, 2 * BOARD_SIZE + 0, 3 * BOARD_SIZE + 5,
                                         35 * BOARD_SIZE + 35}));
    std::vector<int> changed = {99};
    StepBoardCells(game, visible, changed);
    EXPECT_EQ(changed,
              (std::vector<int>{0 * BOARD_SIZE + 1, 3 * BOARD_SIZE + 5, 35 * BOARD_SIZE + 35}));
    EXPECT_EQ(game.board[0][1].anim.delay, 1307);
    EXPECT_EQ(game.board[3][5].anim.delay, 1308);
    EXPECT_EQ(game.board[2][0].anim.elapsed, ANIM_STEP);
    EXPECT_EQ(game.board[3][3].anim.elapsed, 100);
    EXPECT_EQ(game.board[3][3].anim.frame, 2);
    EXPECT_EQ(drawBounds, (std::vector<int>{2000, 2000}));
}

TEST_F(AnimationTest, CellPicturesFollowTheColoursOfTheSheet) {
    const int expected[6] = {24, 48, 96, 120, 72, 0};
    for (int owner = 0; owner <= FREE; ++owner) {
        Cell cell;
        cell.anim = {12, 24, 4, 100, 1500};
        SetCellSprites(game, cell, owner);
        EXPECT_EQ(CellSpriteRow(owner), expected[owner]);
        for (int i = 0; i < 6; ++i) {
            const SpriteFrame& s = cell.frames[i];
            EXPECT_EQ(s.source, Sheet::Cells);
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

// The drawing compares the board with what it drew only when the revision moved: every
// change of a cell's pictures or sight moves it, a visibility left as it was does not.
TEST_F(AnimationTest, BoardRevisionMovesWithWhatACellShows) {
    Cell& cell = game.board[4][7];
    const auto moves = [this](auto change) {
        const std::uint64_t before = game.boardRevision;
        change();
        return game.boardRevision != before;
    };
    EXPECT_TRUE(moves([&] { SetCellSprites(game, cell, 2); }));
    EXPECT_TRUE(moves([&] { SetCellVisible(game, cell, true); }));
    EXPECT_FALSE(moves([&] { SetCellVisible(game, cell, true); }));
    EXPECT_TRUE(moves([&] { SetCellVisible(game, cell, false); }));
    game.board[4][7].owner = PLAYER;
    game.organisms[PLAYER].alive = 1;
    game.organisms[PLAYER].sensor = 2;
    EXPECT_TRUE(moves([&] { UpdateVisibility(game); }));
    EXPECT_FALSE(moves([&] { UpdateVisibility(game); }));
    EXPECT_EQ(game.board[6][9].visible, 1);
}

} // namespace
} // namespace trivens::testing
