// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window driven as a player would: activation, keys, help, hints, the status
// panel, mutation mode and a capture on the board.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "rules/game_state.h"
#include "rules/mutations.h"
#include "rules/random.h"
#include "rules/screen_requests.h"
#include "screen/UGame.h"
#include "screen/trait_captions.h"
#include "tests/screen/game_look.h"
#include "tests/temporary_home.h"
#include "tests/window_control.h"

using namespace trivens;

class GameWindowTest : public QObject {
    Q_OBJECT

    const testing::TemporaryHome home;
    SpriteSheets sheets;
    std::unique_ptr<TFGame> w;

    Game& game() { return w->game(); }
    BoardCursor& cursor() { return w->Pictures().Cursor; }
    QStringList cues;

    template <class T> T* control(const char* name) { return testing::Control<T>(*w, name); }
    QWidget* widget(const char* name) { return control<QWidget>(name); }
    QLabel* label(const char* name) { return control<QLabel>(name); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QAction* action(const char* name) { return control<QAction>(name); }

    // Shown and active, so the first activation has set up a game.
    void openWindow() {
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->gameReady());
    }

    // The start cell of the player, and a free neighbour inside the board made visible.
    QPoint freeNeighbourOfStart() {
        const int dx = cursor().cell.x < BOARD_SIZE - 1 ? 1 : -1;
        game().board[cursor().cell.x + dx][cursor().cell.y].visible = 1;
        return QPoint(cursor().cell.x + dx, cursor().cell.y);
    }

private slots:
    void initTestCase() { QVERIFY(testing::LoadGameLook(sheets)); }

    void init() {
        w = std::make_unique<TFGame>(sheets);
        game().random.Seed(7);
        w->setPlayerNameSource([] { return QStringLiteral("Тестус"); });
        cues.clear();
        game().screen.PlaySound = [this](Cue cue, Playback) { cues << CueFileName(cue); };
    }

    void cleanup() { w.reset(); }

    void activationSetsUpAGameOnceAndRestartsOnlyTheTimer() {
        widget("PHelp")->show();
        w->panel().setMutationMode(true);
        w->FormActivate();
        QVERIFY(w->gameReady());
        QCOMPARE(button("HOD")->text(), QStringLiteral("Ход 1"));
        QVERIFY(button("HOD")->isEnabled());
        QVERIFY(!w->panel().mutationMode());
        QCOMPARE(button("BMut")->text(), QStringLiteral("Мутация +"));
        QVERIFY(widget("PHelp")->isHidden());
        QCOMPARE(label("Label2")->text(), QStringLiteral("Тестус"));
        QCOMPARE(label("Llive")->text(), QStringLiteral("10/10 ед."));
        QCOMPARE(game().quickBattle, 1);
        QVERIFY(w->Tim_Game().isActive());

        game().organisms[PLAYER].amin = 77;
        game().turn = 5;
        widget("PHelp")->show();
        w->Tim_Game().stop();
        w->FormActivate();
        QCOMPARE(game().organisms[PLAYER].amin, 77);
        QCOMPARE(game().turn, 5);
        QVERIFY(!widget("PHelp")->isHidden());
        QVERIFY(w->Tim_Game().isActive());
        QCOMPARE(w->Tim_Game().interval(), 40);
    }

