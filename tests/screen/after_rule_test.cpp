// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands that wait for the rule in progress: the menu and the kept game of the window.
#include <QTest>

#include <string>
#include <vector>

#include "screen/after_rule.h"

using namespace trivens;

class AfterRuleTest : public QObject {
    Q_OBJECT

    AfterRule after;
    std::vector<std::string> log;

    AfterRule::Command note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

private slots:
    void init() {
        after = AfterRule();
        log.clear();
    }

    void outsideARuleACommandRunsAtOnce() {
        after.whenFree("keep", note("keep"));
        QCOMPARE(log, std::vector<std::string>{"keep"});
        QVERIFY(!after.ruleRunning());
    }

    // Asked inside nested rules, each command runs once, after the outermost one, in the
    // order first asked.
    void commandsWaitForTheOutermostRule() {
        after.run([&] {
            QVERIFY(after.ruleRunning());
            after.whenFree("menu", note("menu"));
            after.run([&] {
                after.whenFree("keep", note("keep"));
                after.whenFree("menu", note("menu again"));
            });
            QVERIFY(after.waiting("menu") && after.waiting("keep"));
            log.push_back("rule done");
        });
        QCOMPARE(log, (std::vector<std::string>{"rule done", "menu", "keep"}));
        QVERIFY(!after.waiting("menu") && !after.waiting("keep"));
    }

    // The menu keeps the game on its way: the keep that waited has then been done and
    // does not run a second time.
    void aCommandRunNowNoLongerWaits() {
        after.run([&] {
            after.whenFree("menu", [&] { after.whenFree("keep", note("keep by the menu")); });
            after.whenFree("keep", note("keep"));
        });
        QCOMPARE(log, std::vector<std::string>{"keep by the menu"});
    }

    // A waiting command may run a rule of its own; what that rule asks for follows it.
    void aWaitingCommandMayRunARule() {
        after.run([&] {
            after.whenFree("menu", [&] {
                after.run([&] { after.whenFree("keep", note("keep")); });
                log.push_back("menu");
            });
        });
        QCOMPARE(log, (std::vector<std::string>{"keep", "menu"}));
    }
};

QTEST_MAIN(AfterRuleTest)
#include "after_rule_test.moc"
