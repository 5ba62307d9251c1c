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
#include "screen/game_window.h"
#include "screen/trait_captions.h"
#include "tests/screen/game_look.h"
#include "tests/temporary_home.h"
#include "tests/window_control.h"

using namespace trivens;

// Checks the game window through its named controls, its keys and mouse, and direct calls to its
// parts. Before each test init builds a new window with a fixed seed, a fixed player name and a
// recorder for the sound cues, and cleanup destroys it, so no game state passes from one test to
// the next. Tests that depend on focus or real input call openWindow, which shows and activates
// the window; others call startShowing, which sets up the game without showing it. Game fields are
// often written directly to reach an exact case, and then the panel is repainted or hovered to
// bring the change to the labels.
class GameWindowTest : public QObject {
    Q_OBJECT

    const testing::TemporaryHome home;
    // Loaded once for the whole run and shared by the windows of all the tests, unlike w, which is
    // built anew for each.
    SpriteSheets sheets;
    std::unique_ptr<GameWindow> w;

    Game& game() { return w->game(); }
    BoardCursor& cursor() { return w->Pictures().Cursor; }
    // The file names of the cues in the order they were asked for. One test object serves all the
    // slots, so init has to empty the list.
    QStringList cues;

    // The lookup is made in *w at each call, so these helpers work only between init and cleanup.
    template <class T> T* control(const char* name) { return testing::Control<T>(*w, name); }
    QWidget* widget(const char* name) { return control<QWidget>(name); }
    QLabel* label(const char* name) { return control<QLabel>(name); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QAction* action(const char* name) { return control<QAction>(name); }

    // Shown and active, so the first activation has set up a game.
    void openWindow() {
        w->show();
        // The first activation sets up the game, so keys and clicks sent before it would find
        // none. The wait also makes the focus checks of the callers meaningful.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->gameReady());
    }

    // The start cell of the player, and a free neighbour inside the board made visible.
    QPoint freeNeighbourOfStart() {
        // From the last column the step goes left, otherwise right, which keeps the index on the
        // board. With 36 columns, column 35 gives 34 and column 0 gives 1.
        const int dx = cursor().cell.x < BOARD_SIZE - 1 ? 1 : -1;
        game().board[cursor().cell.x + dx][cursor().cell.y].visible = 1;
        return QPoint(cursor().cell.x + dx, cursor().cell.y);
    }

private slots:
    void initTestCase() { QVERIFY(testing::LoadGameLook(sheets)); }

    void init() {
        w = std::make_unique<GameWindow>(sheets);
        // Seeded before the window is activated, so that the start position drawn during the setup
        // is the same in each run.
        game().random.Seed(7);
        // A fixed answer to the question of the player's name. The tests find it again in the
        // organismName label.
        w->setPlayerNameSource([] { return QStringLiteral("Тестус"); });
        cues.clear();
        game().screen.PlaySound = [this](Cue cue, Playback) { cues << CueFileName(cue); };
    }

    // Qt Test calls this after a failed test as well, so a check that returns early does not leave
    // its window to the next test.
    void cleanup() { w.reset(); }

    void activationSetsUpAGameOnceAndRestartsOnlyTheTimer() {
        // The help and mutation mode are switched on before the first start, so the checks below
        // prove that the setup puts them back and do not merely find the defaults.
        widget("helpPanel")->show();
        w->panel().setMutationMode(true);
        w->startShowing();
        QVERIFY(w->gameReady());
        QCOMPARE(button("turnButton")->text(), QStringLiteral("Ход 1"));
        QVERIFY(button("turnButton")->isEnabled());
        QVERIFY(!w->panel().mutationMode());
        QCOMPARE(button("mutationButton")->text(), QStringLiteral("Мутация +"));
        QVERIFY(widget("helpPanel")->isHidden());
        QCOMPARE(label("organismName")->text(), QStringLiteral("Тестус"));
        QCOMPARE(label("lifeValue")->text(), QStringLiteral("10/10 ед."));
        QCOMPARE(game().quickBattle, 1);
        QVERIFY(w->frameTimer().isActive());

        // The second half gives the running game values a new game would not have, 77 amino acids
        // and turn 5, and stops the timer. Starting again must leave the values and the open help
        // alone and bring back only the timer.
        game().organisms[PLAYER].aminoAcids = 77;
        game().turn = 5;
        widget("helpPanel")->show();
        w->frameTimer().stop();
        w->startShowing();
        QCOMPARE(game().organisms[PLAYER].aminoAcids, 77);
        QCOMPARE(game().turn, 5);
        QVERIFY(!widget("helpPanel")->isHidden());
        QVERIFY(w->frameTimer().isActive());
        // An interval of 40 milliseconds gives 25 ticks a second.
        QCOMPARE(w->frameTimer().interval(), 40);
    }

    void theWindowMatchesItsDesign() {
        openWindow();
        QCOMPARE(widget("ClientArea")->size(), QSize(792, 502));
        // 36 cells of 12 pixels make 432 on each side. The mouse tests below count on this when
        // they turn cells into pixels.
        QCOMPARE(widget("boardView")->size(), QSize(432, 432));
        QCOMPARE(widget("boardView")->mapTo(widget("ClientArea"), QPoint(0, 0)), QPoint(10, 10));
        QCOMPARE(w->windowTitle(), QStringLiteral("Игра - ТРИВЕНЫ (версия 1.0)"));
        QVERIFY(!control<QMenu>("settingsMenu")->menuAction()->isVisible());
        QVERIFY(action("quickBattleAction")->isChecked());
        for (const char* item :
             {"openAction", "saveAction", "exitAction", "helpAction", "aboutAction"})
            QVERIFY2(!action(item)->icon().isNull(), item);
        // pixelSize() returns -1 for a font whose size was set in points, so this also requires
        // the size to be given in pixels, independent of the screen's resolution.
        QCOMPARE(button("turnButton")->font().pixelSize(), 13);
        QVERIFY(button("turnButton")->font().bold());
        QCOMPARE(QApplication::focusWidget(), widget("boardView"));
        // Qt reports BitmapCursor for a cursor made from a picture. The hot spot at (0, 0) means
        // that its top left corner is the point that hovers and clicks.
        QCOMPARE(widget("boardView")->cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(widget("boardView")->cursor().shape(), Qt::BitmapCursor);
    }

    // The five sections of the story and the rules, then one on the keys.
    void helpTextHasItsFiveSectionsThenTheKeys() {
        const QStringList all = control<QPlainTextEdit>("helpText")->toPlainText().split('\n');
        // indexOf returns -1 when the heading is missing. The check that follows must stop the
        // test then, as first(keys - 1) would be given a negative length.
        const qsizetype keys = all.indexOf(QStringLiteral("******* КЛАВИШИ"));
        QVERIFY(keys > 0);
        // The line just before the keys heading is a rule of underscores and is left out here.
        // Five sections therefore have four rules between them, and the fifth rule is checked by
        // itself at keys - 1.
        const QStringList lines = all.first(keys - 1);
        QCOMPARE(lines.size(), 89);
        QCOMPARE(lines.filter(QRegularExpression("^\\*{7} ")).size(), 5);
        QCOMPARE(lines.count(QString(38, '_')), 4);
        QCOMPARE(lines.first(), QStringLiteral("******* НЕМНОГО ИСТОРИИ."));
        QVERIFY(lines.contains(QStringLiteral("******* ОБЩАЯ ИНФОРМАЦИЯ")));
        QCOMPARE(all[keys - 1], QString(38, '_'));
        // The search covers only the text from the keys heading on, so a key named earlier in the
        // story does not count.
        for (const char* key : {"Стрелки", "Enter", "Home", "J ", "Ctrl+S", "Ctrl+O", "Alt"})
            QVERIFY2(all.mid(keys).join('\n').contains(QString::fromUtf8(key)), key);
    }

    void keysRunTheirCommandsWithOrWithoutShift_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        // Five keys with and without Shift make ten rows. Each row runs with a window of its own,
        // so a key that hides the window does not disturb the next row.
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
        QSignalSpy exits(w.get(), &GameWindow::exitRequested);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
        // Each line expects a change for one key and none for the others. For H the turn becomes 1
        // while the mode, the window, the timer, the exit signal and the help stay as they were;
        // Delete alone both hides the window and stops the timer.
        QCOMPARE(game().turn, key == Qt::Key_H ? 1 : 0);
        QCOMPARE(w->panel().mutationMode(), key == Qt::Key_M);
        QCOMPARE(w->isVisible(), key != Qt::Key_Delete);
        QCOMPARE(w->frameTimer().isActive(), key != Qt::Key_Delete);
        QCOMPARE(exits.count(), key == Qt::Key_Escape ? 1 : 0);
        QCOMPARE(widget("helpPanel")->isHidden(), key != Qt::Key_F1);
    }

    void keysWorkOnEveryButtonAndTheWindow() {
        openWindow();
        // The close button lies in the help panel, so the panel is opened before a key is sent to
        // that button.
        widget("helpPanel")->show();
        // The cast gives the list a single element type: widget() returns QWidget*, while w.get()
        // is a GameWindow*.
        for (QWidget* target : {widget("mutationButton"), widget("helpCloseButton"),
                                static_cast<QWidget*>(w.get())}) {
            // The turn keeps growing through the loop, from 0 to 3, so each target is compared
            // with the count just before its own key.
            const int before = game().turn;
            QTest::keyClick(target, Qt::Key_H);
            QCOMPARE(game().turn, before + 1);
        }
    }

    void turnKeyWaitsWhileMutating() {
        openWindow();
        QTest::keyClick(button("turnButton"), Qt::Key_M);
        QVERIFY(!button("turnButton")->isEnabled());
        // The turn button is disabled now, so the key goes to whichever widget has the focus. The
        // key and the menu action are both tried, as each is a way of its own to end a turn.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
        action("turnAction")->trigger();
        QCOMPARE(game().turn, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
        QVERIFY(!w->panel().mutationMode());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
        QCOMPARE(game().turn, 1);
        QCOMPARE(button("turnButton")->text(), QStringLiteral("Ход 2"));
        // Two clicks for entering and leaving mutation mode and one for the turn: the refused H
        // and the refused menu action made no sound.
        QCOMPARE(cues, (QStringList{"ClickMut.wav", "ClickMut.wav", "ClickHod.wav"}));
    }

    void theHelpTextKeepsEveryKeyButF1() {
        openWindow();
        w->help().toggleHelp();
        // The click goes to the viewport, because that is the part of a QPlainTextEdit that
        // receives the mouse. It gives the text the focus, which the keys below depend on.
        QTest::mouseClick(control<QPlainTextEdit>("helpText")->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("helpText"));
        QSignalSpy exits(w.get(), &GameWindow::exitRequested);
        // These keys would end a turn, enter mutation mode, hide the window or ask to exit if they
        // got through. The five checks below show that none did and that the help stayed open.
        for (Qt::Key key : {Qt::Key_H, Qt::Key_M, Qt::Key_Delete, Qt::Key_Escape})
            QTest::keyClick(control<QPlainTextEdit>("helpText"), key);
        QCOMPARE(game().turn, 0);
        QVERIFY(!w->panel().mutationMode());
        QVERIFY(w->isVisible());
        QCOMPARE(exits.count(), 0);
        QVERIFY(!widget("helpPanel")->isHidden());
        // F1 closes the help, and the board has the keys again.
        QTest::keyClick(control<QPlainTextEdit>("helpText"), Qt::Key_F1);
        QVERIFY(widget("helpPanel")->isHidden());
        QCOMPARE(QApplication::focusWidget(), widget("boardView"));
        // Opening the help moves the focus into its text by itself, without the click used above.
        // F1 is then tried from the close button, which must close the panel too.
        w->help().toggleHelp();
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("helpText"));
        button("helpCloseButton")->setFocus();
        QTest::keyClick(button("helpCloseButton"), Qt::Key_F1);
        QVERIFY(widget("helpPanel")->isHidden());
    }

    // Goes through the ways to open and close the panel: F1, the menu item and the close button,
    // then the menu item twice in a row, which must end with the panel hidden.
    void helpPanelToggles() {
        openWindow();
        QTest::keyClick(button("turnButton"), Qt::Key_F1);
        QVERIFY(!widget("helpPanel")->isHidden());
        QTest::keyClick(button("turnButton"), Qt::Key_F1);
        QVERIFY(widget("helpPanel")->isHidden());
        action("helpAction")->trigger();
        QVERIFY(!widget("helpPanel")->isHidden());
        QTest::mouseClick(button("helpCloseButton"), Qt::LeftButton);
        QVERIFY(widget("helpPanel")->isHidden());
        action("helpAction")->trigger();
        action("helpAction")->trigger();
        QVERIFY(widget("helpPanel")->isHidden());
    }

    // A new text pushes the old one down and restarts both countdowns; the same text
    // again changes nothing; each countdown clears its own line once.
    void hintLinesAndTheirCountdowns() {
        // The older line is cleared sooner, after 3 seconds against 4.5, so a text that has been
        // pushed down does not outlast the new one when both countdowns start together.
        QCOMPARE(w->panel().newerHintTimer().interval(), 4500);
        QCOMPARE(w->panel().olderHintTimer().interval(), 3000);
        QVERIFY(!w->panel().newerHintTimer().isActive() && !w->panel().olderHintTimer().isActive());
        w->panel().ShowHint("раз");
        QCOMPARE(label("newerHint")->text(), QStringLiteral("раз"));
        QCOMPARE(label("olderHint")->text(), QString());
        QVERIFY(w->panel().newerHintTimer().isActive() && w->panel().olderHintTimer().isActive());
        // Measures whether a countdown was restarted. From 4500 a wait of 60 leaves about 4440,
        // which passes the limit of 4460; had the repeated text restarted the timer, it would read
        // about 4500 and fail. The 20 milliseconds between the wait and the limit allow for coarse
        // timers.
        const int startedWith = w->panel().newerHintTimer().remainingTime();
        QTest::qWait(60);
        w->panel().ShowHint("раз");
        const int keptOn = w->panel().newerHintTimer().remainingTime();
        QVERIFY2(keptOn <= startedWith - 40, qPrintable(QString::number(keptOn)));
        w->panel().ShowHint("два");
        QCOMPARE(label("newerHint")->text(), QStringLiteral("два"));
        QCOMPARE(label("olderHint")->text(), QStringLiteral("раз"));
        // Here the restart is wanted: the value must rise clearly above keptOn, for example from
        // 4440 back to about 4500, over the limit of 4480.
        QVERIFY(w->panel().newerHintTimer().remainingTime() > keptOn + 40);
        w->panel().ShowHint("три");
        QCOMPARE(label("olderHint")->text(), QStringLiteral("два"));
        // Clearing one line must stop its own timer and leave the other running.
        w->panel().clearOlderHint();
        QCOMPARE(label("olderHint")->text(), QString());
        QVERIFY(!w->panel().olderHintTimer().isActive() && w->panel().newerHintTimer().isActive());
        w->panel().clearNewerHint();
        QCOMPARE(label("newerHint")->text(), QString());
        QVERIFY(!w->panel().newerHintTimer().isActive());
        // The text last shown counts as new again once its line has been cleared. The empty line
        // is not pushed down, so the older hint stays empty.
        w->panel().ShowHint("три");
        QCOMPARE(label("newerHint")->text(), QStringLiteral("три"));
        QCOMPARE(label("olderHint")->text(), QString());
    }

    void captionsAreBoldAtExactlyThePrice_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("aminoAcids");
        QTest::addColumn<int>("tentacleCount");
        QTest::addColumn<int>("tentacleLevel");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("hint");
        // The rows stand on both sides of a limit: 140 amino acids are enough for vitality and 139
        // are not, while the hint names the same price either way.
        const QString price = QStringLiteral("Для мутации требуется %1 аминокислот");
        QTest::newRow("vitality at its price")
            << "vitalityCaption" << 140 << 1 << 1 << true << price.arg(140);
        QTest::newRow("vitality one short")
            << "vitalityCaption" << 139 << 1 << 1 << false << price.arg(140);
        QTest::newRow("aggression at 5")
            << "aggressionCaption" << 5 << 1 << 1 << true << price.arg(5);
        QTest::newRow("aggression at 4")
            << "aggressionCaption" << 4 << 1 << 1 << false << price.arg(5);
        QTest::newRow("19 tentacles")
            << "tentacleCountCaption" << 4000 << 19 << 1 << true << price.arg(4000);
        // At 20 tentacles and at tentacle level 10 there is nothing more to buy. The caption stays
        // plain even with 900000 amino acids, and no price is shown.
        QTest::newRow("20 tentacles")
            << "tentacleCountCaption" << 900000 << 20 << 1 << false << QString();
        QTest::newRow("tentacle level 9")
            << "tentacleLevelCaption" << 6000 << 1 << 9 << true << price.arg(6000);
        QTest::newRow("tentacle level 10") << "tentacleLevelCaption" << 900000 << 1 << 10 << false
                                           << QStringLiteral("Мои щупальца совершенны! :-)");
        QTest::newRow("captured cells")
            << "cellsCaption" << 900000 << 1 << 1 << false
            << QStringLiteral("Показывает количество захваченных клеток.");
        // This label is bold by design and not because of a price, so PaintAffordable must leave
        // its font alone.
        QTest::newRow("key legend keeps its own bold")
            << "turnKeyLegend" << 900000 << 1 << 1 << true << QString();
    }
    void captionsAreBoldAtExactlyThePrice() {
        QFETCH(QString, caption);
        QFETCH(int, aminoAcids);
        QFETCH(int, tentacleCount);
        QFETCH(int, tentacleLevel);
        QFETCH(bool, bold);
        QFETCH(QString, hint);
        w->startShowing();
        Organism& p = game().organisms[PLAYER];
        p.aminoAcids = aminoAcids;
        p.tentacleCount = tentacleCount;
        p.tentacleLevel = tentacleLevel;
        // The fields were written directly, past the code that normally changes them, so the
        // captions have to be repainted by hand.
        w->panel().PaintAffordable();
        QLabel* l = label(caption.toLatin1());
        QCOMPARE(l->font().bold(), bold);
        // Empties the newer line first. A row that expects no hint would otherwise find the
        // previous text there and fail.
        w->panel().ShowHint("");
        QTest::mouseMove(l, QPoint(3, 3));
        w->panel().hoverCaption(caption);
        QCOMPARE(label("newerHint")->text(), hint);
    }

