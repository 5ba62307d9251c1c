// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_fixture.h"

#include "rules/battle.h"

#include <algorithm>
#include <climits>
#include <random>

namespace trivens::testing {
namespace {

// Holds Battle() to its rules, as a trial and as a real fight: who wins, what changes in both
// records, what is drawn and what is shown. Tests adjust a few fields of the starting organisms,
// script the random draws where a result hangs on them, then compare the returned winner's index,
// the records, drawBounds and screen.log. AddTentacle() is also tested directly. The last part
// plays fights blow by blow in a plain model and demands the same winner from Battle(), then tries
// values too large for such a model.
class BattleTest : public FiveOrganismsTest {};

// Fights that must come out one way; trials draw nothing and show nothing.
struct FightCase {
    const char* what;
    // Changes the two starting records in place; a field it leaves alone keeps its starting value.
    void (*setup)(Organism& attacker, Organism& defender);
    // True expects Battle() to return 0, the attacker's index, and false expects 1.
    bool attackerWins;
};

class Fight : public BattleTest, public ::testing::WithParamInterface<FightCase> {};

TEST_P(Fight, Outcome) {
    GetParam().setup(game.organisms[0], game.organisms[1]);
    const int winner = Battle(game, 0, 1, false);
    EXPECT_EQ(winner, GetParam().attackerWins ? 0 : 1) << GetParam().what;
    EXPECT_TRUE(screen.log.empty());
    EXPECT_TRUE(drawBounds.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fight,
    ::testing::Values(FightCase{"starting values: the environment ends it in round 23",
                                [](Organism&, Organism&) {}, true},
                      // After round 22 the environment has taken 22 from each: a defender that
                      // started with 22 falls at the first blow of round 23, one with 23 survives
                      // it and the attacker, at -12, falls to the defender's first blow.
                      FightCase{"starting attacker against a defender of life 22",
                                [](Organism&, Organism& d) { d.life = 22; }, true},
                      FightCase{"starting attacker against a defender of life 23",
                                [](Organism&, Organism& d) { d.life = 23; }, false},
                      FightCase{"a spike against a starting defender",
                                [](Organism& a, Organism&) { a.spike = 1; }, true},
                      FightCase{"equal sides: the attacker strikes first",
                                [](Organism& a, Organism& d) { a.spike = d.spike = 3; }, true},
                      FightCase{"the defender's tail wins when the attacker does nothing",
                                [](Organism&, Organism& d) { d.tail = 1; }, false},
                      FightCase{"a protection above the weapon heals nothing",
                                [](Organism& a, Organism& d) {
                                    // The defender has no spike, so 0 - 50 counts as 0, not as -50
                                    // taken off its other blows. Its tail still takes 1 a blow,
                                    // and the attacker's spores bring the life of 8 down in eight
                                    // blows.
                                    a.spikeProtection = 50;
                                    d.tail = 1;
                                    a.life = 1000;
                                    d.life = 8;
                                    a.spores = 1;
                                },
                                true},
                      FightCase{"regeneration outlasts the weaker blow",
                                [](Organism& a, Organism& d) {
                                    // Each blow takes 2 and the surviving defender regains 5, so
                                    // it gains 3 a blow, while its tail wears the attacker down by
                                    // 1 a blow.
                                    a.spike = 2;
                                    d.regeneration = 5;
                                    d.tail = 1;
                                },
                                false},
                      FightCase{"negative mobility on both sides still ends",
                                [](Organism& a, Organism& d) { a.speed = d.speed = -7; }, true},
                      FightCase{"huge lives and regeneration do not overflow",
                                [](Organism& a, Organism& d) {
                                    // Speed 50 means 51 blows a round. The attacker takes no
                                    // damage and regains 51 * 2000 = 102000 a round, so from
                                    // 2000000000 its life would pass INT32_MAX within about 1500
                                    // rounds, long before the growing toll of the environment
                                    // outweighs the regeneration.
                                    a.life = d.life = 2000000000;
                                    a.regeneration = d.regeneration = 2000;
                                    a.speed = d.speed = 50;
                                    a.spike = 1000;
                                },
                                true}));

// A trial sets each life to ten times the vitality rather than back to what it was: 3 becomes 10
// at the starting vitality, and 7 becomes 40 at vitality 4.
TEST_F(BattleTest, TrialRestoresBothLivesAndCountsNothing) {
    game.organisms[0].life = 3;
    game.organisms[1].vitality = 4;
    game.organisms[1].life = 7;
    Battle(game, 0, 1, false);
    EXPECT_EQ(game.organisms[0].life, 10);
    EXPECT_EQ(game.organisms[1].life, 40);
    EXPECT_EQ(game.organisms[0].battlesWon + game.organisms[1].battlesWon, 0);
    EXPECT_EQ(game.organisms[1].size, 1);
    EXPECT_EQ(game.organisms[1].alive, 1);
}

// The debt is the one lasting change of a trial checked here: -20 becomes 0 although the fight is
// not real.
TEST_F(BattleTest, LostTrialClearsTheAttackersDebt) {
    game.organisms[1].tail = 1;
    game.organisms[0].aminoAcids = -20;
    EXPECT_EQ(Battle(game, 0, 1, false), 1);
    EXPECT_EQ(game.organisms[0].aminoAcids, 0);
    EXPECT_TRUE(screen.log.empty());
}

TEST_F(BattleTest, RealVictoryOfTheDefenderKeepsItsLife) {
    game.organisms[1].tail = 1;
    // Below the full 10 on purpose: a real victory must leave the 7, where a trial would have
    // filled it up. The attacker has no weapon, so the fight itself takes nothing from it either.
    game.organisms[1].life = 7;
    game.organisms[0].aminoAcids = -20;
    EXPECT_EQ(Battle(game, 0, 1, true), 1);
    EXPECT_EQ(game.organisms[1].life, 7);
    EXPECT_EQ(game.organisms[1].battlesWon, 1);
    EXPECT_EQ(game.organisms[0].aminoAcids, 0) << "a negative treasury of the loser is cleared";
    EXPECT_EQ(game.organisms[0].life, 10);
    EXPECT_TRUE(screen.log.empty()) << "opponents' battles show nothing";
}

TEST_F(BattleTest, OpponentsRealVictoryDrawsAProtectionForTheLoser) {
    game.organisms[1].size = 3;
    // The first draw, out of 3, gives 1 and so grants a protection; the second, out of 5, gives 3,
    // which picks the tail's.
    Script({1, 3});
    EXPECT_EQ(Battle(game, 0, 1, true), 0);
    EXPECT_EQ(drawBounds, (std::vector<int>{3, 5}));
    EXPECT_EQ(game.organisms[1].tailProtection, 1);
    EXPECT_EQ(game.organisms[1].size, 2);
    EXPECT_EQ(game.organisms[0].battlesWon, 1);
    EXPECT_EQ(screen.log, std::vector<std::string>{"hint Враг0 напал на  Враг1 и ПОБЕДИЛ!"});
}

TEST_F(BattleTest, PlayerWinsDrawsInOrderAndRewardsTheBeatenOpponent) {
    game.organisms[PLAYER].spike = 1;
    game.organisms[2].size = 4;
    // A first draw of 0 grants no protection, so the next number goes straight to the draw out of
    // 19, where 18 raises the vitality and with it the life, to 20.
    Script({0, 18});
    EXPECT_EQ(Battle(game, PLAYER, 2, true), PLAYER);
    EXPECT_EQ(drawBounds, (std::vector<int>{3, 19})) << "Random(5) only after a 1";
    EXPECT_EQ(game.organisms[2].vitality, 2);
    EXPECT_EQ(game.organisms[2].life, 20);
    EXPECT_EQ(game.organisms[2].aminoAcids, 400);
    EXPECT_EQ(game.organisms[2].size, 3);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"hint Валеонис напал на  Враг2 и ПОБЕДИЛ!",
                                                    "cue Attak.wav"}));
}

