// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_fixture.h"

#include "rules/animation.h"
#include "rules/bounds.h"
#include "rules/invariants.h"
#include "rules/mutations.h"
#include "rules/player_actions.h"

namespace trivens::testing {
namespace {

using Log = std::vector<std::string>;
// The tests below judge a click or a purchase by the game state it leaves and by the screen's log,
// mostly compared as a whole and in order, so an extra sound or a swapped entry fails as surely as
// a missing one. This entry belongs to a won game and is followed by "menu", which is why tests
// that are not about winning keep an opponent alive.
const std::string VICTORY = "message УРА-А-А! Я самый крутой тривен! Всэх зарэзаль! :-)";

// The player at (5, 5) with everything in sight; opponent 0 keeps a cell far away so
// that no click ends the game.
class CaptureTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Give(PLAYER, 5, 5);
        Give(0, 30, 30);
        // A free cell needs an aggression above the player's size. With size 1, level 2 is the
        // lowest that lets a capture through, so the cases that lower it to 1 sit exactly on the
        // limit.
        game.organisms[PLAYER].aggression = 2;
        for (auto& column : game.board)
            for (Cell& cell : column)
                cell.visible = 1;
    }
    void ClickCell(int x, int y) { CaptureCell(game, {x, y}); }
};

// Clicks that take nothing, and what the player hears.
struct RefusalCase {
    const char* what;
    void (*setup)(Game& game, RecordingScreen& screen);
    int x, y;
    Log log;
};

class Refusal : public CaptureTest, public ::testing::WithParamInterface<RefusalCase> {};

// The state is remembered after the case's setup has run, so a flag that the setup itself raises,
// such as captured, counts as unchanged. The click must then leave the owner, the size and the
// flag as they were.
TEST_P(Refusal, TakesNothing) {
    const RefusalCase& c = GetParam();
    c.setup(game, screen);
    // The case at (36, 5) has no cell to read; indexing the board there would run past its end.
    // FREE only fills the variable, as the comparison below is skipped for such a case.
    const int owner = OnBoard(c.x, c.y) ? game.board[c.x][c.y].owner : FREE;
    const Organism before = game.organisms[PLAYER];
    CaptureCell(game, {c.x, c.y});
    EXPECT_EQ(screen.log, c.log) << c.what;
    if (OnBoard(c.x, c.y)) {
        EXPECT_EQ(game.board[c.x][c.y].owner, owner) << c.what;
    }
    EXPECT_EQ(game.organisms[PLAYER].captured, before.captured) << c.what;
    EXPECT_EQ(game.organisms[PLAYER].size, before.size) << c.what;
    EXPECT_EQ(DescribeInvariantFault(game), "") << c.what;
}

// Each refusal that plays the cue says why on the hint line too.
const Log NOT_NEIGHBOUR = {"cue No.wav",
                           "hint Эта клетка не граничит с моими: заразить можно только соседнюю!"};

// Only cells that share a side count as neighbours: (6, 6) touches (5, 5) at a corner and is
// refused like (7, 5), two cells away. The cases at (0, 20) and (20, 35) lie on the edge, where
// one of the four neighbours does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(
        RefusalCase{"aggression no higher than size",
                    [](Game& game, RecordingScreen&) { game.organisms[PLAYER].aggression = 1; },
                    5,
                    6,
                    {"cue No.wav", "hint Агрессии не хватает: для новой клетки нужен уровень "
                                   "агрессии выше 1!"}},
        RefusalCase{"a corner neighbour only", [](Game&, RecordingScreen&) {}, 6, 6, NOT_NEIGHBOUR},
        RefusalCase{"two cells away", [](Game&, RecordingScreen&) {}, 7, 5, NOT_NEIGHBOUR},
        RefusalCase{"a hidden neighbour: no sound",
                    [](Game& game, RecordingScreen&) { game.board[5][4].visible = 0; },
                    5,
                    4,
                    {}},
        RefusalCase{"the player's own cell: no sound", [](Game&, RecordingScreen&) {}, 5, 5, {}},
        RefusalCase{"mutation mode",
                    [](Game& game, RecordingScreen&) { game.mutationMode = true; },
                    5,
                    6,
                    {"cue No.wav", "hint В режиме мутации клетки не захватываются!"}},
        RefusalCase{"already captured this turn",
                    [](Game& game, RecordingScreen&) { game.organisms[PLAYER].captured = 1; },
                    5,
                    6,
                    {"cue No.wav", "hint За ход можно захватить только одну клетку!"}},
        RefusalCase{"column 0 with no neighbour of the player", [](Game&, RecordingScreen&) {}, 0,
                    20, NOT_NEIGHBOUR},
        RefusalCase{"row 35 with no neighbour of the player", [](Game&, RecordingScreen&) {}, 20,
                    35, NOT_NEIGHBOUR},
        RefusalCase{
            "outside the board: like a hidden cell", [](Game&, RecordingScreen&) {}, 36, 5, {}}));