    void theWindowMatchesItsDesign() {
        openWindow();
        QCOMPARE(widget("ClientArea")->size(), QSize(792, 502));
        QCOMPARE(widget("GameBox")->size(), QSize(432, 432));
        QCOMPARE(widget("GameBox")->mapTo(widget("ClientArea"), QPoint(0, 0)), QPoint(10, 10));
        QCOMPARE(w->windowTitle(), QStringLiteral("Игра - ТРИВЕНЫ (версия 1.0)"));
        QVERIFY(!control<QMenu>("N13")->menuAction()->isVisible());
        QVERIFY(action("MenuGo")->isChecked());
        for (const char* item : {"MOpen", "MSave", "N4", "N10", "N12"})
            QVERIFY2(!action(item)->icon().isNull(), item);
        QCOMPARE(button("HOD")->font().pixelSize(), 13);
        QVERIFY(button("HOD")->font().bold());
        QCOMPARE(QApplication::focusWidget(), widget("GameBox"));
        QCOMPARE(widget("GameBox")->cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(widget("GameBox")->cursor().shape(), Qt::BitmapCursor);
    }

    // The five sections of the story and the rules, then one on the keys.
    void helpTextHasItsFiveSectionsThenTheKeys() {
        const QStringList all = control<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
        const qsizetype keys = all.indexOf(QStringLiteral("******* КЛАВИШИ"));
        QVERIFY(keys > 0);
        const QStringList lines = all.first(keys - 1);
        QCOMPARE(lines.size(), 89);
        QCOMPARE(lines.filter(QRegularExpression("^\\*{7} ")).size(), 5);
        QCOMPARE(lines.count(QString(38, '_')), 4);
        QCOMPARE(lines.first(), QStringLiteral("******* НЕМНОГО ИСТОРИИ."));
        QVERIFY(lines.contains(QStringLiteral("******* ОБЩАЯ ИНФОРМАЦИЯ")));
        QCOMPARE(all[keys - 1], QString(38, '_'));
        for (const char* key : {"Стрелки", "Enter", "Home", "J ", "Ctrl+S", "Ctrl+O", "Alt"})
            QVERIFY2(all.mid(keys).join('\n').contains(QString::fromUtf8(key)), key);
    }

    void keysRunTheirCommandsWithOrWithoutShift_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        for (bool shift : {false, true}) {
            const char* s = shift ? "shift " : "";
            QTest::addRow("%sH", s) << int(Qt::Key_H) << shift;
            QTest::addRow("%sM", s) << int(Qt::Key_M) << shift;
            QTest::addRow("%sDelete", s) << int(Qt::Key_Delete) << shift;
            QTest::addRow("%sEsc", s) << int(Qt::Key_Escape) << shift;
            QTest::addRow("%sF1", s) << int(Qt::Key_F1) << shift;
        }
    }
    void keysRunTheirCommandsWithOrWithoutShift() {
        QFETCH(int, key);
        QFETCH(bool, shift);
        openWindow();
        QSignalSpy exits(w.get(), &TFGame::exitRequested);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(game().turn, key == Qt::Key_H ? 1 : 0);
        QCOMPARE(w->panel().mutationMode(), key == Qt::Key_M);
        QCOMPARE(w->isVisible(), key != Qt::Key_Delete);
        QCOMPARE(w->Tim_Game().isActive(), key != Qt::Key_Delete);
        QCOMPARE(exits.count(), key == Qt::Key_Escape ? 1 : 0);
        QCOMPARE(widget("PHelp")->isHidden(), key != Qt::Key_F1);
    }

    void keysWorkOnEveryButtonAndTheWindow() {
        openWindow();
        widget("PHelp")->show();
        for (QWidget* target :
             {widget("BMut"), widget("BEndHelp"), static_cast<QWidget*>(w.get())}) {
            const int before = game().turn;
            QTest::keyClick(target, Qt::Key_H);
            QCOMPARE(game().turn, before + 1);
        }
    }

