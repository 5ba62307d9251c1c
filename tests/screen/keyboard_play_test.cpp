// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game played from the keyboard alone (the cursor, mutation mode, the menus) and
// the journal that takes the place of the message boxes when the player asks for it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <iterator>
#include <memory>

#include "platform/file_dialog.h"
#include "platform/settings.h"
#include "rules/animation.h"
#include "rules/battle.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/screen_requests.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "savegame/kept_game.h"
#include "screen/accessible_names.h"
#include "screen/game_window.h"
#include "screen/journal_window.h"
#include "screen/trait_captions.h"
#include "tests/screen/game_look.h"
#include "tests/shell/scripted_random.h"
#include "tests/temporary_home.h"
#include "tests/window_control.h"

using namespace trivens;
using platform::FileDialog;

namespace {

// Fails on any mouse event that reaches a window of the game: a keyboard test must not
// lean on one by mistake.
class NoMouse : public QObject {
public:
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
};

// Closes every message box as soon as it stands, noting its text, and any other modal
// window; each stands in a nested loop, where this timer's ticks still arrive.
class BoxCloser : public QObject {
public:
    QStringList texts;
    BoxCloser() {
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                box->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept(); // "Итоги игры" after the end, not a message
            }
        });
        timer.start();
    }

private:
    QTimer timer;
};

// What a screen reader would read, in order: each notice that shows itself (marked when a
// message box stood at that moment, or the window had not yet taken the keys back from
// one) and each message box.
class Heard : public QObject {
public:
    QStringList said;
    Heard() { qApp->installEventFilter(this); }
    ~Heard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            said << QStringLiteral("box: ") + box->text();
        else if (watched->objectName() == QLatin1String("SpokenNotice"))
            said << (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) ||
                             !static_cast<QWidget*>(watched)->isActiveWindow()
                         ? QStringLiteral("notice under a box: ")
                         : QStringLiteral("notice: ")) +
                        static_cast<QWidget*>(watched)->accessibleName();
        return false;
    }
};

