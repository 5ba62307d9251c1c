// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game played through in English, from the first turn to victory and defeat: every
// text the game window, its menus, its hints and its messages show is free of Cyrillic
// but for the organisms' names, and the help keeps its five sections.
#include <QAction>
#include <QApplication>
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
#include "screen/UGame.h"
#include "screen/game_summary.h"
#include "screen/records_view.h"
#include "tests/screen/game_look.h"
#include "tests/shell/scripted_random.h"
#include "tests/temporary_home.h"

using namespace trivens;

class EnglishGameTest : public QObject {
    Q_OBJECT

    const testing::TemporaryHome home;
    SpriteSheets sheets;
    std::unique_ptr<TFGame> w;

    Game& game() { return w->game(); }
    BoardCursor& cursor() { return w->Pictures().Cursor; }
    // Where each text was seen, and the text.
    QList<std::pair<QString, QString>> seen;

    void see(const QString& where, const QString& text) {
        if (!text.isEmpty())
            seen.append({where, text});
    }

    // Everything the window shows now: captions, values, the help, the menus.
    void seeWindow(const QString& moment) {
        see(moment + " title", w->windowTitle());
        for (const QLabel* l : w->findChildren<QLabel*>())
            see(moment + ' ' + l->objectName(), l->text());
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            see(moment + ' ' + b->objectName(), b->text());
        for (const QPlainTextEdit* t : w->findChildren<QPlainTextEdit*>())
            see(moment + ' ' + t->objectName(), t->toPlainText());
        for (const QMenu* m : w->findChildren<QMenu*>()) {
            see(moment + ' ' + m->objectName(), m->title());
            for (const QAction* a : m->actions())
                see(moment + ' ' + m->objectName(), a->text());
        }
    }

    // The free neighbour of the player's start cell, made visible.
    QPoint freeNeighbourOfStart() {
        const int dx = cursor().cell.x < BOARD_SIZE - 1 ? 1 : -1;
        game().board[cursor().cell.x + dx][cursor().cell.y].visible = 1;
        return QPoint(cursor().cell.x + dx, cursor().cell.y);
    }