// What a press is told to do before it is tried, and what it then does. The screen tells
// the first, so it must never differ from the second; mutation mode and this turn's
// capture refuse even a hidden cell or the player's own.
struct PressCase {
    const char* what;
    void (*setup)(Game& game);
    int x, y;
    PressOutcome outcome;
    Log log;
};

const Log MUTATING = {"cue No.wav", "hint В режиме мутации клетки не захватываются!"};
const Log CAPTURED = {"cue No.wav", "hint За ход можно захватить только одну клетку!"};

class Press : public CaptureTest, public ::testing::WithParamInterface<PressCase> {};

// The question comes before the click and on the same state: CaptureCell may change the owner, the
// size and the captured flag, after which OutcomeOfPress would be answering about another
// position.
TEST_P(Press, DoesWhatItIsToldToDo) {
    const PressCase& c = GetParam();
    c.setup(game);
    EXPECT_EQ(int(OutcomeOfPress(game, {c.x, c.y})), int(c.outcome)) << c.what;
    CaptureCell(game, {c.x, c.y});
    EXPECT_EQ(screen.log, c.log) << c.what;
}

// Setups shared by several cases. They are plain functions, as PressCase holds a function pointer,
// and so are the lambdas among the cases, which capture nothing.
void NoChange(Game&) {}
void Mutating(Game& game) {
    game.mutationMode = true;
}
// Raises only the flag, as if a capture had been made; the player still has its single cell at (5,
// 5), so (5, 4) remains a free neighbour that would otherwise be taken.
void Captured(Game& game) {
    game.organisms[PLAYER].captured = 1;
}
void Hide54(Game& game) {
    game.board[5][4].visible = 0;
}

// The cases also fix which reason wins when several apply. A cell that is hidden, owned or off the
// board gives Nothing by itself, but MutationMode once that mode is on, and the player's own cell
// gives CapturedAlready after a capture.
INSTANTIATE_TEST_SUITE_P(
    Cases, Press,
    ::testing::Values(
        PressCase{"own cell", NoChange, 5, 5, PressOutcome::Nothing, {}},
        PressCase{"hidden cell", Hide54, 5, 4, PressOutcome::Nothing, {}},
        PressCase{"off the board", NoChange, -1, 5, PressOutcome::Nothing, {}},
        PressCase{
            "free neighbour", NoChange, 5, 4, PressOutcome::Capture, {"cue Zahvat.wav", "stats 4"}},
        PressCase{"opponent's neighbour, a lost fight",
                  [](Game& game) {
                      // Owner, size and alive are set together so that organism 1 is a living
                      // opponent with one cell. Its tail of 1 is enough to beat a player whose
                      // spike was never raised.
                      game.board[5][6].owner = 1;
                      game.organisms[1].size = 1;
                      game.organisms[1].alive = 1;
                      game.organisms[1].tail = 1;
                  },
                  5,
                  6,
                  PressOutcome::Battle,
                  {"cue Smeh_2.wav", "message Битва проиграна! :-(", "cue No.wav"}},
        PressCase{"corner neighbour", NoChange, 6, 6, PressOutcome::OutOfReach, NOT_NEIGHBOUR},
        PressCase{"aggression no higher than size",
                  [](Game& game) { game.organisms[PLAYER].aggression = 1; },
                  5,
                  4,
                  PressOutcome::TooLittleAggression,
                  {"cue No.wav", "hint Агрессии не хватает: для новой клетки нужен уровень "
                                 "агрессии выше 1!"}},
        PressCase{"free neighbour in mutation mode", Mutating, 5, 4, PressOutcome::MutationMode,
                  MUTATING},
        PressCase{"free neighbour after a capture", Captured, 5, 4, PressOutcome::CapturedAlready,
                  CAPTURED},
        PressCase{"hidden cell in mutation mode",
                  [](Game& game) {
                      Hide54(game);
                      Mutating(game);
                  },
                  5, 4, PressOutcome::MutationMode, MUTATING},
        PressCase{"own cell in mutation mode", Mutating, 5, 5, PressOutcome::MutationMode,
                  MUTATING},
        PressCase{"off the board in mutation mode", Mutating, 36, 5, PressOutcome::MutationMode,
                  MUTATING},
        PressCase{"own cell after a capture", Captured, 5, 5, PressOutcome::CapturedAlready,
                  CAPTURED}));