    // A click on a caption buys a level of its trait; the key legend's captions buy
    // nothing and end mutation mode all the same.
    void aCaptionBuysItsTraitAndTheKeyLegendNothing() {
        w->startShowing();
        Organism& p = game().organisms[PLAYER];
        p.aminoAcids = 900000;
        // Each caption must end the mode by itself. If one left it on, the switch at the top of
        // the next round would turn it off and the check there would fail.
        for (const char* key : {"exitKeyLegend", "menuKeyLegend", "mutationKeyLegend",
                                "turnKeyLegend", "keyLegendHeading", "helpKeyLegend"}) {
            w->switchMutationMode();
            QVERIFY(w->panel().mutationMode());
            w->panel().clickCaption(QString::fromLatin1(key));
            QVERIFY2(!w->panel().mutationMode(), key);
            QCOMPARE(p.aminoAcids, 900000);
        }
        w->switchMutationMode();
        w->panel().clickCaption(QStringLiteral("spikeCaption"));
        QCOMPARE(p.spike, 1);
        // The first spike level costs 30. The full 900000 before it shows that the key legend
        // captions took nothing.
        QCOMPARE(p.aminoAcids, 900000 - 30);
    }

    void opponentsPanelHidesWhatSensorsCannotRead() {
        w->startShowing();
        game().organisms[PLAYER].aminoAcids = 900000;
        // Each level of vitality is worth 10 of life, so level 4 shows 35 out of 40.
        game().organisms[2].life = 35;
        game().organisms[2].vitality = 4;
        game().organisms[2].spike = 3;
        w->panel().ShowStats(2);
        QCOMPARE(label("lifeValue")->text(), QStringLiteral("35/40 ед."));
        QCOMPARE(label("spikeValue")->text(), QStringLiteral("3"));
        // Life and spike are readable at the start, but these values of an opponent must be
        // masked, whatever they are in the game.
        for (const char* secret :
             {"aggressionValue", "sensorValue", "spikeProtectionValue", "bladesProtectionValue",
              "clawsProtectionValue", "tailProtectionValue", "sporesProtectionValue",
              "aminoAcidsValue"})
            QCOMPARE(label(secret)->text(), QStringLiteral("???"));
        // Bold marks what the player can afford. With 900000 amino acids the captions would be
        // bold for the player, so plain ones show that an opponent's panel offers no purchase.
        for (const TraitCaption& caption : TRAIT_CAPTIONS)
            QVERIFY2(!label(caption.label)->font().bold(), caption.label);
        QVERIFY(!label("vitalityCaption")->font().bold());
        w->panel().ShowStats(PLAYER);
        QCOMPARE(label("aminoAcidsValue")->text(), QStringLiteral("900000 ед."));
        QVERIFY(label("vitalityCaption")->font().bold());
    }