    void turnKeyWaitsWhileMutating() {
        openWindow();
        QTest::keyClick(button("HOD"), Qt::Key_M);
        QVERIFY(!button("HOD")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
        action("N8")->trigger();
        QCOMPARE(game().turn, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
        QVERIFY(!w->panel().mutationMode());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
        QCOMPARE(game().turn, 1);
        QCOMPARE(button("HOD")->text(), QStringLiteral("Ход 2"));
        QCOMPARE(cues, (QStringList{"ClickMut.wav", "ClickMut.wav", "ClickHod.wav"}));
    }

    void theHelpTextKeepsEveryKeyButF1() {
        openWindow();
        w->help().N10Click();
        QTest::mouseClick(control<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("Memo1"));
        QSignalSpy exits(w.get(), &TFGame::exitRequested);
        for (Qt::Key key : {Qt::Key_H, Qt::Key_M, Qt::Key_Delete, Qt::Key_Escape})
            QTest::keyClick(control<QPlainTextEdit>("Memo1"), key);
        QCOMPARE(game().turn, 0);
        QVERIFY(!w->panel().mutationMode());
        QVERIFY(w->isVisible());
        QCOMPARE(exits.count(), 0);
        QVERIFY(!widget("PHelp")->isHidden());
        // F1 closes the help, and the board has the keys again.
        QTest::keyClick(control<QPlainTextEdit>("Memo1"), Qt::Key_F1);
        QVERIFY(widget("PHelp")->isHidden());
        QCOMPARE(QApplication::focusWidget(), widget("GameBox"));
        w->help().N10Click();
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("Memo1"));
        button("BEndHelp")->setFocus();
        QTest::keyClick(button("BEndHelp"), Qt::Key_F1);
        QVERIFY(widget("PHelp")->isHidden());
    }

    void helpPanelToggles() {
        openWindow();
        QTest::keyClick(button("HOD"), Qt::Key_F1);
        QVERIFY(!widget("PHelp")->isHidden());
        QTest::keyClick(button("HOD"), Qt::Key_F1);
        QVERIFY(widget("PHelp")->isHidden());
        action("N10")->trigger();
        QVERIFY(!widget("PHelp")->isHidden());
        QTest::mouseClick(button("BEndHelp"), Qt::LeftButton);
        QVERIFY(widget("PHelp")->isHidden());
        action("N10")->trigger();
        action("N10")->trigger();
        QVERIFY(widget("PHelp")->isHidden());
    }

    // A new text pushes the old one down and restarts both countdowns; the same text
    // again changes nothing; each countdown clears its own line once.
    void hintLinesAndTheirCountdowns() {
        QCOMPARE(w->panel().T1().interval(), 4500);
        QCOMPARE(w->panel().T2().interval(), 3000);
        QVERIFY(!w->panel().T1().isActive() && !w->panel().T2().isActive());
        w->panel().ShowHint("раз");
        QCOMPARE(label("H1")->text(), QStringLiteral("раз"));
        QCOMPARE(label("H2")->text(), QString());
        QVERIFY(w->panel().T1().isActive() && w->panel().T2().isActive());
        const int startedWith = w->panel().T1().remainingTime();
        QTest::qWait(60);
        w->panel().ShowHint("раз");
        const int keptOn = w->panel().T1().remainingTime();
        QVERIFY2(keptOn <= startedWith - 40, qPrintable(QString::number(keptOn)));
        w->panel().ShowHint("два");
        QCOMPARE(label("H1")->text(), QStringLiteral("два"));
        QCOMPARE(label("H2")->text(), QStringLiteral("раз"));
        QVERIFY(w->panel().T1().remainingTime() > keptOn + 40);
        w->panel().ShowHint("три");
        QCOMPARE(label("H2")->text(), QStringLiteral("два"));
        w->panel().T2Timer();
        QCOMPARE(label("H2")->text(), QString());
        QVERIFY(!w->panel().T2().isActive() && w->panel().T1().isActive());
        w->panel().T1Timer();
        QCOMPARE(label("H1")->text(), QString());
        QVERIFY(!w->panel().T1().isActive());
        w->panel().ShowHint("три");
        QCOMPARE(label("H1")->text(), QStringLiteral("три"));
        QCOMPARE(label("H2")->text(), QString());
    }

    void captionsAreBoldAtExactlyThePrice_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("amin");
        QTest::addColumn<int>("kolschup");
        QTest::addColumn<int>("urschup");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("hint");
        const QString price = QStringLiteral("Для мутации требуется %1 аминокислот");
        QTest::newRow("vitality at its price")
            << "Label3" << 140 << 1 << 1 << true << price.arg(140);
        QTest::newRow("vitality one short") << "Label3" << 139 << 1 << 1 << false << price.arg(140);
        QTest::newRow("aggression at 5") << "Label7" << 5 << 1 << 1 << true << price.arg(5);
        QTest::newRow("aggression at 4") << "Label7" << 4 << 1 << 1 << false << price.arg(5);
        QTest::newRow("19 tentacles") << "Label9" << 4000 << 19 << 1 << true << price.arg(4000);
        QTest::newRow("20 tentacles") << "Label9" << 900000 << 20 << 1 << false << QString();
        QTest::newRow("tentacle level 9") << "Label11" << 6000 << 1 << 9 << true << price.arg(6000);
        QTest::newRow("tentacle level 10") << "Label11" << 900000 << 1 << 10 << false
                                           << QStringLiteral("Мои щупальца совершенны! :-)");
        QTest::newRow("captured cells")
            << "Label6" << 900000 << 1 << 1 << false
            << QStringLiteral("Показывает количество захваченных клеток.");
        QTest::newRow("key legend keeps its own bold")
            << "Label26" << 900000 << 1 << 1 << true << QString();
    }
    void captionsAreBoldAtExactlyThePrice() {
        QFETCH(QString, caption);
        QFETCH(int, amin);
        QFETCH(int, kolschup);
        QFETCH(int, urschup);
        QFETCH(bool, bold);
        QFETCH(QString, hint);
        w->FormActivate();
        TGamer& p = game().organisms[PLAYER];
        p.amin = amin;
        p.kolschup = kolschup;
        p.urschup = urschup;
        w->panel().PaintAffordable();
        QLabel* l = label(caption.toLatin1());
        QCOMPARE(l->font().bold(), bold);
        w->panel().ShowHint("");
        QTest::mouseMove(l, QPoint(3, 3));
        w->panel().Label3MouseMove(caption);
        QCOMPARE(label("H1")->text(), hint);
    }