// The player holds two cells, so aggression 3 is just enough for a third. After that size and
// aggression are both 3, and the second click would fail on aggression too; its hint shows that
// the limit of one capture per turn is tested first.
TEST_F(CaptureTest, FreeNeighbourIsTakenOncePerTurn) {
    game.organisms[PLAYER].aggression = 3;
    Give(PLAYER, 5, 6);
    // Everything is darkened so that (6, 8), diagonal to the new cell, can only be lit by the
    // capture itself.
    for (auto& column : game.board)
        for (Cell& cell : column)
            cell.visible = 0;
    game.board[5][7].visible = 1;
    ClickCell(5, 7);
    EXPECT_EQ(game.board[5][7].owner, PLAYER);
    EXPECT_EQ(game.board[5][7].frames[0].imgY, CellSpriteRow(PLAYER));
    EXPECT_EQ(game.organisms[PLAYER].size, 3);
    EXPECT_EQ(game.organisms[PLAYER].captured, 1);
    EXPECT_EQ(screen.log, (Log{"cue Zahvat.wav", "stats 4"}));
    EXPECT_TRUE(game.board[6][8].visible) << "the new cell's sight is added at once";

    // Made visible by hand, as a hidden cell would leave it unclear which rule applies. It borders
    // the player's cell at (5, 5).
    game.board[4][5].visible = 1;
    ClickCell(4, 5);
    EXPECT_EQ(game.board[4][5].owner, FREE);
    EXPECT_EQ(screen.log.back(), "hint За ход можно захватить только одну клетку!");
}

// The corner (0, 35) has only two neighbours, (0, 34) and (1, 35). The player's cell at (0, 34)
// must be found without reading column -1 or row 36.
TEST_F(CaptureTest, EdgeCellsTestOnlyTheNeighboursThatExist) {
    Give(PLAYER, 0, 34);
    game.organisms[PLAYER].aggression = 5;
    CaptureCell(game, {0, 35}); // the bottom-left corner cell
    EXPECT_EQ(game.board[0][35].owner, PLAYER);
    EXPECT_EQ(DescribeInvariantFault(game), "");
}

// Aggression 1 at size 1 would refuse a free cell, yet the attack goes ahead: the limit holds for
// free cells only. Organism 1 loses its single cell and dies with it, while opponent 0 at (30, 30)
// keeps the victory message out of the log.
TEST_F(CaptureTest, OpponentCellIsAttackedWhateverTheAggression) {
    Give(1, 5, 6);
    game.organisms[PLAYER].aggression = 1;
    game.organisms[PLAYER].spike = 5;
    Script({0, 0}); // no protection for the loser, no consolation
    ClickCell(5, 6);
    EXPECT_EQ(game.board[5][6].owner, PLAYER);
    EXPECT_EQ(game.organisms[PLAYER].size, 2);
    EXPECT_EQ(game.organisms[1].alive, 0);
    EXPECT_EQ(screen.log,
              (Log{"hint Валеонис напал на  Враг1 и ПОБЕДИЛ!", "cue Attak.wav", "stats 4"}));
    EXPECT_EQ(DescribeInvariantFault(game), "");
}