    // Hovering an opponent shows it only where the sensors reach.
    void hoverOverTheBoard() {
        w->startShowing();
        const QPoint n = freeNeighbourOfStart();
        // The pixel lies inside the cell and not on its corner. The frame must snap back to the
        // corner: in column 7 the pixel is 89 and the frame stands at 84.
        w->boardPlay().hoverBoard(n.x() * 12 + 5, n.y() * 12 + 5);
        QCOMPARE(label("newerHint")->text(),
                 QStringLiteral("Эта клетка еще не моя... надо ее заразить! :-)"));
        QCOMPARE(cursor().frame.x, n.x() * 12);
        // The same cell is hovered again after its owner has changed, so the window has to look at
        // the cell anew each time and not only when the mouse enters another one.
        game().board[n.x()][n.y()].owner = 1;
        w->boardPlay().hoverBoard(n.x() * 12 + 1, n.y() * 12 + 1);
        QCOMPARE(label("newerHint")->text(),
                 QStringLiteral("Внимание!!! ВРАГ! ВРАГ! УНИЧТОЖИТЬ ВРАГА!!!"));
        QCOMPARE(label("organismName")->text(), QString::fromStdString(game().organisms[1].name));
        // Visibility goes before ownership: the cell still belongs to organism 1, but the hint
        // speaks of the sensors and the panel returns to the player.
        game().board[n.x()][n.y()].visible = 0;
        w->boardPlay().hoverBoard(n.x() * 12 + 2, n.y() * 12 + 2);
        QCOMPARE(label("newerHint")->text(),
                 QStringLiteral("Мои сенсоры не позволяют сканировать этот сектор!"));
        QCOMPARE(label("organismName")->text(), QStringLiteral("Тестус"));
        w->boardPlay().hoverBoard(cursor().cell.x * 12, cursor().cell.y * 12);
    }

