// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu background's wanderers and sparks, stepped with scripted draws.
#include <QTest>

#include "scripted_random.h"
#include "shell/background.h"

using namespace trivens;
using trivens::testing::ScriptedRandom;

namespace {
// Sets only the animation state and leaves the frames as MenuWanderer makes them, since the
// stepping tests look at nothing but place, frame, elapsed time and delay.
MenuWanderer WandererAt(int x, int y, int frame, int elapsed, int delay) {
    MenuWanderer w;
    w.anim = Animation{x, y, frame, elapsed, delay};
    return w;
}

// Frames lie side by side in the sheet, so frame i starts at i * size, and each mask sits one
// sprite height below its picture. For size 12 and row 72, frame 2 has its picture at (24, 72) and
// its mask at (24, 84).
void CheckFrames(const SpriteFrame* frames, int count, Sheet sheet, int size, int row) {
    for (int i = 0; i < count; ++i) {
        const SpriteFrame& f = frames[i];
        QCOMPARE(f.source, sheet);
        QCOMPARE(f.imgX, i * size);
        QCOMPARE(f.imgY, row);
        QCOMPARE(f.maskX, i * size);
        QCOMPARE(f.maskY, row + size);
        QCOMPARE(f.width, size);
        QCOMPARE(f.height, size);
    }
}

// Steps until the frame differs from the starting one, so the wrap from 5 to 0 counts as a change
// too. The limit of 100 keeps a wanderer that never changes from hanging the test; the slowest
// delay tested needs 17 steps.
int TicksToFrameChange(RandomDraws& draws, MenuWanderer& w) {
    const int frame = w.anim.frame;
    for (int ticks = 1; ticks <= 100; ++ticks) {
        StepWanderer(draws, w);
        if (w.anim.frame != frame)
            return ticks;
    }
    return -1;
}
} // namespace

// Qt Test runs all the functions on one object, so they share draws. Each test therefore sets up
// its own ScriptedRandom on it before it places or steps anything.
class BackgroundTest : public QObject {
    Q_OBJECT
    RandomDraws draws;
private slots:
    void placeWandererDrawsInOrderAndPicksARow();
    void placeSparkDrawsInOrder();
    void wandererWaitsUntilElapsedExceedsDelay();
    void wandererDriftsAtAFrameChange_data();
    void wandererDriftsAtAFrameChange();
    void wandererFrameWrapsAfterFive();
    void wandererKeepsItsPace_data();
    void wandererKeepsItsPace();
    void sparkStaysPutUntilItsCycleWraps();
};

void BackgroundTest::placeWandererDrawsInOrderAndPicksARow() {
    ScriptedRandom random(draws);
    // The draws are x, y, frame, delay and picture row, here mostly at their upper ends. The delay
    // is the draw plus 40, so it runs from 40 to 839. A picture and its mask take 24 pixels of
    // height together, so row draw 3 gives 3 * 24 = 72.
    random.Script({199, 229, 5, 799, 3});
    MenuWanderer w = WandererAt(1, 1, 1, 77, 1);
    PlaceWanderer(draws, w);
    QCOMPARE(random.bounds, (std::vector<int>{200, 230, 6, 800, 6}));
    QCOMPARE(w.anim.x, 199);
    QCOMPARE(w.anim.y, 229);
    QCOMPARE(w.anim.frame, 5);
    QCOMPARE(w.anim.elapsed, 0);
    QCOMPARE(w.anim.delay, 839);
    CheckFrames(w.frames, 6, Sheet::Cells, 12, 72);
    random.Script({0, 0, 0, 0, 0});
    PlaceWanderer(draws, w);
    QCOMPARE(w.anim.delay, 40);
    CheckFrames(w.frames, 6, Sheet::Cells, 12, 0); // the free-cell picture
}

void BackgroundTest::placeSparkDrawsInOrder() {
    ScriptedRandom random(draws);
    // A spark draws no picture row, so four draws are enough. Its delay is again the draw plus 40:
    // 349 gives 389.
    random.Script({10, 20, 7, 349});
    MenuSpark s;
    PlaceSpark(draws, s);
    QCOMPARE(random.bounds, (std::vector<int>{200, 230, 8, 350}));
    QCOMPARE(s.anim.x, 10);
    QCOMPARE(s.anim.y, 20);
    QCOMPARE(s.anim.frame, 7);
    QCOMPARE(s.anim.delay, 389);
    CheckFrames(s.frames, 8, Sheet::Spark, 7, 0);
}

void BackgroundTest::wandererWaitsUntilElapsedExceedsDelay() {
    ScriptedRandom random(draws); // no draws may happen
    MenuWanderer w = WandererAt(50, 60, 2, 0, 104);
    // Each step adds 52 to elapsed, so two steps reach exactly the delay of 104.
    StepWanderer(draws, w);
    StepWanderer(draws, w);
    QCOMPARE(w.anim.elapsed, 104); // equal is not enough
    QCOMPARE(w.anim.frame, 2);
    QCOMPARE(w.anim.x, 50);
    QCOMPARE(w.anim.y, 60);
    QVERIFY(random.bounds.empty());
}