// A lost attack does not use up the turn's capture: captured stays 0. The log also shows the
// order, with the battle's own sound and message first and the refusal cue last.
TEST_F(CaptureTest, LostAttackEndsWithTheRefusalCue) {
    Give(1, 5, 6);
    game.organisms[1].tail = 1;
    ClickCell(5, 6);
    EXPECT_EQ(game.board[5][6].owner, 1);
    EXPECT_EQ(game.organisms[PLAYER].captured, 0);
    EXPECT_EQ(screen.log, (Log{"cue Smeh_2.wav", "message Битва проиграна! :-(", "cue No.wav"}));
}

// Opponent 0 is removed by hand, its cell, size and alive flag together, which leaves organism 2
// with the only opposing cell. Taking it goes through the usual battle, and the victory follows in
// the same click.
TEST_F(CaptureTest, TakingTheLastOpponentCellWins) {
    game.board[30][30].owner = FREE;
    game.organisms[0].size = 0;
    game.organisms[0].alive = 0;
    Give(2, 4, 5);
    game.organisms[PLAYER].spike = 5;
    Script({0, 0});
    ClickCell(4, 5);
    EXPECT_EQ(game.board[4][5].owner, PLAYER);
    // Without this stop, end() - 2 would point before the start of a shorter log. Only the last
    // two entries are compared, since the battle and the capture log theirs first.
    ASSERT_GE(screen.log.size(), 2u);
    EXPECT_EQ(Log(screen.log.end() - 2, screen.log.end()), (Log{VICTORY, "menu"}));
}

// No opponent is left before the first click. A click on the player's own cell takes nothing but
// still reaches the victory check; in mutation mode the click is turned away earlier, so the same
// position logs only the refusal.
TEST_F(CaptureTest, VictoryCheckRunsAfterASilentRefusalButNotInMutationMode) {
    game.board[30][30].owner = FREE;
    game.organisms[0].size = 0;
    game.organisms[0].alive = 0;
    ClickCell(5, 5);
    EXPECT_EQ(screen.log, (Log{VICTORY, "menu"}));

    screen.log.clear();
    game.mutationMode = true;
    ClickCell(5, 6);
    EXPECT_EQ(screen.log, (Log{"cue No.wav", "hint В режиме мутации клетки не захватываются!"}));
}

class MutationTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Give(PLAYER, 5, 5);
        Give(0, 30, 30);
    }
    // Enters mutation mode, buys and returns what the screen was asked.
    Log Buy(std::optional<Trait> trait) {
        // This is a toggle, so Buy must be called with the mode off; otherwise it would leave the
        // mode and BuyLevel would do nothing. Purchases and refusals by price or cap end the mode
        // themselves, which lets tests call Buy repeatedly.
        SwitchMutationMode(game);
        // Drops the entries of the switch, so that the returned log holds only what BuyLevel
        // caused.
        screen.log.clear();
        BuyLevel(game, trait);
        return screen.log;
    }
};

// The log is the same whether a level was bought or was refused for its price or its cap, so the
// tests must also look at the trait, the purse and the mutated flag.
const Log MODE_ENDS = {"mutation off", "stats 4", "affordable"};

// Leaving by the button logs only the cue and "mutation off". The "stats 4" and "affordable"
// entries come on entering, or when BuyLevel ends the mode.
TEST_F(MutationTest, ButtonSwitchesTheMode) {
    SwitchMutationMode(game);
    EXPECT_EQ(screen.log, (Log{"cue ClickMut.wav", "mutation on", "stats 4", "affordable"}));
    screen.log.clear();
    SwitchMutationMode(game);
    EXPECT_EQ(screen.log, (Log{"cue ClickMut.wav", "mutation off"}));
}