    void positionsOffTheBoardAreClamped() {
        w->startShowing();
        // Each coordinate is clamped on its own: -40 becomes column 0 and 900 becomes row 35,
        // whose frame starts at 35 * 12 = 420.
        w->boardPlay().hoverBoard(-40, 900);
        QCOMPARE(QPoint(cursor().cell.x, cursor().cell.y), QPoint(0, 35));
        QCOMPARE(QPoint(cursor().frame.x, cursor().frame.y), QPoint(0, 420));
        // 432 is the first pixel past the board, as its 36 cells cover 0 to 431. It must give
        // column 35 and not 36, which would index outside the board.
        w->boardPlay().hoverBoard(432, -1);
        QCOMPARE(QPoint(cursor().cell.x, cursor().cell.y), QPoint(35, 0));
        // Clicks far outside and just outside the board. Nothing is compared afterwards; the calls
        // have only to return.
        w->boardPlay().clickBoard(5000, -5000);
        w->boardPlay().clickBoard(-1, 432);
    }

    void mutationModeFreezesTheHover() {
        w->startShowing();
        const QPoint n = freeNeighbourOfStart();
        w->switchMutationMode();
        QVERIFY(w->panel().mutationMode());
        QCOMPARE(button("mutationButton")->text(), QStringLiteral("Отмена"));
        // A copy of the frame and the hint as they were, to be compared after the hover.
        const Animation before = cursor().frame;
        const QString h1 = label("newerHint")->text();
        // An enemy's cell would change both the hint and the panel in normal play, so the
        // unchanged values show that the hover was ignored.
        game().board[n.x()][n.y()].owner = 0;
        w->boardPlay().hoverBoard(n.x() * 12, n.y() * 12);
        QCOMPARE(QPoint(cursor().frame.x, cursor().frame.y), QPoint(before.x, before.y));
        QCOMPARE(label("newerHint")->text(), h1);
        QCOMPARE(label("organismName")->text(), QStringLiteral("Тестус"));
    }

