#include "rules_fixture.h"

#include <climits>

#include "rules/visibility.h"

namespace trivens::testing {
namespace {

class VisibilityTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        for (auto& column : Board)
            for (auto& cell : column)
                cell.owner = FREE;
        InitOrganism(Org[PLAYER]);
    }
    int VisibleCount() const {
        int n = 0;
        for (auto& column : Board)
            for (auto& cell : column)
                n += cell.visible;
        return n;
    }
};

TEST_F(VisibilityTest, CornerSeesOnlyTheCellsOnTheBoard) {
    Board[0][0].owner = PLAYER;
    Board[20][20].visible = 1; // seen before, out of sight now
    UpdateVisibility();
    EXPECT_EQ(VisibleCount(), 4);
    EXPECT_EQ(Board[1][1].visible, 1);
    EXPECT_EQ(Board[0][1].visible, 1);
    EXPECT_EQ(Board[20][20].visible, 0);
}

struct SensorCase {
    int sensor;
    int visible;
};

class SensorRange : public VisibilityTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(SensorRange, SquareAroundEveryOwnCell) {
    Org[PLAYER].sensor = GetParam().sensor;
    Board[10][10].owner = PLAYER;
    Board[11][10].owner = PLAYER;
    UpdateVisibility();
    EXPECT_EQ(VisibleCount(), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Sensors, SensorRange,
                         ::testing::Values(SensorCase{0, 2}, SensorCase{1, 12},
                                           SensorCase{35, 1296}, SensorCase{1000, 1296},
                                           SensorCase{INT_MAX, 1296}, SensorCase{-1, 0},
                                           SensorCase{INT_MIN, 0}));

TEST_F(VisibilityTest, DeadPlayerKeepsTheLastView) {
    Board[5][5].visible = 1;
    Org[PLAYER].alive = 0;
    Board[30][30].owner = PLAYER;
    UpdateVisibility();
    EXPECT_EQ(VisibleCount(), 1);
    EXPECT_EQ(Board[5][5].visible, 1);
}

} // namespace
} // namespace trivens::testing