// Each row of the table is tried twice, first one amino acid short and then with the exact price.
// The refused try leaves mutated at 0, so the second may follow in the same turn.
TEST_F(MutationTest, EveryRowBuysAtExactlyItsPriceAndNotOneBelow) {
    for (const MutationRow& row : MUTATIONS) {
        SCOPED_TRACE(int(row.trait));
        Organism& p = game.organisms[PLAYER];
        // Aggression starts at 40 to show that its price stays 5 at a high level. The other traits
        // start at 3 and pay for the level they reach: a spike costs 30 * 4 = 120.
        p.*row.field = row.trait == Trait::Aggression ? 40 : 3;
        const std::int32_t before = p.*row.field;
        // A tentacleCount of 3 needs three active slots to match. The bought tentacle then goes
        // into slot 3, the first inactive one.
        if (row.trait == Trait::TentacleCount)
            for (int s = 0; s < 3; ++s)
                p.tentacles[s] = {1, 9};
        const int price = row.trait == Trait::Aggression ? 5 : row.unit * (before + 1);

        p.aminoAcids = price - 1;
        EXPECT_EQ(Buy(row.trait), MODE_ENDS) << "nothing bought, nothing said";
        EXPECT_EQ(p.*row.field, before);
        EXPECT_EQ(p.aminoAcids, price - 1);
        EXPECT_EQ(p.mutated, 0);

        p.aminoAcids = price;
        EXPECT_EQ(Buy(row.trait), MODE_ENDS);
        EXPECT_EQ(p.*row.field, before + 1);
        EXPECT_EQ(p.aminoAcids, 0);
        EXPECT_EQ(p.mutated, 1);
        if (row.trait == Trait::TentacleCount) {
            EXPECT_EQ(p.tentacles[3].active, 1);
        }
        // Life is refilled to ten per level: vitality goes from 3 to 4, hence 40.
        if (row.trait == Trait::Vitality) {
            EXPECT_EQ(p.life, 40);
        }
        // Stands in for the end of the turn. With the flag still set, the next row would get only
        // the hint and the mode would stay on, so the next Buy would switch it off instead of on.
        p.mutated = 0;
    }
    EXPECT_FALSE(game.mutationMode);
}

// Vitality starts at 1 and costs 70 times the level reached, so 70 * 2 = 140 empties the purse,
// and life becomes 20.
TEST_F(MutationTest, VitalityAtOneCostsOneHundredForty) {
    game.organisms[PLAYER].aminoAcids = 140;
    Buy(Trait::Vitality);
    EXPECT_EQ(game.organisms[PLAYER].vitality, 2);
    EXPECT_EQ(game.organisms[PLAYER].life, 20);
    EXPECT_EQ(game.organisms[PLAYER].aminoAcids, 0);
}

// The purse is large enough to rule out the price as the reason for a refusal. Both refusals leave
// mutated at 0, which is why the sensor can still be bought at the end of the same test.
TEST_F(MutationTest, CapsForbidTheRaise) {
    Organism& p = game.organisms[PLAYER];
    p.aminoAcids = 900000;
    p.tentacleLevel = 10;
    p.tentacleCount = 20;
    for (Tentacle& slot : p.tentacles)
        slot = {1, 0};
    EXPECT_EQ(Buy(Trait::TentacleLevel), MODE_ENDS);
    EXPECT_EQ(Buy(Trait::TentacleCount), MODE_ENDS);
    EXPECT_EQ(p.tentacleLevel, 10);
    EXPECT_EQ(p.tentacleCount, 20);
    EXPECT_EQ(p.aminoAcids, 900000);
    EXPECT_EQ(p.mutated, 0);

    p.sensor = 40; // the player's sensors have no cap
    Buy(Trait::Sensor);
    EXPECT_EQ(p.sensor, 41);
}

// Whether a purchase is told to be possible, and whether it then happens: the status
// panel writes the affordable captions in bold from the first.
struct PurchaseCase {
    const char* what;
    Trait trait;
    std::int32_t level;
    std::int32_t aminoAcids;
    MutationCheck check;
};

class Purchase : public MutationTest, public ::testing::WithParamInterface<PurchaseCase> {};

