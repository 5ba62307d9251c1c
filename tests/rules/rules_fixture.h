// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh game for every test, a screen that records what the rules asked of it, and a
// scripted random source that fails the test when the draws run out.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "rules/game.h"

namespace trivens::testing {

// One request in the order the rules made it: "cue Attak.wav", "message ...", ...
struct RecordingScreen {
    std::vector<std::string> log;

    void Install(ScreenRequests& s) {
        s.PlaySound = [this](Cue c, Playback p) {
            log.push_back(std::string(p == Playback::Sync ? "sync cue " : "cue ") + CueFileName(c));
        };
        s.ShowMessage = [this](const std::string& t) { log.push_back("message " + t); };
        s.ShowHint = [this](const std::string& t) { log.push_back("hint " + t); };
        s.ShowStats = [this](int k) { log.push_back("stats " + std::to_string(k)); };
        s.PaintAffordable = [this] { log.push_back("affordable"); };
        s.GameOver = [this] { log.push_back("menu"); };
        s.SetMutationMode = [this](bool on) { log.push_back(on ? "mutation on" : "mutation off"); };
        s.SetTurnCaption = [this](const std::string& t) { log.push_back("caption " + t); };
    }
};

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.Install(game.screen);
        game.random.Script([this](int n) { return NextDraw(n); });
    }
    void TearDown() override {
        EXPECT_TRUE(draws.empty()) << draws.size() << " scripted draws left unused";
    }

    // The results that the next calls of Random(n) return, in order.
    void Script(std::initializer_list<int> values) { draws.insert(draws.end(), values); }

    // Draw bounds seen so far, to check the order of the draws.
    std::vector<int> drawBounds;
    RecordingScreen screen;
    Game game;

private:
    int NextDraw(int n) {
        drawBounds.push_back(n);
        if (draws.empty()) {
            ADD_FAILURE() << "unscripted draw of Random(" << n << ")";
            return 0;
        }
        const int v = draws.front();
        draws.pop_front();
        EXPECT_LT(v, n) << "scripted draw out of range for Random(" << n << ")";
        return v;
    }
    std::deque<int> draws;
};

// A record with the starting values and a name.
inline Organism StartingOrganism(const std::string& name) {
    Organism g;
    InitOrganism(g);
    g.name = name;
    return g;
}

// The five starting records: the player "Валеонис" and the opponents "Враг0" to "Враг3".
class FiveOrganismsTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        for (int k = 0; k < ORGANISM_COUNT; ++k)
            game.organisms[k] =
                StartingOrganism(k == PLAYER ? "Валеонис" : "Враг" + std::to_string(k));
    }
};

} // namespace trivens::testing