const char* const DEFEAT = "Ну, все, БЛИН! Замочили меня! :-(";
const char* const VICTORY = "УРА-А-А! Я самый крутой тривен! Всэх зарэзаль! :-)";

} // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

    const testing::TemporaryHome home;
    QTemporaryDir files;
    SpriteSheets sheets;
    std::unique_ptr<GameWindow> w;

    Game& game() { return w->game(); }
    BoardCursor& cursor() { return w->Pictures().Cursor; }

    template <class T> T* control(const char* name) { return testing::Control<T>(*w, name); }
    QAction* action(const char* name) { return control<QAction>(name); }
    QLabel* label(const char* name) { return control<QLabel>(name); }

    void openWindow() {
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->gameReady());
    }
    // A key pressed as the player presses it: into the widget with the focus, or into the
    // window while a closed message box has just handed the focus back.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : w.get(), key, mods);
    }
    void pressTimes(Qt::Key key, int n) {
        for (int i = 0; i < n; ++i)
            press(key);
    }
    QString hint() { return label("newerHint")->text(); }
    // The name of the cell that has the focus, as a screen reader reads it.
    QString focusedCell() {
        QAccessibleInterface* board =
            QAccessible::queryAccessibleInterface(control<QWidget>("boardView"));
        QAccessibleInterface* cell = board->focusChild();
        return cell ? cell->text(QAccessible::Name) : QString();
    }
    // What the window last said without moving the focus.
    QString said() { return control<QWidget>("SpokenNotice")->accessibleName(); }
    // The kept games and their journals, left by this test and the ones before.
    static QStringList keptFiles() {
        return QDir(KeptGameFolder()).entryList({"*.trv", "*.journal"}, QDir::Files);
    }

    // The player in a block of cells in the middle, walled in by four strong opponents
    // that attack, win and sabotage; written to a file and loaded as a player would.
    void loadBattleHeavyGame() {
        for (auto& column : game().board)
            for (Cell& c : column) {
                c.owner = FREE;
                c.visible = 0;
            }
        auto own = [this](int x, int y, int k) {
            game().board[x][y].owner = k;
            SetCellSprites(game(), game().board[x][y], k);
        };
        for (int x = 14; x < 20; ++x)
            for (int y = 14; y < 20; ++y)
                own(x, y, PLAYER);
        for (int i = 14; i < 20; ++i) {
            own(i, 13, 0);
            own(i, 20, 1);
            own(13, i, 2);
            own(20, i, 3);
        }
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            Organism& g = game().organisms[k];
            g.alive = 1;
            g.size = k == PLAYER ? 36 : 6;
            g.aggression = k == PLAYER ? 36 : 200;
            g.vitality = k == PLAYER ? 1 : 20;
            g.life = g.vitality * 10;
            g.speed = k == PLAYER ? 1 : 4;
            g.spike = g.blades = g.claws = k == PLAYER ? 0 : 30;
            g.tentacleCount = 2;
            g.tentacleLevel = 10;
            g.tentacles[0].active = g.tentacles[1].active = 1;
        }
        game().turn = 20;
        const QString path = files.filePath(QStringLiteral("battles.trv"));
        QVERIFY(SaveGameToFile(game(), path));
        QVERIFY(w->files().LoadGame(path));
    }

    // Plays turns until the game ends (the window goes back to the menu) or 300 turns have
    // passed; every message the rules give is noted with the turn it came in.
    QList<JournalEntry> playUntilTheEnd(const std::function<void()>& afterFirstTurn = [] {}) {
        QList<JournalEntry> said;
        ScreenRequests& s = game().screen;
        // News shown in a box goes on as a message: it is one message, not two. The hint
        // of a battle the player lost is not journalled, as the news of it follows; the
        // hints of the other battles are, with a single blank before the defender.
        bool news = false;
        for (std::function<void(const std::string&)>* request :
             {&s.ShowMessage, &s.ShowNews, &s.ShowHint}) {
            const bool isNews = request == &s.ShowNews;
            const bool isHint = request == &s.ShowHint;
            *request = [this, &said, &news, isNews, isHint,
                        inner = *request](const std::string& text) {
                QString line = QString::fromStdString(text);
                const QString lostBattle = QStringLiteral(" напал на  %1 и ПОБЕДИЛ!")
                                               .arg(game().organisms[PLAYER].name.c_str());
                if (isHint)
                    line.replace(QStringLiteral("напал на  "), QStringLiteral("напал на "));
                if (!news && !(isHint && text.ends_with(lostBattle.toStdString())))
                    said.append({game().turn, line});
                news = isNews;
                inner(text);
                news = false;
            };
        }
        for (int i = 0; i < 300 && w->isVisible(); ++i) {
            press(Qt::Key_H);
            if (i == 0)
                afterFirstTurn();
        }
        return said;
    }