// CheckPurchase is asked before Buy, since a purchase changes the level, the purse and the mutated
// flag it would be judged by. The level must rise by exactly one if the answer was Allowed and
// stay put for the other answers, with the purse untouched.
TEST_P(Purchase, HappensExactlyWhenItIsAllowed) {
    const PurchaseCase& c = GetParam();
    const MutationRow& row = MutationOf(c.trait);
    Organism& p = game.organisms[PLAYER];
    p.*row.field = c.level;
    p.aminoAcids = c.aminoAcids;
    EXPECT_EQ(int(CheckPurchase(p, row)), int(c.check)) << c.what;
    Buy(c.trait);
    const bool bought = c.check == MutationCheck::Allowed;
    EXPECT_EQ(p.*row.field, bought ? c.level + 1 : c.level) << c.what;
    EXPECT_EQ(p.mutated, int(bought)) << c.what;
    if (!bought) {
        EXPECT_EQ(p.aminoAcids, c.aminoAcids) << c.what;
    }
}

// Prices follow the level reached: 250 * 41 = 10250 for a sensor at 40. The cap is tested before
// the price, so level 10 with an empty purse gives Highest, not TooDear. Aggression at LEVEL_MAX
// is refused too, although its flat price of 5 is there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Purchase,
    ::testing::Values(
        PurchaseCase{"exactly the price", Trait::Spike, 3, 120, MutationCheck::Allowed},
        PurchaseCase{"one below the price", Trait::Spike, 3, 119, MutationCheck::TooDear},
        PurchaseCase{"aggression, flat price", Trait::Aggression, 40, 5, MutationCheck::Allowed},
        PurchaseCase{"aggression, one below", Trait::Aggression, 40, 4, MutationCheck::TooDear},
        PurchaseCase{"sensors have no cap for the player", Trait::Sensor, 40, 10250,
                     MutationCheck::Allowed},
        PurchaseCase{"below the cap", Trait::TentacleLevel, 9, 6000, MutationCheck::Allowed},
        PurchaseCase{"at the cap, whatever the purse", Trait::TentacleLevel, 10, 900000,
                     MutationCheck::Highest},
        PurchaseCase{"at the cap and too dear", Trait::TentacleLevel, 10, 0,
                     MutationCheck::Highest},
        PurchaseCase{"at the bound of the game's numbers", Trait::Aggression, LEVEL_MAX, 5,
                     MutationCheck::Highest}));

// The first Buy succeeds and ends the mode; the second enters it again and is refused. Unlike a
// refusal by price or cap, this one leaves the mode on, so the button is needed to get out.
TEST_F(MutationTest, SecondPurchaseInATurnOnlyHints) {
    game.organisms[PLAYER].aminoAcids = 1000;
    Buy(Trait::Spike);
    const Organism after = game.organisms[PLAYER];
    EXPECT_EQ(Buy(Trait::Blades), (Log{"hint За ход можно проводить только одну мутацию!"}));
    EXPECT_TRUE(game.mutationMode);
    EXPECT_EQ(game.organisms[PLAYER].aminoAcids, after.aminoAcids);
    EXPECT_EQ(game.organisms[PLAYER].blades, 0);
    SwitchMutationMode(game);
    EXPECT_FALSE(game.mutationMode);
}

// A caption that buys nothing (the key legend's) still ends the mode.
TEST_F(MutationTest, BuyingNothingEndsTheMode) {
    // With this much in the purse, only the missing trait can be the reason that nothing is
    // bought.
    game.organisms[PLAYER].aminoAcids = 900000;
    EXPECT_EQ(Buy(std::nullopt), MODE_ENDS);
    EXPECT_EQ(game.organisms[PLAYER].aminoAcids, 900000);
    EXPECT_TRUE(game.board[6][6].visible) << "the sight is recomputed when the mode ends";
}

// BuyLevel is called directly, since Buy would enter the mode first. The log stays empty: outside
// the mode not even the entries that end it are sent.
TEST_F(MutationTest, CaptionsDoNothingOutsideMutationMode) {
    game.organisms[PLAYER].aminoAcids = 900000;
    BuyLevel(game, Trait::Vitality);
    EXPECT_TRUE(screen.log.empty());
    EXPECT_EQ(game.organisms[PLAYER].vitality, 1);
}

} // namespace
} // namespace trivens::testing