struct RewardCase {
    // The second scripted number, taken by the draw out of 19 that chooses the reward.
    int draw;
    // The field that the draw must raise from 0 to 1.
    std::int32_t Organism::*field;
};

class PlayerReward : public BattleTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(PlayerReward, BeatenOpponentGainsOneLevel) {
    game.organisms[PLAYER].spike = 1;
    game.organisms[2].size = 4;
    // The leading 2 skips the protection, like the 0 in the test above; only a 1 would use up
    // another number before the reward.
    Script({2, GetParam().draw});
    Battle(game, PLAYER, 2, true);
    EXPECT_EQ(game.organisms[2].*GetParam().field, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, PlayerReward,
    ::testing::Values(RewardCase{5, &Organism::spike}, RewardCase{6, &Organism::blades},
                      RewardCase{7, &Organism::claws}, RewardCase{8, &Organism::tail},
                      RewardCase{9, &Organism::spores}, RewardCase{13, &Organism::tentacleCount}));

TEST_F(BattleTest, PlayerLosesAnAttack) {
    game.organisms[3].tail = 1;
    // Every slot is taken, so the tentacle that a winning defender would get has nowhere to go,
    // and the count must not run past the slots.
    for (int s = 0; s < TENTACLE_SLOTS; ++s)
        game.organisms[3].tentacles[s].active = 1;
    game.organisms[3].tentacleCount = TENTACLE_SLOTS;
    EXPECT_EQ(Battle(game, PLAYER, 3, true), 3);
    EXPECT_EQ(screen.log,
              (std::vector<std::string>{"cue Smeh_2.wav", "message Битва проиграна! :-("}));
    EXPECT_EQ(game.organisms[3].aminoAcids, 5000) << "the gold comes even with no free slot";
    EXPECT_EQ(game.organisms[3].tentacleCount, TENTACLE_SLOTS);
    EXPECT_TRUE(drawBounds.empty());
}

TEST_F(BattleTest, RepeatedLostAttacksSaturateTheDefendersTreasury) {
    game.organisms[3].tail = 1;
    // Room for only 100 more: the gold must stop at INT32_MAX instead of wrapping to a negative
    // treasury.
    game.organisms[3].aminoAcids = INT32_MAX - 100;
    for (int s = 0; s < TENTACLE_SLOTS; ++s)
        game.organisms[3].tentacles[s].active = 1;
    game.organisms[3].tentacleCount = TENTACLE_SLOTS;
    Battle(game, PLAYER, 3, true);
    EXPECT_EQ(game.organisms[3].aminoAcids, INT32_MAX);
}

// With slot 0 taken, the won tentacle goes to slot 1 and starts with no progress.
TEST_F(BattleTest, PlayerLosingAnAttackGivesTheDefenderATentacle) {
    game.organisms[3].tail = 1;
    game.organisms[3].tentacles[0].active = 1;
    game.organisms[3].tentacleCount = 1;
    Battle(game, PLAYER, 3, true);
    EXPECT_EQ(game.organisms[3].tentacleCount, 2);
    EXPECT_EQ(game.organisms[3].tentacles[1].active, 1);
    EXPECT_EQ(game.organisms[3].tentacles[1].progress, 0);
}

// The player starts with one cell, so losing it ends the game. The whole log is compared because
// its order matters: the menu comes after both messages.
TEST_F(BattleTest, PlayerLosesItsLastCell) {
    game.organisms[1].spike = 1;
    Script({0});
    EXPECT_EQ(Battle(game, 1, PLAYER, true), 1);
    EXPECT_EQ(game.organisms[PLAYER].alive, 0);
    EXPECT_EQ(game.organisms[PLAYER].size, 0);
    EXPECT_EQ(screen.log, (std::vector<std::string>{
                              "hint Враг1 напал на  Валеонис и ПОБЕДИЛ!",
                              "message На нас напал Враг1 и победил! :-(",
                              "cue Smeh_1.wav",
                              "message Ну, все, БЛИН! Замочили меня! :-(",
                              "menu",
                          }));
}

TEST_F(BattleTest, PlayerLosesACellButNotTheGame) {
    game.organisms[1].spike = 1;
    game.organisms[PLAYER].size = 2;
    Script({0});
    Battle(game, 1, PLAYER, true);
    EXPECT_EQ(game.organisms[PLAYER].alive, 1);
    // Being the last entry, this message shows that neither the laugh, the final message nor the
    // menu followed it.
    EXPECT_EQ(screen.log.back(), "message На нас напал Враг1 и победил! :-(");
}

TEST_F(BattleTest, AddTentacleTakesTheLowestFreeSlot) {
    game.organisms[0].tentacles[0].active = 1;
    game.organisms[0].tentacles[2].active = 1;
    // Progress left in a free slot; the new tentacle must start from 0, not go on from 9.
    game.organisms[0].tentacles[1].progress = 9;
    game.organisms[0].tentacleCount = 2;
    AddTentacle(game, 0);
    EXPECT_EQ(game.organisms[0].tentacles[1].active, 1);
    EXPECT_EQ(game.organisms[0].tentacles[1].progress, 0);
    EXPECT_EQ(game.organisms[0].tentacleCount, 3);
}

} // namespace
} // namespace trivens::testing