private slots:
    void initTestCase() { QVERIFY(testing::LoadGameLook(sheets)); }

    void init() {
        platform::WriteSetting(platform::keys::NEWS_TO_JOURNAL, "false");
        w = std::make_unique<GameWindow>(sheets);
        game().random.Seed(11);
        game().screen.PlaySound = [](Cue, Playback) {};
    }

    void cleanup() {
        w.reset();
        FileDialog::SetAnswerer({});
    }

    void aTurnIsPlayedAndSavedWithKeysAlone() {
        NoMouse noMouse;
        qApp->installEventFilter(&noMouse);
        openWindow();
        const CellPos start{cursor().cell.x, cursor().cell.y};
        QCOMPARE(game().board[start.x][start.y].owner, PLAYER);
        // Room to grow and the price of one vitality; the cell beside is free and seen.
        const int dx = start.x < BOARD_SIZE - 1 ? 1 : -1;
        const CellPos target{start.x + dx, start.y};
        game().board[target.x][target.y].owner = FREE;
        game().board[target.x][target.y].visible = 1;
        game().organisms[PLAYER].aggression = 3;
        game().organisms[PLAYER].aminoAcids = 140;

        press(dx > 0 ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE((CellPos{cursor().cell.x, cursor().cell.y}), target);
        QCOMPARE(hint(), QStringLiteral("Эта клетка еще не моя... надо ее заразить! :-)"));
        press(Qt::Key_Return);
        QCOMPARE(game().board[target.x][target.y].owner, PLAYER);
        QCOMPARE(game().organisms[PLAYER].size, 2);

        // Mutation mode: the frame starts on vitality, the one caption the player affords
        // first; it goes down and back up, with each caption's hint, and Enter buys.
        press(Qt::Key_M);
        QVERIFY(w->panel().mutationMode());
        QWidget* mark = control<QWidget>("MutFocus");
        QVERIFY(mark->isVisible());
        QVERIFY(mark->geometry().intersects(label("vitalityCaption")->geometry()));
        pressTimes(Qt::Key_Down, 2);
        QVERIFY(mark->geometry().intersects(label("speedCaption")->geometry()));
        QCOMPARE(hint(), QStringLiteral("Для мутации требуется 2000 аминокислот"));
        pressTimes(Qt::Key_Up, 5); // stops on the first caption
        QVERIFY(mark->geometry().intersects(label("vitalityCaption")->geometry()));
        QCOMPARE(hint(), QStringLiteral("Для мутации требуется 140 аминокислот"));
        QCOMPARE((CellPos{cursor().cell.x, cursor().cell.y}), target); // the board's cursor stayed
        press(Qt::Key_Enter);
        QVERIFY(!w->panel().mutationMode());
        QVERIFY(mark->isHidden());
        QCOMPARE(game().organisms[PLAYER].vitality, 2);
        QCOMPARE(game().organisms[PLAYER].aminoAcids, 0);

        // Ctrl+S asks where to save, and the file holds the capture and the mutation.
        const QString path = files.filePath(QStringLiteral("keys.trv"));
        FileDialog::SetAnswerer([&](const FileDialog& d) -> std::optional<QString> {
            if (d.kind() != FileDialog::Kind::Save)
                return std::nullopt;
            return path;
        });
        press(Qt::Key_S, Qt::ControlModifier);
        SavedGame saved;
        QVERIFY(ParseFile(path, saved).accepted());
        QCOMPARE(saved.owner[target.x][target.y], PLAYER);
        QCOMPARE(saved.org[PLAYER].vitality, 2);
        QCOMPARE(saved.org[PLAYER].size, 2);
        // And H ends the turn, as ever.
        press(Qt::Key_H);
        QCOMPARE(game().turn, 1);
        qApp->removeEventFilter(&noMouse);
        QCOMPARE(noMouse.events, 0);
    }

    // The frame of mutation mode stands on each caption in turn, down to the last, in
    // whichever group of the panel the caption stands.
    void theMutationFrameStandsOnEveryCaption() {
        openWindow();
        press(Qt::Key_M);
        QVERIFY(w->panel().mutationMode());
        const auto inWindow = [this](const QWidget* widget) {
            return QRect(widget->mapTo(w.get(), QPoint(0, 0)), widget->size());
        };
        const QWidget* mark = control<QWidget>("MutFocus");
        pressTimes(Qt::Key_Up, int(std::size(TRAIT_CAPTIONS)));
        for (const TraitCaption& caption : TRAIT_CAPTIONS) {
            const QRect around = inWindow(mark);
            const QRect text = inWindow(label(caption.label));
            QCOMPARE(around.center().y(), text.center().y());
            QCOMPARE(around.left(), text.left() - 3);
            press(Qt::Key_Down);
        }
    }

    // The mouse over the board moves the frame and the hints, but the focus stays where the
    // keys left it, and the keys go on from there; a click brings the keys to the mouse.
    void theMouseMovesTheFrameButTheFocusStaysWithTheKeys() {
        openWindow();
        const CellPos start = cursor().keyCell;
        const QString atStart = focusedCell();
        const CellPos away{(start.x + 10) % BOARD_SIZE, (start.y + 7) % BOARD_SIZE};
        game().board[away.x][away.y].visible = 0;
        w->boardPlay().hoverBoard(away.x * 12 + 3, away.y * 12 + 3);
        QCOMPARE(cursor().cell, away);
        QCOMPARE(cursor().frame.x, away.x * 12);
        QCOMPARE(hint(), QStringLiteral("Мои сенсоры не позволяют сканировать этот сектор!"));
        QCOMPARE(focusedCell(), atStart);

        const int dx = start.x < BOARD_SIZE - 1 ? 1 : -1;
        const CellPos next{start.x + dx, start.y};
        press(dx > 0 ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(cursor().cell, next);
        QCOMPARE(focusedCell(), CellDescription(game(), next));

        // Enter acts on the keys' cell, whatever the mouse passed over since.
        game().board[next.x][next.y].owner = FREE;
        game().board[next.x][next.y].visible = 1;
        game().organisms[PLAYER].aggression = 3;
        w->boardPlay().hoverBoard(away.x * 12, away.y * 12);
        press(Qt::Key_Return);
        QCOMPARE(game().board[next.x][next.y].owner, PLAYER);
        QCOMPARE(cursor().cell, next);

        w->boardPlay().clickBoard(away.x * 12, away.y * 12);
        QCOMPARE(cursor().keyCell, away);
        QCOMPARE(focusedCell(),
                 QStringLiteral("клетка %1, %2: не видна").arg(away.x + 1).arg(away.y + 1));
        // In mutation mode neither moves it, as the design has it for the mouse.
        press(Qt::Key_M);
        press(Qt::Key_Left);
        w->boardPlay().hoverBoard(start.x * 12, start.y * 12);
        w->boardPlay().clickBoard(start.x * 12, start.y * 12);
        QCOMPARE(cursor().cell, away);
        QCOMPARE(cursor().keyCell, away);
    }

    void theCursorStopsAtTheEdgesCrossesHiddenCellsAndGoesHome() {
        openWindow();
        const CellPos start{cursor().cell.x, cursor().cell.y};
        pressTimes(Qt::Key_Left, BOARD_SIZE + 3);
        pressTimes(Qt::Key_Up, BOARD_SIZE + 3);
        QCOMPARE((CellPos{cursor().cell.x, cursor().cell.y}), (CellPos{0, 0}));
        QCOMPARE(cursor().frame.x, 0);
        QCOMPARE(cursor().frame.y, 0);
        if (start.x != 0 || start.y != 0)
            QCOMPARE(hint(), QStringLiteral("Мои сенсоры не позволяют сканировать этот сектор!"));
        QCOMPARE(focusedCell(), QStringLiteral("клетка 1, 1: не видна"));
        pressTimes(Qt::Key_Right, BOARD_SIZE + 3);
        pressTimes(Qt::Key_Down, BOARD_SIZE + 3);
        QCOMPARE((CellPos{cursor().cell.x, cursor().cell.y}), (CellPos{35, 35}));
        press(Qt::Key_Home);
        QCOMPARE((CellPos{cursor().cell.x, cursor().cell.y}), start);
        QCOMPARE(hint(), QStringLiteral("Это всё мои-и-и клетки, клё-ё-ёво!!!"));
        QCOMPARE(focusedCell(),
                 QStringLiteral("клетка %1, %2: своя").arg(start.x + 1).arg(start.y + 1));
        // Space on a hidden cell is a click there: nothing happens, not even a cue.
        QStringList cues;
        game().screen.PlaySound = [&](Cue cue, Playback) { cues << CueFileName(cue); };
        press(Qt::Key_Up);
        if (cursor().cell.y != start.y && !game().board[cursor().cell.x][cursor().cell.y].visible) {
            press(Qt::Key_Space);
            QCOMPARE(cues, QStringList());
        }
    }

    // The design's keys keep their one action each, beside the new keys, and nothing new
    // is bound to them.
    void theDesignsKeysKeepTheirMeaning_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("mutating");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("help");
        QTest::addColumn<int>("exits");
        QTest::addColumn<bool>("cursorMoved"); // off the cell (5, 5)
        QTest::newRow("H") << int(Qt::Key_H) << 1 << false << true << false << 0 << false;
        QTest::newRow("M") << int(Qt::Key_M) << 0 << true << true << false << 0 << false;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << false << false << false << 0
                                << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false << true << false << 1 << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << false << true << true << 0 << false;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << false << true << false << 0 << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << false << true << false << 0 << false;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << false << true << false << 0 << true;
        QTest::newRow("J") << int(Qt::Key_J) << 0 << false << true << false << 0 << false;
    }
    void theDesignsKeysKeepTheirMeaning() {
        QFETCH(int, key);
        QFETCH(int, turns);
        QFETCH(bool, mutating);
        QFETCH(bool, shown);
        QFETCH(bool, help);
        QFETCH(int, exits);
        QFETCH(bool, cursorMoved);
        openWindow();
        // Away from the edge, so that a step left always moves.
        cursor().Select({5, 5});
        QSignalSpy exitSpy(w.get(), &GameWindow::exitRequested);
        press(Qt::Key(key));
        QCOMPARE(game().turn, turns);
        QCOMPARE(w->panel().mutationMode(), mutating);
        QCOMPARE(w->isVisible(), shown);
        QCOMPARE(control<QWidget>("helpPanel")->isVisible(), help);
        QCOMPARE(exitSpy.count(), exits);
        QCOMPARE(cursor().cell.x != 5 || cursor().cell.y != 5, cursorMoved);
        QCOMPARE(w->keeping().journalWindow().isVisible(), key == Qt::Key_J);
    }

    void noShortcutTakesAKeyOfTheDesign() {
        const QList<int> designKeys = {Qt::Key_H,  Qt::Key_M,      Qt::Key_Delete, Qt::Key_Escape,
                                       Qt::Key_F1, 0x0420 /* Р */, 0x042C /* Ь */};
        QList<QKeySequence> bound;
        for (const QAction* a : w->findChildren<QAction*>())
            bound << a->shortcuts();
        for (const QShortcut* s : w->findChildren<QShortcut*>())
            bound << s->keys();
        QVERIFY(bound.contains(QKeySequence(Qt::CTRL | Qt::Key_S)));
        QVERIFY(bound.contains(QKeySequence(Qt::CTRL | Qt::Key_O)));
        QVERIFY(bound.contains(QKeySequence(Qt::Key_J)));
        for (const QKeySequence& sequence : bound)
            for (int i = 0; i < sequence.count(); ++i)
                QVERIFY2(!designKeys.contains(sequence[i].key()), qPrintable(sequence.toString()));
        // No menu's underlined letter sits on H or M either (Alt+H is still H).
        for (const QAction* a : w->findChildren<QAction*>()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
            if (!mnemonic.isEmpty())
                QVERIFY2(
                    !designKeys.contains(QChar(char16_t(mnemonic[0].key())).toUpper().unicode()),
                    qPrintable(a->text()));
        }
        QCOMPARE(action("saveAction")->shortcut().toString(), QStringLiteral("Ctrl+S"));
        QCOMPARE(action("openAction")->shortcut().toString(), QStringLiteral("Ctrl+O"));
    }

    void theMenusOpenWithAltAndTheirLetterInEitherLayout() {
        openWindow();
        auto* bar = control<QMenuBar>("menuBar");
        auto* game = control<QMenu>("gameMenu");
        // Alt+B is where the Latin layout has the "И" of "Игра".
        press(Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(game->isVisible());
        QCOMPARE(bar->activeAction(), game->menuAction());
        // ";" is where it has the "Ж" of "Журнал".
        QTest::keyClick(game, Qt::Key_Semicolon);
        QTRY_VERIFY(w->keeping().journalWindow().isVisible());
        QVERIFY(!game->isVisible());
    }

    void newsGoesToTheJournalWithoutABoxUntilTheEnd() {
        openWindow();
        action("newsToJournalAction")->trigger();
        QCOMPARE(platform::ReadSetting(platform::keys::NEWS_TO_JOURNAL),
                 std::optional<QString>("true"));
        const QStringList keptBefore = keptFiles();
        loadBattleHeavyGame();
        BoxCloser boxes;
        QString journalFile;
        const QList<JournalEntry> said = playUntilTheEnd([&] {
            journalFile = JournalPathFor(w->keeping().keptGame().path());
            w->keeping().keptGame().waitForWrites();
            QVERIFY(QFile::exists(journalFile));
            QCOMPARE(LoadJournal(journalFile, GameDigest(game())),
                     w->keeping().journal().entries());
        });
        QVERIFY2(!w->isVisible(), "the game should have ended");
        w->keeping().keptGame().waitForWrites();
        QVERIFY(!QFile::exists(journalFile));
        // One box only: the end of the game, defeat or victory.
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0], game().organisms[PLAYER].alive ? VICTORY : DEFEAT);
        QVERIFY(said.size() > 10);
        QVERIFY(std::any_of(said.begin(), said.end(), [](const JournalEntry& e) {
            return e.text.startsWith(QStringLiteral("На нас напал"));
        }));
        // Every message in the journal, in order, under its turn; the news also on the
        // hint line at its moment, which the journal keeps for later.
        QCOMPARE(w->keeping().journal().entries(), said);
        // The ended game is kept no more, and neither is its journal.
        w->keeping().keptGame().waitForWrites();
        QCOMPARE(keptFiles(), keptBefore);
    }

    // With the news in the journal, a turn's battles and then its number are one notice:
    // a screen reader reads a notice's name when it gets to it, and said one after the
    // other only the turn's number would be heard.
    void aTurnsNewsAndItsNumberAreSpokenAsOne() {
        openWindow();
        action("newsToJournalAction")->trigger();
        loadBattleHeavyGame();
        BoxCloser boxes;
        press(Qt::Key_H);
        QTRY_VERIFY(control<QWidget>("SpokenNotice")->isVisible());
        QVERIFY2(said().contains(QStringLiteral(" напал")), qPrintable(said()));
        QVERIFY2(said().endsWith(QStringLiteral("Ход %1").arg(game().turn + 1)),
                 qPrintable(said()));
    }

    // A box is read alone: nothing is said under it, what came before it in the turn is
    // said after it with the turn's number, and the battle the player lost is told once,
    // by the box.
    void aBoxIsReadAloneAndTheTurnAfterIt() {
        openWindow();
        loadBattleHeavyGame();
        const QString lost = QStringLiteral("напал на  %1")
                                 .arg(QString::fromStdString(game().organisms[PLAYER].name));
        Heard heard;
        BoxCloser boxes;
        for (int i = 0; i < 6 && game().organisms[PLAYER].alive; ++i) {
            press(Qt::Key_H);
            const QString turn = QStringLiteral("Ход %1").arg(game().turn + 1);
            if (game().organisms[PLAYER].alive)
                QTRY_VERIFY2(!heard.said.isEmpty() && heard.said.last().endsWith(turn),
                             qPrintable(heard.said.join(QLatin1Char('\n'))));
        }
        const QString all = heard.said.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("box: ")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("notice under a box")), qPrintable(all));
        QVERIFY2(!all.contains(lost), qPrintable(all));
        for (qsizetype i = 0; i + 1 < heard.said.size(); ++i)
            if (heard.said[i].startsWith(QStringLiteral("box: ")))
                QVERIFY2(heard.said[i + 1].startsWith(QStringLiteral("box: ")) ||
                             heard.said[i + 1].contains(QStringLiteral("Ход ")),
                         qPrintable(all));
    }

    void withoutTheSwitchTheBoxesComeAndTheJournalHasThemToo() {
        openWindow();
        QVERIFY(!action("newsToJournalAction")->isChecked());
        loadBattleHeavyGame();
        BoxCloser boxes;
        const QList<JournalEntry> said = playUntilTheEnd();
        QVERIFY(!w->isVisible());
        QStringList boxed;
        for (const JournalEntry& e : said)
            if (!e.text.contains(QStringLiteral("ПОБЕДИЛ!")) &&
                !e.text.startsWith(QStringLiteral("За ход")))
                boxed << e.text;
        QVERIFY(boxed.size() > 2);
        QCOMPARE(boxes.texts, boxed);
        QCOMPARE(w->keeping().journal().entries(), said);
    }

    void theSwitchIsRememberedAndTheJournalKeptWithTheGame() {
        action("newsToJournalAction")->trigger();
        w.reset(); // the next start
        w = std::make_unique<GameWindow>(sheets);
        game().random.Seed(11);
        QVERIFY(action("newsToJournalAction")->isChecked());
        game().screen.PlaySound = [](Cue, Playback) {};
        openWindow();
        loadBattleHeavyGame();
        pressTimes(Qt::Key_H, 3);
        const QList<JournalEntry> entries = w->keeping().journal().entries();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.last().turn, 23);
        // The kept game takes its journal along, and brings it back when loaded.
        const QString kept = w->keeping().keptGame().path();
        QVERIFY(!kept.isEmpty());
        w->keeping().keptGame().waitForWrites();
        QCOMPARE(LoadJournal(JournalPathFor(kept), GameDigest(game())), entries);
        w->setGameReady(false);
        w->startShowing();
        QVERIFY(w->keeping().journal().entries().isEmpty());
        QVERIFY(w->files().LoadGame(kept));
        QCOMPARE(w->keeping().journal().entries(), entries);
        // The journal window lists them, newest last.
        press(Qt::Key_J);
        QVERIFY(w->keeping().journalWindow().isVisible());
        auto* text = w->keeping().journalWindow().findChild<QPlainTextEdit*>("JournalText");
        QStringList lines;
        for (const JournalEntry& e : entries)
            lines << JournalWindow::LineOf(e);
        QCOMPARE(text->toPlainText(), lines.join('\n'));
        QVERIFY(lines.last().startsWith(QStringLiteral("Ход 23: ")));
        // It has the keys, for a screen reader to read it; J gives them back to the board.
        QTRY_COMPARE(QApplication::focusWidget(), text);
        press(Qt::Key_J);
        QVERIFY(!w->keeping().journalWindow().isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("boardView"));
    }

    // The player's last cell lost: the board shows it taken before the box tells of it.
    void theDefeatIsToldOnceTheBoardShowsTheLostCell() {
        openWindow();
        for (auto& column : game().board)
            for (Cell& c : column)
                c = Cell{};
        game().board[14][14].owner = PLAYER;
        game().board[14][13].owner = 0;
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            Organism& g = game().organisms[k];
            g.alive = k == PLAYER || k == 0;
            g.size = g.alive;
            g.speed = 4;
            g.spike = k == 0 ? 1000 : 0;
        }
        int cellsAtTheBox = -1;
        QTimer boxes;
        connect(&boxes, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (box->text() == DEFEAT)
                    cellsAtTheBox = game().board[14][14].owner == PLAYER ? 1 : 0;
                box->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept();
            }
        });
        boxes.start(1);
        for (int i = 0; i < 50 && w->isVisible(); ++i)
            press(Qt::Key_H);
        QVERIFY(!w->isVisible());
        QCOMPARE(cellsAtTheBox, 0);
    }

    // Each battle won by its attacker has one line in the journal, spaced as a sentence,
    // while the hint line keeps the game's own wording; an attack on the player is told
    // once, from the player's side.
    void eachBattleIsJournalledOnceInPlainSpacing() {
        openWindow();
        action("newsToJournalAction")->trigger();
        testing::ScriptedRandom draws(game().random);
        draws.Repeat(0);
        Organism* o = game().organisms;
        o[PLAYER].name = "Ва  леонис";
        const QString player = QString::fromStdString(o[PLAYER].name);
        const QString first = QString::fromStdString(o[0].name);
        const QString second = QString::fromStdString(o[1].name);
        for (int i = 0; i < ORGANISM_COUNT; ++i) {
            o[i].alive = 1;
            o[i].size = 10;
            o[i].spike = 0;
        }
        const struct {
            int attacker, defender;
            QStringList lines;
        } battles[] = {
            {0, PLAYER, {QStringLiteral("На нас напал %1 и победил! :-(").arg(first)}},
            {1, 0, {QStringLiteral("%1 напал на %2 и ПОБЕДИЛ!").arg(second, first)}},
            {PLAYER, 1, {QStringLiteral("%1 напал на %2 и ПОБЕДИЛ!").arg(player, second)}},
        };
        for (const auto& battle : battles) {
            const qsizetype before = w->keeping().journal().entries().size();
            o[battle.attacker].spike = 1000;
            Battle(game(), battle.attacker, battle.defender, true);
            o[battle.attacker].spike = 0;
            QStringList lines;
            for (const JournalEntry& e : w->keeping().journal().entries().mid(before))
                lines << e.text;
            QCOMPARE(lines, battle.lines);
            const QString designs = QString::fromStdString(FillIn(
                "%1 напал на  %2 и ПОБЕДИЛ!", {o[battle.attacker].name, o[battle.defender].name}));
            QVERIFY(label("newerHint")->text() == designs || label("olderHint")->text() == designs);
        }
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
