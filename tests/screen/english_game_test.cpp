// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game played through in English, from the first turn to victory and defeat: every
// text the game window, its menus, its hints and its messages show is free of Cyrillic
// but for the organisms' names, and the help keeps its five sections.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "platform/file_dialog.h"
#include "platform/language.h"
#include "rules/battle.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/sabotage.h"
#include "rules/screen_requests.h"
#include "rules/turn.h"
#include "savegame/game_file_commands.h"
#include "screen/game_summary.h"
#include "screen/game_window.h"
#include "screen/journal_window.h"
#include "screen/kept_game_offer.h"
#include "screen/records_view.h"
#include "tests/screen/game_look.h"
#include "tests/shell/scripted_random.h"
#include "tests/temporary_home.h"

using namespace trivens;

// Plays the game through a GameWindow with the English translations installed and gathers the
// texts it meets in seen, each with the place it came from. The rules' message and hint callbacks
// are replaced by recorders, and the see helpers walk the window and the summary, so texts arrive
// both by callback and by inspection. After victory and defeat the long test strips the known
// names from each text and looks for Cyrillic in what is left, then checks that the expected
// messages came at all. The second test compares exact English wordings. Both build their own
// window in w, which game() and cursor() read.
class EnglishGameTest : public QObject {
    Q_OBJECT

    const testing::TemporaryHome home;
    // Filled once in initTestCase and handed to the window of each test. It is declared before w,
    // so a window left over by a failed check is destroyed while the sheets still exist.
    SpriteSheets sheets;
    std::unique_ptr<GameWindow> w;

    // Reads w afresh at each call, so it needs a window: it must not be called before make_unique
    // or after w.reset().
    Game& game() { return w->game(); }
    BoardCursor& cursor() { return w->Pictures().Cursor; }
    // Where each text was seen, and the text.
    QList<std::pair<QString, QString>> seen;

    // An empty text is dropped, since it has no letters to check. The where part does more than
    // label a fault: the end of the long test picks out the messages by the exact word "message".
    void see(const QString& where, const QString& text) {
        if (!text.isEmpty())
            seen.append({where, text});
    }

    // Everything the window shows now: captions, values, the help, the menus.
    void seeWindow(const QString& moment) {
        see(moment + " title", w->windowTitle());
        // findChildren goes down through the whole widget tree and takes hidden widgets too, so
        // the texts of a closed panel are checked along with the visible ones.
        for (const QLabel* l : w->findChildren<QLabel*>())
            see(moment + ' ' + l->objectName(), l->text());
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            see(moment + ' ' + b->objectName(), b->text());
        for (const QPlainTextEdit* t : w->findChildren<QPlainTextEdit*>())
            see(moment + ' ' + t->objectName(), t->toPlainText());
        // The titles and the entries are read from the menu objects themselves, so no menu has to
        // be opened. An action without a text is dropped by see.
        for (const QMenu* m : w->findChildren<QMenu*>()) {
            see(moment + ' ' + m->objectName(), m->title());
            for (const QAction* a : m->actions())
                see(moment + ' ' + m->objectName(), a->text());
        }
    }

    // The free neighbour of the player's start cell, made visible.
    QPoint freeNeighbourOfStart() {
        // Steps to the right, except from the last column, BOARD_SIZE - 1, where it steps to the
        // left, so that the index stays inside the board. Only visible is written; the owner of
        // the cell is left as it is.
        const int dx = cursor().cell.x < BOARD_SIZE - 1 ? 1 : -1;
        game().board[cursor().cell.x + dx][cursor().cell.y].visible = 1;
        return QPoint(cursor().cell.x + dx, cursor().cell.y);
    }

