// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in progress is kept on every way out and one click away afterwards; a new game
// or a second window never takes an earlier game's place; a won or lost game is not kept;
// a disk that refuses the file is told and costs nothing; and the player's name and
// folders outlive the run, whatever the settings file holds.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <optional>

#include "platform/file_dialog.h"
#include "platform/settings.h"
#include "rules/battle.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "savegame/companion_file.h"
#include "savegame/game_file.h"
#include "savegame/history_file.h"
#include "savegame/kept_game.h"
#include "savegame/records.h"
#include "screen/game_summary.h"
#include "shell/application.h"
#include "shell/kept_game_watch.h"
#include "shell/program.h"
#include "tests/deadline.h"
#include "tests/file_contents.h"
#include "tests/refusing_disk.h"
#include "tests/temporary_home.h"
#include "tests/window_control.h"
#include "when_ready.h"

using namespace trivens;
using platform::FileDialog;
using testing::WhenReady;

namespace {

using testing::Contents;
using testing::Node;

QByteArray GameNow(const ProgramWindows& w) {
    return *EncodeGame(CaptureGame(w.gameWindow->game()));
}

std::int32_t TurnIn(const QByteArray& file) {
    SavedGame game;
    return ParseGame(file, game).accepted() ? game.turn : -1;
}

// The game kept by the window, once its writes are done; the file, when asked.
QByteArray Kept(const ProgramWindows& w, QString* file = nullptr) {
    KeptGame& kept = w.gameWindow->keeping().keptGame();
    kept.waitForWrites();
    if (file)
        *file = kept.path();
    return kept.path().isEmpty() ? QByteArray() : Contents(kept.path());
}

QString HintLine(const ProgramWindows& w) {
    return testing::Control<QLabel>(*w.gameWindow, "newerHint")->text();
}

bool GameOpen(const ProgramWindows& w) {
    return w.gameWindow->isVisible() && w.gameWindow->gameReady();
}

// The program's windows with the game's draws fixed, and the messages of the rules noted
// rather than shown.
struct Program {
    ProgramWindows w = CreateProgramWindows();
    QStringList messages;
    Program() {
        w.gameWindow->game().random.Seed(5);
        w.gameWindow->game().screen.ShowMessage = [this](const std::string& text) {
            messages << QString::fromStdString(text);
        };
    }
    // Shown and active, so the first activation has set up a game.
    void openGame() {
        w.gameWindow->show();
        QVERIFY(QTest::qWaitForWindowActive(w.gameWindow.get()));
        QVERIFY(w.gameWindow->gameReady());
    }
};

void PlayTurns(const ProgramWindows& w, int n) {
    for (int i = 0; i < n; ++i)
        w.gameWindow->endTurn();
}

// A capture after the last turn, so that what is kept on leaving differs from what the
// turn kept.
void CaptureAFreeCell(const ProgramWindows& w) {
    Game& game = w.gameWindow->game();
    game.organisms[PLAYER].aggression = game.organisms[PLAYER].size + 1; // room to grow
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (game.board[x][y].owner == FREE && game.board[x][y].visible &&
                HasNeighbourOwnedBy(game, x, y, PLAYER)) {
                w.gameWindow->boardPlay().clickBoard(x * CELL_PX + 1, y * CELL_PX + 1);
                QCOMPARE(game.board[x][y].owner, PLAYER);
                return;
            }
    QFAIL("no free cell next to the player");
}

enum class WayOut { Esc, Exit, Delete, Menu, CloseButton, SessionEnd, Signal };

void Leave(const ProgramWindows& w, WayOut way, int signal) {
    GameWindow* game = w.gameWindow.get();
    switch (way) {
    case WayOut::Esc:
        QTest::keyClick(game, Qt::Key_Escape);
        break;
    case WayOut::Exit:
        testing::Control<QAction>(*game, "exitAction")->trigger();
        break;
    case WayOut::Delete:
        QTest::keyClick(game, Qt::Key_Delete);
        break;
    case WayOut::Menu:
        testing::Control<QAction>(*game, "backToMenuAction")->trigger();
        break;
    case WayOut::CloseButton:
        game->close();
        break;
    case WayOut::SessionEnd: // what the session manager asks of a program it ends
        QCoreApplication::quit();
        break;
    case WayOut::Signal:
        std::raise(signal);
        break;
    }
}

// Plays the game's own file dialogs with a cancel, noting what each proposed.
struct Proposals {
    QString save, open;
    explicit Proposals(GameWindow& game) {
        FileDialog::SetAnswerer([this](const FileDialog& d) {
            (d.kind() == FileDialog::Kind::Save ? save : open) = d.proposedPath();
            return std::optional<QString>();
        });
        game.files().saveGame();
        game.files().openGame();
        FileDialog::SetAnswerer({});
    }
};

} // namespace

class KeptGameTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QDir(KeptGameFolder()).removeRecursively();
        platform::WaitForSettings();
        QFile::remove(platform::SettingsPath());
    }

    void everyWayOutKeepsTheGame_data();
    void everyWayOutKeepsTheGame();
    void theKeptGameIsOneClickAway();
    void aNewGameKeepsTheEarlierOne();
    void theLoadDialogLeadsToTheKeptGames();
    void theLoadDialogTellsOfTheGameSelected();
    void aWayOutDuringARuleKeepsTheStateAfterIt();
    void aWonOrLostGameIsNotKept_data();
    void aWonOrLostGameIsNotKept();
    void aDiskThatRefusesTheFileIsTold_data();
    void aDiskThatRefusesTheFileIsTold();
    void aGamePlayedInAnotherWindowIsKeptAsANewOne();
    void theNameAndTheFoldersOutliveTheRun_data();
    void theNameAndTheFoldersOutliveTheRun();
    void nonsenseSettingsGiveTheDefaults_data();
    void nonsenseSettingsGiveTheDefaults();
    void theProgramEndsOnAStopSignalAsOnExit_data();
    void theProgramEndsOnAStopSignalAsOnExit();
    void aPlantedFileNeverHoldsTheGame_data();
    void aPlantedFileNeverHoldsTheGame();
};

void KeptGameTest::everyWayOutKeepsTheGame_data() {
    QTest::addColumn<WayOut>("way");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("backToMenu");
    QTest::newRow("Esc") << WayOut::Esc << 0 << false;
    QTest::newRow("Выход") << WayOut::Exit << 0 << false;
    QTest::newRow("Delete") << WayOut::Delete << 0 << true;
    QTest::newRow("Меню") << WayOut::Menu << 0 << true;
    QTest::newRow("close button") << WayOut::CloseButton << 0 << true;
    QTest::newRow("session end") << WayOut::SessionEnd << 0 << false;
    QTest::newRow("SIGTERM") << WayOut::Signal << SIGTERM << false;
    QTest::newRow("SIGHUP") << WayOut::Signal << SIGHUP << false;
    QTest::newRow("SIGINT") << WayOut::Signal << SIGINT << false;
}

// As in the program: the menu runs in the message loop, the game window modally over it.
void KeptGameTest::everyWayOutKeepsTheGame() {
    QFETCH(WayOut, way);
    QFETCH(int, signal);
    QFETCH(bool, backToMenu);
    const Program program;
    const ProgramWindows& w = program.w;
    const KeptGameWatch watch(w);
    MenuWindow& menu = *w.menuWindow;
    menu.show();
    QTimer::singleShot(0, &menu, &MenuWindow::playGame);
    QByteArray atTheTurn, atTheEnd;
    QString file;
    WhenReady([&] { return GameOpen(w); },
              [&] {
                  PlayTurns(w, 5);
                  atTheTurn = Kept(w, &file);
                  CaptureAFreeCell(w);
                  atTheEnd = GameNow(w);
                  Leave(w, way, signal);
                  if (backToMenu)
                      WhenReady([&] { return menu.isVisible(); },
                                [] { QCoreApplication::exit(0); });
              });
    QCOMPARE(QCoreApplication::exec(), 0);
    w.gameWindow->keeping().keptGame().waitForWrites();
    QCOMPARE(TurnIn(atTheTurn), 5);
    QCOMPARE(TurnIn(Contents(file)), 5);
    QVERIFY(atTheEnd != atTheTurn);
    QCOMPARE(Contents(file), atTheEnd);
    QVERIFY(!w.gameWindow->isVisible());
    if (backToMenu)
        QVERIFY(menu.isVisible());
    QVERIFY(program.messages.isEmpty());
}