    // A click on a caption buys a level of its trait; the key legend's captions buy
    // nothing and end mutation mode all the same.
    void aCaptionBuysItsTraitAndTheKeyLegendNothing() {
        w->FormActivate();
        TGamer& p = game().organisms[PLAYER];
        p.amin = 900000;
        for (const char* key : {"Label20", "Label22", "Label24", "Label26", "Label27", "Label28"}) {
            w->BMutClick();
            QVERIFY(w->panel().mutationMode());
            w->panel().Label3Click(QString::fromLatin1(key));
            QVERIFY2(!w->panel().mutationMode(), key);
            QCOMPARE(p.amin, 900000);
        }
        w->BMutClick();
        w->panel().Label3Click(QStringLiteral("Label12"));
        QCOMPARE(p.schip, 1);
        QCOMPARE(p.amin, 900000 - 30);
    }

    void opponentsPanelHidesWhatSensorsCannotRead() {
        w->FormActivate();
        game().organisms[PLAYER].amin = 900000;
        game().organisms[2].live = 35;
        game().organisms[2].vital = 4;
        game().organisms[2].schip = 3;
        w->panel().ShowStats(2);
        QCOMPARE(label("Llive")->text(), QStringLiteral("35/40 ед."));
        QCOMPARE(label("Lschip")->text(), QStringLiteral("3"));
        for (const char* secret : {"Lagsize", "Lsensor", "LZschip", "LZlezvie", "LZkleschni",
                                   "LZhvost", "LZspory", "Lamin"})
            QCOMPARE(label(secret)->text(), QStringLiteral("???"));
        for (const TraitCaption& caption : TRAIT_CAPTIONS)
            QVERIFY2(!label(caption.label)->font().bold(), caption.label);
        QVERIFY(!label("Label3")->font().bold());
        w->panel().ShowStats(PLAYER);
        QCOMPARE(label("Lamin")->text(), QStringLiteral("900000 ед."));
        QVERIFY(label("Label3")->font().bold());
    }

    // Hovering an opponent shows it only where the sensors reach.
    void hoverOverTheBoard() {
        w->FormActivate();
        const QPoint n = freeNeighbourOfStart();
        w->boardPlay().GameBoxMouseMove(n.x() * 12 + 5, n.y() * 12 + 5);
        QCOMPARE(label("H1")->text(),
                 QStringLiteral("Эта клетка еще не моя... надо ее заразить! :-)"));
        QCOMPARE(cursor().frame.x, n.x() * 12);
        game().board[n.x()][n.y()].owner = 1;
        w->boardPlay().GameBoxMouseMove(n.x() * 12 + 1, n.y() * 12 + 1);
        QCOMPARE(label("H1")->text(),
                 QStringLiteral("Внимание!!! ВРАГ! ВРАГ! УНИЧТОЖИТЬ ВРАГА!!!"));
        QCOMPARE(label("Label2")->text(), QString::fromStdString(game().organisms[1].name));
        game().board[n.x()][n.y()].visible = 0;
        w->boardPlay().GameBoxMouseMove(n.x() * 12 + 2, n.y() * 12 + 2);
        QCOMPARE(label("H1")->text(),
                 QStringLiteral("Мои сенсоры не позволяют сканировать этот сектор!"));
        QCOMPARE(label("Label2")->text(), QStringLiteral("Тестус"));
        w->boardPlay().GameBoxMouseMove(cursor().cell.x * 12, cursor().cell.y * 12);
    }

    void positionsOffTheBoardAreClamped() {
        w->FormActivate();
        w->boardPlay().GameBoxMouseMove(-40, 900);
        QCOMPARE(QPoint(cursor().cell.x, cursor().cell.y), QPoint(0, 35));
        QCOMPARE(QPoint(cursor().frame.x, cursor().frame.y), QPoint(0, 420));
        w->boardPlay().GameBoxMouseMove(432, -1);
        QCOMPARE(QPoint(cursor().cell.x, cursor().cell.y), QPoint(35, 0));
        w->boardPlay().GameBoxMouseDown(5000, -5000);
        w->boardPlay().GameBoxMouseDown(-1, 432);
    }