    // "Итоги игры" with its records: what it shows in words.
    void seeSummary(const GameSummary& summary) {
        see("summary title", summary.windowTitle());
        for (const QString& text : SummaryHeading(summary.shownFacts()))
            see("summary heading", text);
        // Takes the first row alone and joins its cells with spaces into one text. The row list
        // must not be empty, as front() needs an element.
        see("summary table", SummaryRows(summary.shownFacts()).front().join(' '));
        // And what a screen reader says of it.
        see("summary spoken", summary.accessibleDescription());
        see("summary chart", summary.chart()->accessibleName());
        see("summary chart", summary.chart()->accessibleDescription());
        see("summary figures", summary.chart()->figures()->accessibleName());
        for (const QTabWidget* tabs : summary.findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                see("summary tab", tabs->tabText(i));
        for (const QPushButton* b : summary.findChildren<QPushButton*>())
            see("summary " + b->objectName(), b->text());
        for (const QLabel* l : summary.findChildren<QLabel*>())
            see("summary records", l->text());
        // Each column must have a header item, which is read without a check. The cell in row 0 is
        // tested first, because item() returns null where nothing was set, as in a table without
        // records.
        for (const QTableWidget* table : summary.findChildren<QTableWidget*>())
            for (int c = 0; c < table->columnCount(); ++c) {
                see("summary records", table->horizontalHeaderItem(c)->text());
                if (const QTableWidgetItem* item = table->item(0, c))
                    see("summary records", item->text());
            }
    }

    // Takes a cell and passes its top left pixel, as hoverBoard works in pixels of the board:
    // column 35 becomes 35 * CELL_PX.
    void hover(QPoint cell) { w->boardPlay().hoverBoard(cell.x() * CELL_PX, cell.y() * CELL_PX); }

private slots:
    // The translations go in before the first window is built, so its captions are made in English
    // from the start. If the look cannot be loaded, Qt Test runs none of the tests.
    void initTestCase() {
        QVERIFY(testing::LoadGameLook(sheets));
        platform::InstallTranslations(platform::ENGLISH);
    }

    // The answerer is set by a static call and does not belong to the window, so destroying w
    // would not take it away.
    void cleanupTestCase() { platform::FileDialog::SetAnswerer({}); }

    void aWholeGameShowsOnlyEnglish() {
        w = std::make_unique<GameWindow>(sheets);
        // A fixed seed makes the random draws repeat from run to run. It is set before the window
        // is shown, because the first activation sets up the game.
        game().random.Seed(7);
        ScreenRequests& screen = game().screen;
        screen.PlaySound = [](Cue, Playback) {};
        // The replacement notes the text and returns at once, so a message in the middle of a rule
        // does not hold up the run.
        screen.ShowMessage = [this](const std::string& text) {
            see("message", QString::fromStdString(text));
        };
        // The window's own handler is copied before it is replaced. The new one must call this
        // copy: calling screen.ShowHint would call itself without end, and without the call the
        // hint line read below would stay unchanged.
        const auto showHint = screen.ShowHint;
        screen.ShowHint = [this, showHint](const std::string& text) {
            see("hint", QString::fromStdString(text));
            showHint(text);
        };
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->gameReady());
        seeWindow("new game");

        // Turns, a capture, and the hints of the board and the panel.
        const QPoint free = freeNeighbourOfStart();
        hover(free);
        see("hint line", w->findChild<QLabel*>("newerHint")->text());
        w->boardPlay().clickBoard(free.x() * CELL_PX, free.y() * CELL_PX);
        // The same cell is hovered again after the click, so that the hint is read for the cell as
        // the click left it.
        hover(free);
        see("hint line", w->findChild<QLabel*>("newerHint")->text());
        for (int turn = 0; turn < 5; ++turn)
            w->endTurn();
        // Waits until the kept game has been written before its path is examined. Only the
        // beginning of the file name is compared, so the rest may differ from run to run.
        w->keeping().keptGame().waitForWrites();
        QVERIFY2(QFileInfo(w->keeping().keptGame().path())
                     .fileName()
                     .startsWith(QStringLiteral("Game 20")),
                 qPrintable(w->keeping().keptGame().path()));
        // The corner is reset and given to organism 0, an opponent, and made visible, so the hover
        // meets an enemy's cell wherever the five turns have led.
        game().board[0][0] = Cell{};
        game().board[0][0].owner = 0;
        game().board[0][0].visible = 1;
        hover({0, 0});
        see("hint line", w->findChild<QLabel*>("newerHint")->text());
        // The opposite corner is made invisible to bring up the hint for a sector the sensors
        // cannot scan.
        game().board[35][35].visible = 0;
        hover({35, 35});
        see("hint line", w->findChild<QLabel*>("newerHint")->text());
        for (const char* label : {"vitalityCaption", "cellsCaption", "battlesWonCaption",
                                  "tentacleLevelCaption", "sporesProtectionCaption"}) {
            w->panel().hoverCaption(QString::fromLatin1(label));
            see("hint line", w->findChild<QLabel*>("newerHint")->text());
        }
        // At level 10 this caption answers with a different hint from the price it names at lower
        // levels, so it is hovered once more.
        game().organisms[PLAYER].tentacleLevel = 10;
        w->panel().hoverCaption(QStringLiteral("tentacleLevelCaption"));
        see("hint line", w->findChild<QLabel*>("newerHint")->text());
        seeWindow("after turns");

        // Mutation mode: a mutation bought, a second one refused.
        game().organisms[PLAYER].aminoAcids = 900000;
        w->switchMutationMode();
        seeWindow("mutation mode");
        // A purchase ends mutation mode, so the second click arrives when the mode is already off.
        // The 900000 amino acids keep the price from being the obstacle.
        w->panel().clickCaption(QStringLiteral("vitalityCaption"));
        w->panel().clickCaption(QStringLiteral("regenerationCaption"));
        w->switchMutationMode();

        w->help().toggleHelp();
        seeWindow("help");
        // The headings are counted by their seven asterisks at the start of a line.
        // MultilineOption lets ^ match at each line; without it only the very start of the text
        // could match and the count could not reach 6.
        const QString help = w->findChild<QPlainTextEdit*>("helpText")->toPlainText();
        // The five sections of the story and the rules, and the one on the keys.
        QCOMPARE(help.count(QRegularExpression(QStringLiteral("^\\*{7} "),
                                               QRegularExpression::MultilineOption)),
                 6);
        QVERIFY(help.contains(QStringLiteral("******* KEYS")));
        w->help().toggleHelp();

        // Save and load, and both failing.
        QTemporaryDir dir;
        QString answer = dir.filePath(QStringLiteral("game.trv"));
        // The lambda holds answer by reference, so assigning a new path to the variable changes
        // what the next dialog returns without setting another answerer.
        platform::FileDialog::SetAnswerer(
            [&answer](const platform::FileDialog&) { return answer; });
        // Saving comes first, as the new temporary folder has no game.trv to open until then.
        w->files().saveGame();
        w->files().openGame();
        // The folders in this path were never made, so both commands fail. They bring the "Can't
        // create" and "Can't open" messages asked for at the end.
        answer = dir.filePath(QStringLiteral("no/such/folder/game().trv"));
        w->files().saveGame();
        w->files().openGame();
        w->menus().chooseScale(2);
        // The texts read after this choice still go through the Cyrillic check, so the test also
        // requires the running window to stay in English when Russian is chosen.
        w->menus().chooseLanguage(QString::fromLatin1(platform::RUSSIAN));
        seeWindow("after load");

        // Battles and sabotage both ways, then victory and defeat, each closing with its
        // summary.
        int summaries = 0;
        QTimer closer;
        // The summary is modal and holds up the rule that opened it, so the code after Battle
        // cannot close it. The timer still fires inside the summary's event loop, reads the texts,
        // counts the summary and presses its close button.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* summary = qobject_cast<GameSummary*>(QApplication::activeModalWidget())) {
                seeSummary(*summary);
                ++summaries;
                summary->findChild<QPushButton*>("BClose")->click();
            }
        });
        closer.start(5);
        {
            // The draws go back to the window's game before it goes.
            testing::ScriptedRandom draws(game().random);
            draws.Repeat(0);
            // The five turns may have changed who is alive, so the flags are set by hand and the
            // battles start from a known state.
            for (Organism& g : game().organisms)
                g.alive = 1;
            // With a spike of 1000 against 0 the player loses both as attacker and as defender.
            // Ten cells leave the player something to lose before the final defeat.
            game().organisms[0].spike = 1000;
            game().organisms[PLAYER].spike = 0;
            game().organisms[PLAYER].size = 10;
            Battle(game(), PLAYER, 0, true);
            Battle(game(), 0, PLAYER, true);
            game().organisms[0].spike = 0;
            game().organisms[PLAYER].spike = 1000;
            Battle(game(), PLAYER, 1, true);
            game().organisms[0].spike = 5;
            game().organisms[PLAYER].spike = 5;
            game().organisms[PLAYER].tentacleCount = 1;
            // The two sabotages by the player differ only in their second draw, 11 and then 0.
            // Between them they bring the lowered SPIKE level and the failure that the list of
            // expected messages asks for.
            draws.Script({0, 11});
            Sabotage(game(), PLAYER, 0);
            draws.Script({0, 0});
            Sabotage(game(), PLAYER, 0);
            draws.Script({PLAYER, 11});
            Sabotage(game(), 0, 0);
            // The journal, by its title and its lines.
            w->keeping().toggleJournal();
            see("journal title", w->keeping().journalWindow().windowTitle());
            const QString journal = w->keeping()
                                        .journalWindow()
                                        .findChild<QPlainTextEdit*>("JournalText")
                                        ->toPlainText();
            // An empty journal would pass the Cyrillic check unnoticed, because see drops empty
            // texts, so its first word is checked here.
            QVERIFY2(journal.startsWith(QStringLiteral("Turn ")), qPrintable(journal));
            see("journal", journal);
            w->keeping().toggleJournal();
            // With a single cell left, the next lost battle is the end of the player and opens the
            // first of the two summaries.
            game().organisms[PLAYER].size = 1;
            game().organisms[0].spike = 1000;
            game().organisms[PLAYER].spike = 0;
            Battle(game(), 0, PLAYER, true);
            for (int k = 0; k < OPPONENT_COUNT; ++k)
                game().organisms[k].alive = 0;
            // Alive again, so that the victory has its own summary.
            game().organisms[PLAYER].alive = 1;
            AnnounceVictoryIfWon(game());
            // One summary for the defeat and one for the victory. Both have been counted by now,
            // as each call returned only after its summary was closed.
            QCOMPARE(summaries, 2);
        }

        // The names are names, and each language in the menu is called by its own name;
        // nothing else may be Cyrillic.
        QStringList names = {QStringLiteral("Русский")};
        for (const Organism& g : game().organisms)
            names << QString::fromStdString(g.name);
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList faults;
        // The pair is taken by value, so removing the names changes a copy and seen stays whole
        // for the message check below. The entry "Русский", for example, becomes empty and passes.
        for (auto [where, text] : seen) {
            for (const QString& name : names)
                text.remove(name);
            if (text.contains(cyrillic))
                faults << where + ": " + text;
        }
        // The faults are gathered first and reported together, so one failed run shows each
        // offending text with its place.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Every kind of message came.
        QStringList messages;
        for (const auto& [where, text] : seen)
            if (where == QLatin1String("message"))
                messages << text;
        // Each string needs to be only a part of some message. Without this check the test would
        // also pass if the messages had never been shown.
        for (const char* expected :
             {"Battle lost!", "attacked us and won", "wiped me out", "Lowered the SPIKE level",
              "Sabotage failed", "sabotaged us", "ze coolest triven", "Can't create", "Can't open"})
            QVERIFY2(messages.filter(QLatin1String(expected)).size() > 0, expected);
        w.reset();
    }

    // The English reads as English: counted nouns take their number, one command keeps
    // one word wherever it is named, and the records' dates are written as in English.
    void theWordsAgree() {
        w = std::make_unique<GameWindow>(sheets);
        w->startShowing();
        // Only 1 takes the singular; 0 and 2 take the plural. The field is written directly, so
        // ShowStats has to be called to bring the new number to the label.
        for (const auto& [aminoAcids, text] :
             {std::pair{0, "0 units"}, {1, "1 unit"}, {2, "2 units"}}) {
            game().organisms[PLAYER].aminoAcids = aminoAcids;
            w->panel().ShowStats(PLAYER);
            QCOMPARE(w->findChild<QLabel*>("aminoAcidsValue")->text(), QLatin1String(text));
        }
        // Reduces a menu text to its bare words: the & that marks the access key is removed and
        // whatever follows the tab is cut off, so "&Name\tKey" becomes "Name".
        const auto command = [this](const char* action) {
            return w->findChild<QAction*>(action)->text().remove('&').section('\t', 0, 0);
        };
        QCOMPARE(command("mutateAction"), w->findChild<QPushButton*>("mutationButton")->text());
        QCOMPARE(command("newsToJournalAction"), QStringLiteral("News in the journal"));
        QVERIFY2(w->findChild<QLabel*>("exitKeyLegend")
                     ->text()
                     .endsWith(command("exitAction").toLower()),
                 qPrintable(command("exitAction")));

        // The Load dialog's line for a saved game and for a file it cannot read.
        const QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("game.trv"));
        QVERIFY(SaveGameToFile(game(), saved));
        // The turn is stored from zero and shown from one, so a game saved at turn 0 reads "turn
        // 1". What follows the opening bracket is not compared.
        QVERIFY2(SavedGameDescription(saved).startsWith(
                     QStringLiteral("%1, turn %2, cells: %3 (")
                         .arg(QString::fromStdString(game().organisms[PLAYER].name))
                         .arg(game().turn + 1)
                         .arg(game().organisms[PLAYER].size)),
                 qPrintable(SavedGameDescription(saved)));
        QVERIFY(SavedGameDescription(folder.filePath(QStringLiteral("none.trv")))
                    .startsWith(QStringLiteral("Cannot be read: ")));

        RecordsView records;
        // The fourth of January tells the two orders of a date apart: month first gives 1/4/27,
        // day first would give 4/1/27. The time after it is left out of the comparison.
        const QDateTime date(QDate(2027, 1, 4), QTime(9, 44));
        records.showTable({{}, {{QStringLiteral("Valeonis"), date, 40, 300, true}}});
        QVERIFY2(records.recent()->item(0, 3)->text().startsWith(QStringLiteral("1/4/27")),
                 qPrintable(records.recent()->item(0, 3)->text()));
        w.reset();
    }
};

// Supplies main with a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EnglishGameTest)
#include "english_game_test.moc"