    // "Итоги игры" with its records: what it shows in words.
    void seeSummary(const GameSummary& summary) {
        see("summary title", summary.windowTitle());
        for (const QString& text : SummaryHeading(summary.shownFacts()))
            see("summary heading", text);
        see("summary table", SummaryRows(summary.shownFacts()).front().join(' '));
        for (const QTabWidget* tabs : summary.findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                see("summary tab", tabs->tabText(i));
        for (const QPushButton* b : summary.findChildren<QPushButton*>())
            see("summary " + b->objectName(), b->text());
        for (const QLabel* l : summary.findChildren<QLabel*>())
            see("summary records", l->text());
        for (const QTableWidget* table : summary.findChildren<QTableWidget*>())
            for (int c = 0; c < table->columnCount(); ++c) {
                see("summary records", table->horizontalHeaderItem(c)->text());
                if (const QTableWidgetItem* item = table->item(0, c))
                    see("summary records", item->text());
            }
    }

    void hover(QPoint cell) {
        w->boardPlay().GameBoxMouseMove(cell.x() * CELL_PX, cell.y() * CELL_PX);
    }

private slots:
    void initTestCase() {
        QVERIFY(testing::LoadGameLook(sheets));
        platform::InstallTranslations(platform::ENGLISH);
    }

    void cleanupTestCase() { platform::FileDialog::SetAnswerer({}); }

    void aWholeGameShowsOnlyEnglish() {
        w = std::make_unique<TFGame>(sheets);
        game().random.Seed(7);
        ScreenRequests& screen = game().screen;
        screen.PlaySound = [](Cue, Playback) {};
        screen.ShowMessage = [this](const std::string& text) {
            see("message", QString::fromStdString(text));
        };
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
        see("hint line", w->findChild<QLabel*>("H1")->text());
        w->boardPlay().GameBoxMouseDown(free.x() * CELL_PX, free.y() * CELL_PX);
        hover(free);
        see("hint line", w->findChild<QLabel*>("H1")->text());
        for (int turn = 0; turn < 5; ++turn)
            w->HODClick();
        game().board[0][0] = TCell{};
        game().board[0][0].owner = 0;
        game().board[0][0].visible = 1;
        hover({0, 0});
        see("hint line", w->findChild<QLabel*>("H1")->text());
        game().board[35][35].visible = 0;
        hover({35, 35});
        see("hint line", w->findChild<QLabel*>("H1")->text());
        for (const char* label : {"Label3", "Label6", "Label10", "Label11", "Label25"}) {
            w->panel().Label3MouseMove(QString::fromLatin1(label));
            see("hint line", w->findChild<QLabel*>("H1")->text());
        }
        game().organisms[PLAYER].urschup = 10;
        w->panel().Label3MouseMove(QStringLiteral("Label11"));
        see("hint line", w->findChild<QLabel*>("H1")->text());
        seeWindow("after turns");

        // Mutation mode: a mutation bought, a second one refused.
        game().organisms[PLAYER].amin = 900000;
        w->BMutClick();
        seeWindow("mutation mode");
        w->panel().Label3Click(QStringLiteral("Label3"));
        w->panel().Label3Click(QStringLiteral("Label4"));
        w->BMutClick();

        w->help().N10Click();
        seeWindow("help");
        const QString help = w->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
        // The five sections of the story and the rules, and the one on the keys.
        QCOMPARE(help.count(QRegularExpression(QStringLiteral("^\\*{7} "),
                                               QRegularExpression::MultilineOption)),
                 6);
        QVERIFY(help.contains(QStringLiteral("******* KEYS")));
        w->help().N10Click();

        // Save and load, and both failing.
        QTemporaryDir dir;
        QString answer = dir.filePath(QStringLiteral("game.trv"));
        platform::FileDialog::SetAnswerer(
            [&answer](const platform::FileDialog&) { return answer; });
        w->files().MSaveClick();
        w->files().MOpenClick();
        answer = dir.filePath(QStringLiteral("no/such/folder/game().trv"));
        w->files().MSaveClick();
        w->files().MOpenClick();
        w->menus().MScaleClick(2);
        w->menus().MLanguageClick(QString::fromLatin1(platform::RUSSIAN));
        seeWindow("after load");

        // Battles and sabotage both ways, then victory and defeat, each closing with its
        // summary.
        int summaries = 0;
        QTimer closer;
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
            for (TGamer& g : game().organisms)
                g.alive = 1;
            game().organisms[0].schip = 1000;
            game().organisms[PLAYER].schip = 0;
            game().organisms[PLAYER].size = 10;
            Battle(game(), PLAYER, 0, true);
            Battle(game(), 0, PLAYER, true);
            game().organisms[0].schip = 0;
            game().organisms[PLAYER].schip = 1000;
            Battle(game(), PLAYER, 1, true);
            game().organisms[0].schip = 5;
            game().organisms[PLAYER].schip = 5;
            game().organisms[PLAYER].kolschup = 1;
            draws.Script({0, 11});
            Sabotage(game(), PLAYER, 0);
            draws.Script({0, 0});
            Sabotage(game(), PLAYER, 0);
            draws.Script({PLAYER, 11});
            Sabotage(game(), 0, 0);
            game().organisms[PLAYER].size = 1;
            game().organisms[0].schip = 1000;
            game().organisms[PLAYER].schip = 0;
            Battle(game(), 0, PLAYER, true);
            for (int k = 0; k < OPPONENT_COUNT; ++k)
                game().organisms[k].alive = 0;
            // Alive again, so that the victory has its own summary.
            game().organisms[PLAYER].alive = 1;
            AnnounceVictoryIfWon(game());
            QCOMPARE(summaries, 2);
        }

        // The names are names, and each language in the menu is called by its own name;
        // nothing else may be Cyrillic.
        QStringList names = {QStringLiteral("Русский")};
        for (const TGamer& g : game().organisms)
            names << QString::fromStdString(g.name);
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList faults;
        for (auto [where, text] : seen) {
            for (const QString& name : names)
                text.remove(name);
            if (text.contains(cyrillic))
                faults << where + ": " + text;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Every kind of message came.
        QStringList messages;
        for (const auto& [where, text] : seen)
            if (where == QLatin1String("message"))
                messages << text;
        for (const char* expected :
             {"Battle lost!", "attacked us and won", "wiped me out", "Lowered the SPIKE level",
              "Sabotage failed", "sabotaged us", "ze coolest triven", "Can't create", "Can't open"})
            QVERIFY2(messages.filter(QLatin1String(expected)).size() > 0, expected);
        w.reset();
    }
};

QTEST_MAIN(EnglishGameTest)
#include "english_game_test.moc"