// The next run's open dialog proposes the game kept last; loading it brings back the
// board and the turn to come, and the game goes on in its own file.
void KeptGameTest::theKeptGameIsOneClickAway() {
    QByteArray kept;
    GameHistory history;
    QString file;
    {
        Program first;
        first.openGame();
        PlayTurns(first.w, 5);
        kept = GameNow(first.w);
        history = first.w.gameWindow->game().history;
        QTest::keyClick(first.w.gameWindow.get(), Qt::Key_Delete);
        Kept(first.w, &file);
    }
    Program second;
    const ProgramWindows& w = second.w;
    second.openGame();
    QCOMPARE(Proposals(*w.gameWindow).open, file);
    QVERIFY(QFileInfo(file).fileName().startsWith(QStringLiteral("Игра 20")));
    FileDialog::SetAnswerer([](const FileDialog& d) { return d.proposedPath(); });
    w.gameWindow->files().openGame();
    FileDialog::SetAnswerer({});
    QCOMPARE(testing::Control<QPushButton>(*w.gameWindow, "turnButton")->text(),
             QStringLiteral("Ход 6"));
    QCOMPARE(GameNow(w), kept);
    // The game goes on with its history from the first turn.
    QCOMPARE(w.gameWindow->game().history, history);
    PlayTurns(w, 1);
    QCOMPARE(TurnIn(Kept(w)), 6);
    QCOMPARE(KeptGameFiles(), QStringList{file});
}

// The Load dialog leads to the kept games: it never proposes the game in progress itself,
// a file refused elsewhere takes it nowhere, and each kept game carries its organism's
// name.
void KeptGameTest::theLoadDialogLeadsToTheKeptGames() {
    Program program;
    const ProgramWindows& w = program.w;
    program.openGame();
    PlayTurns(w, 1);
    QString first;
    Kept(w, &first);
    QVERIFY2(QFileInfo(first).fileName().endsWith(QStringLiteral(" - Валеонис.trv")),
             qPrintable(first));
    QCOMPARE(Proposals(*w.gameWindow).open, KeptGameFolder() + '/');
    QString place;
    FileDialog::SetAnswerer([&place](const FileDialog& d) {
        place = d.place();
        return std::optional<QString>();
    });
    w.gameWindow->files().openGame();
    FileDialog::SetAnswerer({});
    QCOMPARE(place, KeptGameFolder());

    w.gameWindow->backToMenu();
    w.gameWindow->setGameReady(false);
    w.gameWindow->startShowing();
    PlayTurns(w, 1);
    QString second;
    Kept(w, &second);
    QVERIFY(second != first);
    QCOMPARE(Proposals(*w.gameWindow).open, first);

    QTemporaryDir elsewhere;
    const QString broken = elsewhere.filePath("сломанная.trv");
    {
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a game");
    }
    FileDialog::SetAnswerer([&broken](const FileDialog&) { return broken; });
    w.gameWindow->files().openGame();
    FileDialog::SetAnswerer({});
    QCOMPARE(program.messages.size(), 1);
    QCOMPARE(Proposals(*w.gameWindow).open, first);
    QCOMPARE(platform::ReadSetting(platform::keys::OPEN_FOLDER), std::nullopt);
}

// A new game never replaces the one kept before it: left at once it makes nothing, and
// played it gets a file of its own.
void KeptGameTest::aNewGameKeepsTheEarlierOne() {
    Program program;
    const ProgramWindows& w = program.w;
    program.openGame();
    PlayTurns(w, 30);
    w.gameWindow->backToMenu();
    QString longGame;
    const QByteArray earlier = Kept(w, &longGame);
    QCOMPARE(TurnIn(earlier), 30);
    for (const bool played : {false, true}) {
        w.gameWindow->setGameReady(false);
        w.gameWindow->startShowing();
        QCOMPARE(w.gameWindow->game().turn, 0);
        if (played)
            PlayTurns(w, 1);
        w.gameWindow->backToMenu();
        QString file;
        Kept(w, &file);
        QCOMPARE(Contents(longGame), earlier);
        QCOMPARE(KeptGameFiles().size(), played ? 2 : 1);
        if (played) {
            QVERIFY(file != longGame);
            QCOMPARE(TurnIn(Contents(file)), 1);
        }
    }
}