namespace trivens::testing {
namespace {

// The fight blow by blow, exactly as the rules tell it, to hold the quick decision to.
bool AttackerWinsBlowByBlow(const Organism& a, const Organism& d) {
    // Wider than the records' fields, so that sums of damage and regeneration have room.
    long long lifeA = a.life, lifeD = d.life;
    auto damage = [](const Organism& x, const Organism& y) {
        long long sum = 0;
        // Each protection works against its own weapon only, and any excess is dropped before the
        // sum.
        sum += std::max(0, x.spike - y.spikeProtection);
        sum += std::max(0, x.blades - y.bladesProtection);
        sum += std::max(0, x.claws - y.clawsProtection);
        sum += std::max(0, x.tail - y.tailProtection);
        sum += std::max(0, x.spores - y.sporesProtection);
        return sum;
    };
    const long long dmgA = damage(a, d), dmgD = damage(d, a);
    for (long long round = 1;; ++round) {
        // One blow plus one for each point of speed; a negative speed still gives one blow. Every
        // blow is stepped through, so this model suits small speeds only.
        for (int b = 0; b <= std::max(a.speed, 0); ++b) {
            lifeD -= dmgA;
            // Checked even when the damage is 0, so a defender already brought below 1 by the
            // environment falls here, before it can strike an attacker in the same state.
            if (lifeD < 1)
                return true;
            // Only a survivor regenerates, and no upper limit holds its life.
            lifeD += d.regeneration;
        }
        for (int b = 0; b <= std::max(d.speed, 0); ++b) {
            lifeA -= dmgD;
            if (lifeA < 1)
                return false;
            lifeA += a.regeneration;
        }
        // The toll is 22 in round 22, 24 in round 23 and grows by 2 a round, while regeneration
        // per round stays the same, so every fight ends. Nobody falls here: the next blow settles
        // it, which favours the attacker.
        if (round >= 22) {
            lifeA -= 2 * round - 22;
            lifeD -= 2 * round - 22;
        }
    }
}

TEST_F(BattleTest, QuickDecisionAgreesWithTheFightBlowByBlow) {
    // A fixed seed repeats the same sequence of numbers on every run, so a failing fight can be
    // found again.
    std::mt19937 gen(20261222);
    auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    for (int i = 0; i < 20000; ++i) {
        Organism sides[2];
        for (Organism& g : sides) {
            g = StartingOrganism("x");
            // Lives below 1 are included, as they test who is checked first.
            g.life = pick(-5, 120);
            g.regeneration = pick(-3, 12);
            g.speed = pick(-2, 4);
            // Each field is non-zero in only 3 of 14 cases, so many sides cannot hurt each other
            // and the environment decides.
            for (auto field : {&Organism::spike, &Organism::blades, &Organism::claws,
                               &Organism::tail, &Organism::spores, &Organism::spikeProtection,
                               &Organism::bladesProtection, &Organism::clawsProtection,
                               &Organism::tailProtection, &Organism::sporesProtection})
                g.*field = pick(0, 3) == 0 ? pick(0, 6) : 0;
        }
        // Both records are replaced on every pass, because a trial changes lives; the model reads
        // the untouched copies in sides.
        game.organisms[0] = sides[0];
        game.organisms[1] = sides[1];
        const bool expected = AttackerWinsBlowByBlow(sides[0], sides[1]);
        ASSERT_EQ(Battle(game, 0, 1, false) == 0, expected)
            << "life " << sides[0].life << "/" << sides[1].life << " regeneration "
            << sides[0].regeneration << "/" << sides[1].regeneration << " speed " << sides[0].speed
            << "/" << sides[1].speed;
    }
}

TEST_F(BattleTest, ExtremeValuesAreDecidedAtOnce) {
    // Equal and unarmed, both regain about 4.6e18 a round, so stepping through the blows would
    // never finish; the attacker wins by striking first.
    game.organisms[0].life = game.organisms[1].life = INT32_MAX;
    game.organisms[0].regeneration = game.organisms[1].regeneration = INT32_MAX;
    game.organisms[0].speed = game.organisms[1].speed = INT32_MAX;
    EXPECT_EQ(Battle(game, 0, 1, false), 0);
    // The spike less the protection is 4294967295, beyond 32 bits. The attacker has no weapon to
    // win with in the first round, and the defender's first blow then fells it.
    game.organisms[1].spike = INT32_MAX;
    game.organisms[0].spikeProtection = INT32_MIN;
    game.organisms[0].regeneration = INT32_MIN;
    EXPECT_EQ(Battle(game, 0, 1, false), 1);
}

} // namespace
} // namespace trivens::testing