// Each axis moves by Random(10) - 5; a wanderer is placed anew only once it lies a
// pixel beyond the edges 200, 230 and -12.
void BackgroundTest::wandererDriftsAtAFrameChange_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("newX");
    QTest::addColumn<int>("newY");
    QTest::addColumn<bool>("replaced");
    // Draws of 0 and 9 are the ends of the drift, -5 and +4: 100 becomes 95 and 104. In the
    // replaced rows newX and newY only show the place that was out of bounds; the test doesn't
    // compare them.
    QTest::newRow("inside") << 100 << 100 << 0 << 9 << 95 << 104 << false;
    QTest::newRow("right edge stays") << 196 << 100 << 9 << 5 << 200 << 100 << false;
    QTest::newRow("past right") << 197 << 100 << 9 << 5 << 201 << 100 << true;
    QTest::newRow("bottom edge stays") << 100 << 226 << 5 << 9 << 100 << 230 << false;
    QTest::newRow("past bottom") << 100 << 227 << 5 << 9 << 100 << 231 << true;
    QTest::newRow("left edge stays") << -7 << 0 << 0 << 5 << -12 << 0 << false;
    QTest::newRow("past left") << -8 << 0 << 0 << 5 << -13 << 0 << true;
    QTest::newRow("top edge stays") << 0 << -7 << 5 << 0 << 0 << -12 << false;
    QTest::newRow("past top") << 0 << -8 << 5 << 0 << 0 << -13 << true;
}

void BackgroundTest::wandererDriftsAtAFrameChange() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, newX);
    QFETCH(int, newY);
    QFETCH(bool, replaced);
    ScriptedRandom random(draws);
    random.Script({dx, dy});
    // Placing anew after a drift draws only a position, so two more values are scripted, and frame
    // and delay carry on unchanged.
    if (replaced)
        random.Script({33, 44});
    MenuWanderer w = WandererAt(x, y, 0, 0, 40);
    StepWanderer(draws, w);
    QVERIFY(random.Exhausted());
    QCOMPARE(w.anim.frame, 1);
    QCOMPARE(w.anim.elapsed, 0);
    QCOMPARE(w.anim.delay, 40);
    if (replaced) {
        QCOMPARE(random.bounds, (std::vector<int>{10, 10, 200, 230}));
        QCOMPARE(w.anim.x, 33);
        QCOMPARE(w.anim.y, 44);
    } else {
        QCOMPARE(w.anim.x, newX);
        QCOMPARE(w.anim.y, newY);
    }
}

void BackgroundTest::wandererFrameWrapsAfterFive() {
    ScriptedRandom random(draws);
    random.Script({6, 4});
    MenuWanderer w = WandererAt(20, 20, 5, 0, 40);
    StepWanderer(draws, w);
    QCOMPARE(w.anim.frame, 0);
    QCOMPARE(w.anim.x, 21); // it still moves on the wrapping change
    QCOMPARE(w.anim.y, 19);
    QCOMPARE(w.anim.delay, 40);
}

void BackgroundTest::wandererKeepsItsPace_data() {
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("ticks");
    QTest::newRow("fastest") << 40 << 1;
    QTest::newRow("exactly two steps is not enough") << 104 << 3;
    // Sixteen steps make 832, still within 839; the seventeenth makes 884 and changes the frame.
    QTest::newRow("slowest") << 839 << 17;
}

void BackgroundTest::wandererKeepsItsPace() {
    QFETCH(int, delay);
    QFETCH(int, ticks);
    ScriptedRandom random(draws);
    random.Repeat(5); // steps of 0: the wanderer stays in place
    MenuWanderer w = WandererAt(100, 100, 0, 0, delay);
    // Elapsed must restart from 0 at each change. If the rest were carried over, a delay of 104
    // would leave 156 - 104 = 52, and the next change would come after two steps instead of three.
    for (int cycle = 0; cycle < 8; ++cycle) // across a wrap too
        QCOMPARE(TicksToFrameChange(draws, w), ticks);
    QCOMPARE(w.anim.delay, delay);
    QCOMPARE(w.anim.x, 100);
}

void BackgroundTest::sparkStaysPutUntilItsCycleWraps() {
    ScriptedRandom random(draws);
    MenuSpark s;
    // With a delay of 40 a single step of 52 is enough, so every step changes the frame.
    s.anim = Animation{30, 40, 0, 0, 40};
    for (int frame = 1; frame <= 7; ++frame) {
        StepSpark(draws, s);
        QCOMPARE(s.anim.frame, frame);
        QCOMPARE(s.anim.x, 30);
        QCOMPARE(s.anim.y, 40);
    }
    QVERIFY(random.bounds.empty());
    // The step from frame 7 back to 0 draws a new place and delay but no frame, so there are three
    // draws where placing takes four.
    random.Script({150, 210, 99});
    StepSpark(draws, s);
    QCOMPARE(random.bounds, (std::vector<int>{200, 230, 350}));
    QCOMPARE(s.anim.frame, 0);
    QCOMPARE(s.anim.x, 150);
    QCOMPARE(s.anim.y, 210);
    QCOMPARE(s.anim.delay, 139);
    // The new delay is 99 + 40 = 139: two steps reach 104, and the third reaches 156 and moves the
    // frame on.
    StepSpark(draws, s);
    StepSpark(draws, s);
    QCOMPARE(s.anim.frame, 0); // the new pace holds the next frame back
    StepSpark(draws, s);
    QCOMPARE(s.anim.frame, 1);
}

QTEST_APPLESS_MAIN(BackgroundTest)
#include "background_test.moc"