// The Load dialog tells of the game selected, from what its file holds, and of a file the
// game cannot read, why; reading writes nothing and takes no lock, so the game in
// progress keeps its file.
void KeptGameTest::theLoadDialogTellsOfTheGameSelected() {
    Program program;
    const ProgramWindows& w = program.w;
    program.openGame();
    PlayTurns(w, 3);
    const Game& game = w.gameWindow->game();
    QString kept;
    const QByteArray before = Kept(w, &kept);
    const QDateTime keptAt = QFileInfo(kept).lastModified();
    const QString broken = QFileInfo(kept).dir().filePath(QStringLiteral("Сломанная.trv"));
    QVERIFY(testing::Put(broken, QByteArrayLiteral("не игра")));
    const QString told = QStringLiteral("%1, ход %2, клеток: %3 (")
                             .arg(QString::fromStdString(game.organisms[PLAYER].name))
                             .arg(game.turn + 1)
                             .arg(game.organisms[PLAYER].size);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = true;
        const auto close = qScopeGuard([dialog] { dialog->reject(); });
        auto* line = testing::Control<QLabel>(*dialog, "fileDescription");
        // Their folder, the game in progress being the only kept game.
        QCOMPARE(line->text(), QString());
        dialog->selectFile(kept);
        QTRY_VERIFY2(line->text().startsWith(told), qPrintable(line->text() + " / " + told));
        dialog->selectFile(broken);
        QTRY_VERIFY2(line->text().startsWith(QStringLiteral("Не читается: ")),
                     qPrintable(line->text()));
        dialog->selectFile(QFileInfo(kept).path());
        QTRY_COMPARE(line->text(), QString());
    });
    w.gameWindow->files().openGame();
    QVERIFY(shown);
    QCOMPARE(Contents(kept), before);
    QCOMPARE(QFileInfo(kept).lastModified(), keptAt);
    // Still the game in progress's own: the next turn is kept in the same file.
    PlayTurns(w, 1);
    QString next;
    QCOMPARE(TurnIn(Kept(w, &next)), game.turn);
    QCOMPARE(next, kept);
}

// A way out taken while a rule waits on its message box (a battle halfway through) keeps
// the game once the rule has finished, never the state halfway.
void KeptGameTest::aWayOutDuringARuleKeepsTheStateAfterIt() {
    Program program;
    const ProgramWindows& w = program.w;
    program.openGame();
    PlayTurns(w, 2);
    const QByteArray before = Kept(w);
    QByteArray halfway;
    Game& game = w.gameWindow->game();
    w.gameWindow->runRule([&] {
        game.organisms[PLAYER].aminoAcids += 100;
        halfway = GameNow(w);
        w.gameWindow->keeping().keepGame();
        QCOMPARE(Kept(w), before);
        game.organisms[PLAYER].aminoAcids += 100;
    });
    QVERIFY(GameNow(w) != halfway);
    QCOMPARE(Kept(w), GameNow(w));
}

void KeptGameTest::aWonOrLostGameIsNotKept_data() {
    QTest::addColumn<bool>("won");
    QTest::addColumn<bool>("pipeForLock");
    QTest::newRow("victory") << true << false;
    QTest::newRow("defeat") << false << false;
    // The records' lock a pipe: the summary and the menu come all the same.
    QTest::newRow("victory, the records' lock a pipe") << true << true;
}

