// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of a cell before and after a press, and of the captions in
// mutation mode, on a small board set up by hand.
#include <QTest>

#include "rules/bounds.h"
#include "rules/game.h"
#include "screen/spoken_texts.h"

using namespace trivens;

class SpokenTextsTest : public QObject {
    Q_OBJECT

    // The player holds (5, 5); (6, 5) is free, (5, 6) the first opponent's, (9, 9) free and
    // out of reach; (4, 5) is hidden. Everything else is hidden and free.
    static Game Board() {
        Game game;
        for (auto& column : game.board)
            for (Cell& c : column) {
                c.owner = FREE;
                c.visible = 0;
            }
        const auto set = [&](int x, int y, int owner, bool visible) {
            game.board[x][y].owner = owner;
            game.board[x][y].visible = visible;
        };
        set(5, 5, PLAYER, true);
        set(6, 5, FREE, true);
        set(5, 6, 0, true);
        set(9, 9, FREE, true);
        game.organisms[0].name = "Хищник";
        Organism& player = game.organisms[PLAYER];
        player.size = 1;
        player.aggression = 2;
        return game;
    }

private slots:
    void aPressIsToldBeforeItIsTried_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("change"); // what differs from the board above
        QTest::addColumn<QString>("description");
        QTest::newRow("own") << 5 << 5 << ""
                             << "";
        QTest::newRow("hidden") << 4 << 5 << ""
                                << "";
        QTest::newRow("free") << 6 << 5 << ""
                              << "Enter заражает клетку";
        QTest::newRow("enemy") << 5 << 6 << ""
                               << "Enter начинает бой с Хищник";
        QTest::newRow("out of reach") << 9 << 9 << ""
                                      << "не дотянуться: рядом нет своей клетки";
        QTest::newRow("no aggression") << 6 << 5 << "agsize"
                                       << "агрессии не хватает на новую клетку, нужна мутация";
        QTest::newRow("captured") << 6 << 5 << "captured"
                                  << "за этот ход одна клетка уже заражена";
        QTest::newRow("mutating") << 6 << 5 << "mutating"
                                  << "в режиме мутации клетки не заражаются";
        // The press is refused, with its cue and hint, even where nothing is seen.
        QTest::newRow("hidden, mutating") << 4 << 5 << "mutating"
                                          << "в режиме мутации клетки не заражаются";
        QTest::newRow("own, captured") << 5 << 5 << "captured"
                                       << "за этот ход одна клетка уже заражена";
    }
    void aPressIsToldBeforeItIsTried() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, change);
        QFETCH(QString, description);
        Game game = Board();
        if (change == "agsize")
            game.organisms[PLAYER].aggression = 1;
        if (change == "captured")
            game.organisms[PLAYER].captured = 1;
        if (change == "mutating")
            game.mutationMode = true;
        QCOMPARE(PressDescription(game, {x, y}), description);
    }

    void aPressSaysWhatItDid() {
        Game game = Board();
        const PressOutcome capture = OutcomeOfPress(game, {6, 5});
        game.board[6][5].owner = PLAYER;
        QCOMPARE(PressResult(game, {6, 5}, FREE, capture), "Заражена: клетка 7, 6: своя");
        QCOMPARE(PressResult(game, {5, 6}, 0, OutcomeOfPress(game, {5, 6})),
                 "Бой проигран: клетка 6, 7: враг Хищник");
        // A refusal is told by the rules' hint; a press on the player's own or a hidden cell
        // does nothing and says nothing.
        QCOMPARE(PressResult(game, {9, 9}, FREE, OutcomeOfPress(game, {9, 9})), "");
        QCOMPARE(PressResult(game, {5, 5}, PLAYER, PressOutcome::Nothing), "");
    }

    void aCaptionTellsItsLevelPriceAndWhetherItIsAffordable() {
        Game game = Board();
        Organism& player = game.organisms[PLAYER];
        player.aminoAcids = 20;
        const int aggression = int(Trait::Aggression);
        QCOMPARE(MutationCaptionText(game, aggression),
                 "Уровень агрессии, уровень 2, цена 5 аминокислот, есть 20: хватает");
        QCOMPARE(MutationCaptionText(game, int(Trait::Spike)),
                 "Уровень шипа, уровень 0, цена 30 аминокислот, есть 20: не хватает");
        player.tentacleLevel = 10;
        QCOMPARE(MutationCaptionText(game, int(Trait::TentacleLevel)),
                 "Уровень щупалец, уровень 10, выше не поднять");
        // The game's numbers stop at their bound, where a purchase is refused.
        player.aggression = LEVEL_MAX;
        QCOMPARE(MutationCaptionText(game, aggression),
                 "Уровень агрессии, уровень 1000000000, выше не поднять");

        // After the purchase: the new level, or why nothing was bought.
        player.aggression = 3;
        player.aminoAcids = 15;
        QCOMPARE(PurchaseResult(game, aggression, 2, 20),
                 "Куплено: Уровень агрессии, уровень 3, осталось 15 аминокислот");
        QCOMPARE(PurchaseResult(game, int(Trait::Spike), 0, 15),
                 "Не куплено: Уровень шипа стоит 30 аминокислот, есть 15");
        QCOMPARE(PurchaseResult(game, int(Trait::TentacleLevel), 10, 15),
                 "Не куплено: Уровень щупалец выше не поднять");
        // Still in mutation mode: the second purchase of a turn, whose hint is spoken.
        game.mutationMode = true;
        QCOMPARE(PurchaseResult(game, int(Trait::Spike), 0, 15), "");
    }
};

QTEST_MAIN(SpokenTextsTest)
#include "spoken_texts_test.moc"