    void aClickOnTheBoardCaptures() {
        openWindow();
        const QPoint n = freeNeighbourOfStart();
        // A capture needs an aggression above the number of cells held. The player starts with one
        // cell, so 2 is the least that will do.
        game().organisms[PLAYER].aggression = 2;
        QTest::mousePress(widget("boardView"), Qt::LeftButton, {},
                          QPoint(n.x() * 12 + 6, n.y() * 12 + 6));
        QCOMPARE(game().board[n.x()][n.y()].owner, PLAYER);
        QCOMPARE(game().organisms[PLAYER].size, 2);
        QCOMPARE(label("cellsValue")->text(), QStringLiteral("2"));
        QCOMPARE(cues, QStringList{"Zahvat.wav"});
        // A press with the right button on the cell just captured is refused, and the second cue
        // records it.
        QTest::mousePress(widget("boardView"), Qt::RightButton, {},
                          QPoint(n.x() * 12 + 6, n.y() * 12 + 6));
        QCOMPARE(cues, (QStringList{"Zahvat.wav", "No.wav"}));
    }

    // With the sound off the hint line is all a player has: the reason comes over the
    // hover text, which stays on the second line.
    void aRefusedCaptureSaysWhy() {
        openWindow();
        w->endTurn();
        const QPoint n = freeNeighbourOfStart();
        // The turn just played may have given the cell to an opponent, so it is made free again
        // and aggression remains the only obstacle.
        game().board[n.x()][n.y()].owner = FREE;
        // Aggression equal to the size is the limit itself: the capture asks for more than the
        // size, so it must still be refused.
        game().organisms[PLAYER].aggression = game().organisms[PLAYER].size;
        const QPoint at(n.x() * 12 + 6, n.y() * 12 + 6);
        QTest::mouseMove(widget("boardView"), at);
        w->boardPlay().hoverBoard(at.x(), at.y());
        const QString hover = label("newerHint")->text();
        // Drops the cues of the turn and the hover, so that the list below holds the refusal
        // alone.
        cues.clear();
        QTest::mousePress(widget("boardView"), Qt::LeftButton, {}, at);
        QCOMPARE(cues, QStringList{"No.wav"});
        QCOMPARE(label("newerHint")->text(),
                 QStringLiteral("Агрессии не хватает: для новой клетки нужен уровень агрессии "
                                "выше %1!")
                     .arg(game().organisms[PLAYER].size));
        // The reason came as a new hint and pushed the hover text down, so the player can still
        // read both.
        QCOMPARE(label("olderHint")->text(), hover);
        // The sentence is long for a single line, so its width in the label's own font is compared
        // with the room inside the label.
        QVERIFY(label("newerHint")->fontMetrics().horizontalAdvance(label("newerHint")->text()) <=
                label("newerHint")->contentsRect().width());

        // Aggression is still too low here, yet the other reason must be given: mutation mode is
        // checked before the price of a cell.
        w->switchMutationMode();
        QTest::mousePress(widget("boardView"), Qt::LeftButton, {}, at);
        QCOMPARE(label("newerHint")->text(),
                 QStringLiteral("В режиме мутации клетки не захватываются!"));
    }