void KeptGameTest::aWonOrLostGameIsNotKept() {
    QFETCH(bool, won);
    QFETCH(bool, pipeForLock);
    const QString lock = RecordsPath() + ".lock";
    if (pipeForLock) {
        QVERIFY(QDir().mkpath(QFileInfo(lock).path()));
        QCOMPARE(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    }
    const auto removePipe = qScopeGuard([&] {
        if (pipeForLock)
            QFile::remove(lock);
    });
    const testing::Watchdog watchdog("the end of the game", std::chrono::seconds(120));
    Program program;
    const ProgramWindows& w = program.w;
    program.openGame();
    PlayTurns(w, 2);
    QString file;
    Kept(w, &file);
    QVERIFY(QFile::exists(file));
    QVERIFY(QFile::exists(HistoryPathBeside(file)));
    // "Итоги игры" comes between the last message and the menu.
    bool summarised = false;
    WhenReady([] { return qobject_cast<GameSummary*>(QApplication::activeModalWidget()); },
              [&] {
                  summarised = !program.messages.isEmpty() && w.gameWindow->isVisible();
                  QApplication::activeModalWidget()->findChild<QPushButton*>("BClose")->click();
              });
    Game& game = w.gameWindow->game();
    if (won) {
        // Every opponent's cells are freed; the next turn finds them all dead.
        for (auto& column : game.board)
            for (Cell& cell : column)
                if (cell.owner != PLAYER)
                    cell.owner = FREE;
        w.gameWindow->endTurn();
    } else {
        // An overwhelming opponent takes the player's last cell.
        game.organisms[0].spike = game.organisms[0].blades = 500;
        game.organisms[PLAYER].size = 1;
        w.gameWindow->runRule([&game] { Battle(game, 0, PLAYER, true); });
    }
    QVERIFY(summarised);
    QVERIFY(!w.gameWindow->isVisible());
    WaitForRecords();
    QCoreApplication::processEvents();
    // The end of the game is the last message, but for records that cannot be written,
    // which are told after it.
    const qsizetype ending = program.messages.size() - (pipeForLock ? 2 : 1);
    QVERIFY(ending >= 0);
    QVERIFY(program.messages[ending].startsWith(won ? "УРА-А-А!" : "Ну, все, БЛИН!"));
    if (pipeForLock) {
        QVERIFY(program.messages.last().startsWith("Рекорды не удаётся сохранить"));
        QVERIFY(QFileInfo::exists(lock) && !QFileInfo(lock).isFile());
        QVERIFY(!QFile::exists(RecordsPath()));
    }
    Kept(w);
    QVERIFY(!QFile::exists(file));
    QVERIFY(!QFile::exists(HistoryPathBeside(file)));
    w.gameWindow->keeping().keepGame(); // a way out after the end keeps nothing either
    Kept(w);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(KeptGameFiles(), QStringList());
}

void KeptGameTest::aDiskThatRefusesTheFileIsTold_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason");
    testing::RefusingDisk::AddRows();
}

// Turns while the disk refuses: the first failure shows a message box that says where and
// why, the hint line says it again at each later one, the game goes on and the copy kept
// before stays byte for byte; the first keep that succeeds again clears the hint.
void KeptGameTest::aDiskThatRefusesTheFileIsTold() {
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    Program program;
    const ProgramWindows& w = program.w;
    program.openGame();
    PlayTurns(w, 2);
    const QString folder = KeptGameFolder();
    QString file;
    const QByteArray kept = Kept(w, &file);
    const GameHistory keptHistory = w.gameWindow->game().history;
    QCOMPARE(TurnIn(kept), 2);

    {
        testing::RefusingDisk disk(testing::RefusingDisk::KindOf(refusal), folder);
        if (!disk.refuses())
            QSKIP("this root may not act as another user");
        PlayTurns(w, 3);
        Kept(w);
    }

    QTRY_VERIFY(HintLine(w).startsWith(QStringLiteral("Игру не удаётся сохранить в ")));
    QCOMPARE(program.messages.size(), 1);
    QCOMPARE(program.messages[0], HintLine(w));
    QVERIFY2(HintLine(w).contains(reason) && HintLine(w).contains(file), qPrintable(HintLine(w)));
    QCOMPARE(w.gameWindow->game().turn, 5);
    QCOMPARE(Contents(file), kept);
    // The history may have grown ahead of the game that could not be written; the game kept
    // before still finds its own.
    GameHistory taken;
    QVERIFY(DecodeHistory(Contents(HistoryPathBeside(file)), DigestOf(kept), 2, taken));
    QVERIFY(taken == keptHistory);
    QVERIFY(!QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ').contains(".tmp-"));

    QTest::keyClick(w.gameWindow.get(), Qt::Key_Delete);
    QCOMPARE(TurnIn(Kept(w)), 5);
    QTRY_VERIFY(!HintLine(w).startsWith(QStringLiteral("Игру не удаётся")));
    QCOMPARE(program.messages.size(), 1);
}

// Two windows of the game with one home folder, the second one a process of its own: the
// window that plays a kept game holds it, and the other plays it as a new kept game and
// says so.
void KeptGameTest::aGamePlayedInAnotherWindowIsKeptAsANewOne() {
    // The other process knows nothing of the tests' own folders.
    QStandardPaths::setTestModeEnabled(false);
    const auto restore = qScopeGuard([] { QStandardPaths::setTestModeEnabled(true); });
    QVERIFY(QDir().mkpath(KeptGameFolder()));
    const auto played = std::make_unique<Game>();
    played->random.Seed(2);
    NewGame(*played, "Валеонис");
    played->turn = 4;
    const QString file =
        QDir(KeptGameFolder())
            .filePath(KeptGameName(QDateTime::currentDateTime().addDays(-1), "Валеонис", 1));
    const QByteArray game = *EncodeGame(CaptureGame(*played));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(game), game.size());
    }

    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QStringLiteral(TRIVENS_PROGRAM), {file});
    QVERIFY(other.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file + ".lock"), 30000);

    {
        Program program;
        const ProgramWindows& w = program.w;
        program.openGame();
        QVERIFY(w.gameWindow->files().LoadGame(file));
        QCOMPARE(HintLine(w),
                 QStringLiteral("Эта игра идёт в другом окне: здесь она сохраняется как новая"));
        PlayTurns(w, 1);
        QString mine;
        QCOMPARE(TurnIn(Kept(w, &mine)), 5);
        QVERIFY(mine != file);
        QCOMPARE(Contents(file), game);
    }
    QCOMPARE(kill(pid_t(other.processId()), SIGTERM), 0);
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(TurnIn(Contents(file)), 4);
    QVERIFY(!QFile::exists(file + ".lock"));
    QCOMPARE(KeptGameFiles().size(), 2);
    QDir(KeptGameFolder()).removeRecursively();
}