    void mutationModeFreezesTheHover() {
        w->FormActivate();
        const QPoint n = freeNeighbourOfStart();
        w->BMutClick();
        QVERIFY(w->panel().mutationMode());
        QCOMPARE(button("BMut")->text(), QStringLiteral("Отмена"));
        const TAnim before = cursor().frame;
        const QString h1 = label("H1")->text();
        game().board[n.x()][n.y()].owner = 0;
        w->boardPlay().GameBoxMouseMove(n.x() * 12, n.y() * 12);
        QCOMPARE(QPoint(cursor().frame.x, cursor().frame.y), QPoint(before.x, before.y));
        QCOMPARE(label("H1")->text(), h1);
        QCOMPARE(label("Label2")->text(), QStringLiteral("Тестус"));
    }

    void aClickOnTheBoardCaptures() {
        openWindow();
        const QPoint n = freeNeighbourOfStart();
        game().organisms[PLAYER].agsize = 2;
        QTest::mousePress(widget("GameBox"), Qt::LeftButton, {},
                          QPoint(n.x() * 12 + 6, n.y() * 12 + 6));
        QCOMPARE(game().board[n.x()][n.y()].owner, PLAYER);
        QCOMPARE(game().organisms[PLAYER].size, 2);
        QCOMPARE(label("Lsize")->text(), QStringLiteral("2"));
        QCOMPARE(cues, QStringList{"Zahvat.wav"});
        QTest::mousePress(widget("GameBox"), Qt::RightButton, {},
                          QPoint(n.x() * 12 + 6, n.y() * 12 + 6));
        QCOMPARE(cues, (QStringList{"Zahvat.wav", "No.wav"}));
    }

    // With the sound off the hint line is all a player has: the reason comes over the
    // hover text, which stays on the second line.
    void aRefusedCaptureSaysWhy() {
        openWindow();
        w->HODClick();
        const QPoint n = freeNeighbourOfStart();
        game().board[n.x()][n.y()].owner = FREE;
        game().organisms[PLAYER].agsize = game().organisms[PLAYER].size;
        const QPoint at(n.x() * 12 + 6, n.y() * 12 + 6);
        QTest::mouseMove(widget("GameBox"), at);
        w->boardPlay().GameBoxMouseMove(at.x(), at.y());
        const QString hover = label("H1")->text();
        cues.clear();
        QTest::mousePress(widget("GameBox"), Qt::LeftButton, {}, at);
        QCOMPARE(cues, QStringList{"No.wav"});
        QCOMPARE(label("H1")->text(),
                 QStringLiteral("Агрессии не хватает: для новой клетки нужен уровень агрессии "
                                "выше %1!")
                     .arg(game().organisms[PLAYER].size));
        QCOMPARE(label("H2")->text(), hover);
        QVERIFY(label("H1")->fontMetrics().horizontalAdvance(label("H1")->text()) <=
                label("H1")->contentsRect().width());

        w->BMutClick();
        QTest::mousePress(widget("GameBox"), Qt::LeftButton, {}, at);
        QCOMPARE(label("H1")->text(), QStringLiteral("В режиме мутации клетки не захватываются!"));
    }

    void purchaseByClickingACaption() {
        openWindow();
        game().organisms[PLAYER].amin = 140;
        QTest::mouseClick(button("BMut"), Qt::LeftButton);
        QTest::mouseClick(label("Label3"), Qt::LeftButton);
        QCOMPARE(game().organisms[PLAYER].vital, 2);
        QCOMPARE(label("Llive")->text(), QStringLiteral("20/20 ед."));
        QVERIFY(!w->panel().mutationMode());
        QTest::mouseClick(button("BMut"), Qt::LeftButton);
        QTest::mouseClick(label("Label6"), Qt::LeftButton); // buys nothing, has no click
        QVERIFY(w->panel().mutationMode());
    }

    // The rules may ask for the menu in the middle of a command: it comes after it.
    void returnToTheMenuWaitsForTheHandler() {
        openWindow();
        bool runningInside = false;
        w->runRule([&] {
            game().screen.GameOver();
            runningInside = w->Tim_Game().isActive() && w->isVisible();
        });
        QVERIFY(runningInside);
        QVERIFY(!w->Tim_Game().isActive());
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    void exitMenuItemAsksToEndTheProgram() {
        QSignalSpy exits(w.get(), &TFGame::exitRequested);
        QSignalSpy about(w.get(), &TFGame::aboutRequested);
        action("N4")->trigger();
        action("N12")->trigger();
        QCOMPARE(exits.count(), 1);
        QCOMPARE(about.count(), 1);
    }
};

QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