    void purchaseByClickingACaption() {
        openWindow();
        // Exactly the price of the next vitality level, with nothing to spare. The second level
        // raises both the life and its limit by 10, from 10/10 to 20/20.
        game().organisms[PLAYER].aminoAcids = 140;
        QTest::mouseClick(button("mutationButton"), Qt::LeftButton);
        QTest::mouseClick(label("vitalityCaption"), Qt::LeftButton);
        QCOMPARE(game().organisms[PLAYER].vitality, 2);
        QCOMPARE(label("lifeValue")->text(), QStringLiteral("20/20 ед."));
        QVERIFY(!w->panel().mutationMode());
        QTest::mouseClick(button("mutationButton"), Qt::LeftButton);
        QTest::mouseClick(label("cellsCaption"), Qt::LeftButton); // buys nothing, has no click
        // Unlike the key legend captions, this one leaves mutation mode on.
        QVERIFY(w->panel().mutationMode());
    }

    // The rules may ask for the menu in the middle of a command: it comes after it.
    void returnToTheMenuWaitsForTheHandler() {
        openWindow();
        // The state inside the rule is carried out in a flag and checked afterwards, because a
        // failed QVERIFY in the lambda would only return from the lambda.
        bool runningInside = false;
        // GameOver is called in the middle of the rule. The window must still be visible with its
        // timer running at that point, and stop and hide only once runRule has finished the
        // handler.
        w->runRule([&] {
            game().screen.GameOver();
            runningInside = w->frameTimer().isActive() && w->isVisible();
        });
        QVERIFY(runningInside);
        QVERIFY(!w->frameTimer().isActive());
        QVERIFY(!w->isVisible());
        // Accepted is the result that the code which opened the window can read after it has
        // closed.
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    void exitMenuItemAsksToEndTheProgram() {
        // The window is not shown here. The menu items only send signals, one for each trigger,
        // and it is for the receiver to act on them.
        QSignalSpy exits(w.get(), &GameWindow::exitRequested);
        QSignalSpy about(w.get(), &GameWindow::aboutRequested);
        action("exitAction")->trigger();
        action("aboutAction")->trigger();
        QCOMPARE(exits.count(), 1);
        QCOMPARE(about.count(), 1);
    }
};

// The class has Q_OBJECT in a source file, so its generated code is included below, after the
// class is complete.
QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
