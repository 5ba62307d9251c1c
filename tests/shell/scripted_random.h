// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds the draws of a game or of the menu's background from a list for the length of
// one test; a draw beyond the list, or one out of range, fails the test.
#pragma once

#include <QTest>
#include <deque>
#include <vector>

#include "rules/random.h"

namespace trivens::testing {

class ScriptedRandom {
public:
    explicit ScriptedRandom(RandomDraws& scripted) : scripted(scripted) {
        scripted.Script([this](int n) {
            bounds.push_back(n);
            if (draws.empty() && fallback >= 0)
                return fallback < n ? fallback : 0;
            if (draws.empty()) {
                QTest::qFail(qPrintable(QString("unscripted draw of Random(%1)").arg(n)), __FILE__,
                             __LINE__);
                return 0;
            }
            const int v = draws.front();
            draws.pop_front();
            if (v < 0 || v >= n)
                QTest::qFail("scripted draw out of range", __FILE__, __LINE__);
            return v;
        });
    }
    ~ScriptedRandom() { scripted.Script({}); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Script(std::initializer_list<int> values) { draws.insert(draws.end(), values); }
    bool Exhausted() const { return draws.empty(); }
    // Once the script is used up, every draw answers this value.
    void Repeat(int value) { fallback = value; }

    // The bound of every draw so far, to check their order.
    std::vector<int> bounds;

private:
    RandomDraws& scripted;
    std::deque<int> draws;
    int fallback = -1;
};

} // namespace trivens::testing