void KeptGameTest::theNameAndTheFoldersOutliveTheRun_data() {
    QTest::addColumn<bool>("stopped");
    QTest::newRow("the dialog closed") << false;
    QTest::newRow("the program stopped with the dialog open") << true;
}

// A run ends and another begins: the name dialog starts with the name last left in it,
// new games carry it, and each file dialog proposes the folder last used in it.
void KeptGameTest::theNameAndTheFoldersOutliveTheRun() {
    QFETCH(bool, stopped);
    QTemporaryDir saves, opened;
    {
        const Program first;
        const ProgramWindows& w = first.w;
        const KeptGameWatch watch(w);
        w.gameWindow->startShowing();
        FileDialog::SetAnswerer([&](const FileDialog& d) {
            return d.kind() == FileDialog::Kind::Save ? saves.filePath("мой.trv")
                                                      : opened.filePath("чужой.trv");
        });
        w.gameWindow->files().saveGame();
        QVERIFY(QFile::copy(saves.filePath("мой.trv"), opened.filePath("чужой.trv")));
        w.gameWindow->files().openGame();
        FileDialog::SetAnswerer({});

        QLineEdit* edit = w.nameDialog->nameEdit();
        QCOMPARE(edit->text(), QStringLiteral("Валеонис"));
        w.menuWindow->show();
        QTimer::singleShot(0, w.menuWindow.get(), &MenuWindow::askName);
        WhenReady([&] { return w.nameDialog->isVisible(); },
                  [&] {
                      edit->setText(QStringLiteral("Ёжик"));
                      if (stopped) {
                          std::raise(SIGTERM);
                      } else {
                          w.nameDialog->close(); // the close button keeps it as "Ок!" does
                          QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
                      }
                  });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
    const Program second;
    const ProgramWindows& w = second.w;
    QCOMPARE(w.nameDialog->nameEdit()->text(), QStringLiteral("Ёжик"));
    w.gameWindow->startShowing();
    QCOMPARE(QString::fromStdString(w.gameWindow->game().organisms[PLAYER].name),
             QStringLiteral("Ёжик"));
    const Proposals proposed(*w.gameWindow);
    QCOMPARE(proposed.save, QDir(saves.path()).filePath("NewTriven"));
    QCOMPARE(proposed.open, opened.path() + '/');
}

void KeptGameTest::nonsenseSettingsGiveTheDefaults_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("not a settings file") << QByteArray("\x89PNG\r\n\x1a\n[[\xff\xfe=\n=");
    QTest::newRow("a name too long") << QByteArray("[player]\nname=Абвгдежзийклмнопр\n");
    QTest::newRow("a name no game can store") << QByteArray("[player]\nname=Я😀\n");
    QTest::newRow("a list for a name") << QByteArray("[player]\nname=a, b\n");
    QTest::newRow("folders that are not there")
        << QByteArray("[folders]\nsave=/nonexistent/x\nopen=relative/folder\n");
    QTest::newRow("a folder in place of the file") << QByteArray();
}

void KeptGameTest::nonsenseSettingsGiveTheDefaults() {
    QFETCH(QByteArray, contents);
    const QString file = platform::SettingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile::remove(file);
    if (contents.isEmpty()) {
        QVERIFY(QDir().mkdir(file));
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    const Program program;
    const ProgramWindows& w = program.w;
    QCOMPARE(w.nameDialog->nameEdit()->text(), QStringLiteral("Валеонис"));
    w.gameWindow->startShowing();
    const Proposals proposed(*w.gameWindow);
    QCOMPARE(proposed.save, QDir::home().filePath("NewTriven"));
    QCOMPARE(proposed.open, QString());
    if (contents.isEmpty())
        QVERIFY(QDir().rmdir(file));
}

void KeptGameTest::theProgramEndsOnAStopSignalAsOnExit_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// Once the game started as a player would catches the signal, the signal ends it with
// exit code 0, as "Выход" does, rather than killing it; a game that stops answering fails
// within a minute rather than hold the test.
void EndsOnSignal(QProcess& game, int signal) {
    const QString status = QStringLiteral("/proc/%1/status").arg(game.processId());
    const auto caught = [&] {
        for (const QByteArray& line : Contents(status).split('\n'))
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
        return 0ULL;
    };
    QTRY_VERIFY_WITH_TIMEOUT(caught(), 30000);
    QCOMPARE(kill(pid_t(game.processId()), signal), 0);
    if (!game.waitForFinished(30000)) {
        game.kill();
        game.waitForFinished();
        QFAIL("the game did not end on the signal");
    }
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

// The game itself, started as a player would.
void KeptGameTest::theProgramEndsOnAStopSignalAsOnExit() {
    QFETCH(int, signal);
    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QStringLiteral(TRIVENS_PROGRAM), {});
    QVERIFY(game.waitForStarted());
    EndsOnSignal(game, signal);
}

void KeptGameTest::aPlantedFileNeverHoldsTheGame_data() {
    QTest::addColumn<QString>("planted");
    QTest::newRow("the settings a pipe") << "settings pipe";
    QTest::newRow("the settings a link to a device") << "settings device";
    QTest::newRow("the game's lock a pipe, a temporary beside it") << "lock pipe";
    QTest::newRow("the game's lock a link to a device") << "lock device";
}

// Started as a player would, on files planted where the game keeps its own (in its own
// run the game has no test folders): it shows its window, ends on SIGTERM, and leaves
// what was planted as it was. The device is the test's own, with a null device's numbers.
void KeptGameTest::aPlantedFileNeverHoldsTheGame() {
    QFETCH(QString, planted);
    const QDir home = QDir::home();
    const QString settings = home.filePath(".config/trivens/trivens.conf");
    const QString folder = home.filePath(".local/share/trivens");
    const QString game = QDir(folder).filePath("Игра 2026-12-25 03-10.trv");
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()) && QDir().mkpath(folder));
    const QString device = home.filePath("device");
    QFile::remove(device);
    const bool withDevice = planted.endsWith("device");
    if (withDevice &&
        ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("only root makes a device");
    const QString at = planted.startsWith("settings") ? settings : game + ".lock";
    // What an earlier run of the game left there.
    QFile::remove(at);
    if (withDevice)
        QVERIFY(QFile::link(device, at));
    else
        QCOMPARE(mkfifo(QFile::encodeName(at).constData(), 0600), 0);
    QStringList arguments;
    if (planted.startsWith("lock")) {
        const auto played = std::make_unique<Game>();
        NewGame(*played, "Валеонис");
        played->turn = 3;
        QVERIFY(testing::Put(game, *EncodeGame(CaptureGame(*played))));
        QVERIFY(testing::Put(game + ".tmp-a1b2c3", "cut short"));
        arguments << game;
    }
    const QByteArray before = Node(at) + Node(device);
    QProcess trivens;
    trivens.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    trivens.start(QStringLiteral(TRIVENS_PROGRAM), arguments);
    QVERIFY(trivens.waitForStarted());
    // Long enough for the game to reach the file it was given.
    QTest::qWait(1500);
    EndsOnSignal(trivens, SIGTERM);
    QCOMPARE(Node(at) + Node(device), before);
    QFile::remove(at);
    QFile::remove(device);
    QDir(folder).removeRecursively();
}

int main(int argc, char** argv) {
    const testing::TemporaryHome home;
    TrivensApplication app(argc, argv);
    KeptGameTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "kept_game_test.moc"
