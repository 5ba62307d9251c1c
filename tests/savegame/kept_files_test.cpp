// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept games on the disk: a file for each game and the ten most recent, one writer
// for each file, writes that a link, a slow or failing disk or a cut-short run cannot
// turn against the player, and a failure told in words.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "rules/game.h"
#include "rules/new_game.h"
#include "savegame/game_file.h"
#include "savegame/game_file_commands.h"
#include "savegame/kept_game.h"
#include "savegame/safe_write.h"
#include "tests/file_contents.h"
#include "tests/refusing_disk.h"
#include "tests/temporary_home.h"

using namespace trivens;

namespace {

using testing::Contents;
using testing::Put;

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// A game of `turns` turns, as the rules have it after a new game.
void GameAtTurn(Game& game, int turns) {
    game.random.Seed(3);
    NewGame(game, "Валеонис");
    game.turn = turns;
}

std::int32_t TurnIn(const QString& path) {
    SavedGame game;
    return ParseGame(Contents(path), game).accepted() ? game.turn : -1;
}

int FailingSync(int) {
    errno = EIO;
    return -1;
}

// Holds a write until the test lets it go, ten seconds at most.
std::atomic<bool> syncReleased{false};
int HeldSync(int fd) {
    for (int i = 0; i < 1000 && !syncReleased; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ::fdatasync(fd);
}

} // namespace

class KeptFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aLinkToWhatIsNotARegularFileIsRefused_data();
    void aLinkToWhatIsNotARegularFileIsRefused();
    void aFailedSyncLeavesTheOldFile();
    void aSlowDiskDoesNotHoldTheCaller();
    void eachGameHasItsOwnFileAndTenStay();
    void aGameLoadedAgainGoesOnInItsOwnFile();
    void aGamePlayedElsewhereIsKeptAsANewOne();
    void aLockACrashLeftIsTakenOver_data();
    void aLockACrashLeftIsTakenOver();
    void strayTemporariesGoAtTheStart();
    void aFailureIsToldOnceThenRepeatedUntilASuccess_data();
    void aFailureIsToldOnceThenRepeatedUntilASuccess();
    void aWonOrLostGameTakesItsFileAway();
    void keptGamesAreKnownByTheirNames_data();
    void keptGamesAreKnownByTheirNames();
    void anOrganismsNameMakesAFileName_data();
    void anOrganismsNameMakesAFileName();

private:
    QString folder;
    Game game;
};

void KeptFilesTest::init() {
    folder = KeptGameFolder();
    QVERIFY(!folder.isEmpty());
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    SetFileSync(nullptr);
}

void KeptFilesTest::cleanup() {
    SetFileSync(nullptr);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folder).removeRecursively();
}

void KeptFilesTest::aLinkToWhatIsNotARegularFileIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");
    QTest::newRow("a link to /dev/null") << "null device" << false;
    QTest::newRow("a link to a named pipe") << "pipe" << false;
    QTest::newRow("a link that leads nowhere") << "dangling" << false;
    QTest::newRow("a folder in the file's place") << "folder" << false;
    QTest::newRow("a link to a regular file") << "regular" << true;
}

// What the link leads to is never replaced, written into or opened; a regular file at
// the end of a link is written there and the link stays.
void KeptFilesTest::aLinkToWhatIsNotARegularFileIsRefused() {
    QFETCH(QString, kind);
    QFETCH(bool, written);
    const QString path = QDir(folder).filePath(QStringLiteral("Игра 2026-12-25 03-10.trv"));
    const QString aside = QDir(folder).filePath(QStringLiteral("aside"));
    if (kind == "null device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    } else if (kind == "pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(aside).constData(), 0600), 0);
        QVERIFY(QFile::link(aside, path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(aside, path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(Put(aside, "old"));
        QVERIFY(QFile::setPermissions(aside, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(aside, path));
    }
    const QStringList before = FolderEntries(folder);
    const WriteFailure failure = WriteFileSafely(path, "new");
    QCOMPARE(failure.isEmpty(), written);
    QCOMPARE(FolderEntries(folder), before);
    if (written) {
        QCOMPARE(Contents(aside), QByteArray("new"));
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QFile::permissions(aside) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    QCOMPARE(failure, kind == "folder" ? QStringLiteral("на месте файла папка")
                                       : QStringLiteral("на месте файла не обычный файл"));
    struct stat status;
    QCOMPARE(stat("/dev/null", &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));
}

void KeptFilesTest::aFailedSyncLeavesTheOldFile() {
    const QString path = QDir(folder).filePath(QStringLiteral("game.trv"));
    QVERIFY(Put(path, "old"));
    SetFileSync(FailingSync);
    QCOMPARE(WriteFileSafely(path, "new"), QStringLiteral("ошибка записи на диск"));
    QCOMPARE(Contents(path), QByteArray("old"));
    // "Сохранить" writes the same way.
    GameAtTurn(game, 1);
    QVERIFY(!SaveGameToFile(game, path));
    QCOMPARE(Contents(path), QByteArray("old"));
    QCOMPARE(FolderEntries(folder), QStringList{"game.trv"});
}

// The writes wait for the disk on a thread of their own: the caller's events keep coming,
// and the earlier copy stays until the new one is on the disk.
void KeptFilesTest::aSlowDiskDoesNotHoldTheCaller() {
    KeptGame kept;
    GameAtTurn(game, 1);
    kept.beginNewGame();
    kept.keep(game);
    kept.waitForWrites();
    const QString path = kept.path();
    QCOMPARE(TurnIn(path), 1);

    syncReleased = false;
    SetFileSync(HeldSync);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    game.turn = 2;
    kept.keep(game);
    QTRY_VERIFY(ticks >= 10);
    QCOMPARE(TurnIn(path), 1);
    syncReleased = true;
    kept.waitForWrites();
    QCOMPARE(TurnIn(path), 2);
}

// A new game never replaces the one kept before it; the eleventh takes the oldest away.
void KeptFilesTest::eachGameHasItsOwnFileAndTenStay() {
    KeptGame kept;
    QStringList made;
    for (int g = 0; g < 12; ++g) {
        GameAtTurn(game, 100 + g);
        kept.beginNewGame();
        kept.keep(game);
        kept.waitForWrites();
        made << kept.path();
        QCOMPARE(TurnIn(kept.path()), 100 + g);
        // Apart by more than the file system's clock step, so that the order is by time.
        QTest::qWait(20);
    }
    QVERIFY(QFileInfo(made[0]).fileName().startsWith(QStringLiteral("Игра 20")));
    QList<std::int32_t> turns;
    for (const QString& file : KeptGameFiles())
        turns << TurnIn(file);
    QCOMPARE(turns, (QList<std::int32_t>{111, 110, 109, 108, 107, 106, 105, 104, 103, 102}));
    QCOMPARE(MostRecentKeptGame(), made.last());
    const QStringList newestFirst = KeptGameFiles();
    // A new game left before its first turn makes nothing.
    GameAtTurn(game, 0);
    kept.beginNewGame();
    kept.keep(game);
    kept.waitForWrites();
    QCOMPARE(KeptGameFiles(), newestFirst);
}

void KeptFilesTest::aGameLoadedAgainGoesOnInItsOwnFile() {
    QString first;
    {
        KeptGame kept;
        GameAtTurn(game, 5);
        kept.beginNewGame();
        kept.keep(game);
        first = kept.path();
    }
    KeptGame kept;
    QVERIFY(kept.beginLoadedGame(first));
    QCOMPARE(kept.path(), first);
    game.turn = 6;
    kept.keep(game);
    kept.waitForWrites();
    QCOMPARE(TurnIn(first), 6);
    QCOMPARE(KeptGameFiles(), QStringList{first});
    // Loaded again in the same window, it stays where it is.
    QVERIFY(kept.beginLoadedGame(first));
    QCOMPARE(kept.path(), first);
    // A file elsewhere is kept as a new game.
    const QString elsewhere = QDir(folder).filePath(QStringLiteral("../elsewhere.trv"));
    QVERIFY(kept.beginLoadedGame(elsewhere));
    QVERIFY(kept.path().isEmpty());
}

// The window that plays a kept game holds it; another one plays it as a new game.
void KeptFilesTest::aGamePlayedElsewhereIsKeptAsANewOne() {
    KeptGame playing;
    GameAtTurn(game, 7);
    playing.beginNewGame();
    playing.keep(game);
    playing.waitForWrites();
    const QString path = playing.path();
    const QByteArray before = Contents(path);

    KeptGame second;
    QVERIFY(!second.beginLoadedGame(path));
    game.turn = 8;
    second.keep(game);
    second.waitForWrites();
    QVERIFY(second.path() != path);
    QCOMPARE(Contents(path), before);
    QCOMPARE(TurnIn(second.path()), 8);
    // The lock of a process that is gone is taken over.
    playing.beginNewGame();
    playing.waitForWrites();
    QVERIFY(second.beginLoadedGame(path));
}

void KeptFilesTest::aLockACrashLeftIsTakenOver_data() {
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("an empty lock") << QByteArray("");
    QTest::newRow("garbage") << QByteArray("\0\xff\n\nnot a lock", 14);
    QTest::newRow("a process that is gone") << QByteArray("40000\ntrivens\nhost\n");
}

// What a power cut can leave: the game loaded again is written again, and the oldest
// game goes with its lock once ten newer ones are kept.
void KeptFilesTest::aLockACrashLeftIsTakenOver() {
    QFETCH(QByteArray, left);
    QString path;
    {
        KeptGame kept;
        GameAtTurn(game, 5);
        kept.beginNewGame();
        kept.keep(game);
        kept.waitForWrites();
        path = kept.path();
    }
    QVERIFY(Put(path + ".lock", left));
    {
        KeptGame kept;
        QVERIFY(kept.beginLoadedGame(path));
        game.turn = 6;
        kept.keep(game);
        kept.waitForWrites();
        QCOMPARE(TurnIn(path), 6);
    }
    QVERIFY(Put(path + ".lock", left));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite) &&
            file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    file.close();
    KeptGame kept;
    for (int g = 0; g < KEPT_GAMES_KEPT; ++g) {
        GameAtTurn(game, 10 + g);
        kept.beginNewGame();
        kept.keep(game);
        kept.waitForWrites();
    }
    QList<std::int32_t> turns;
    for (const QString& file : KeptGameFiles())
        turns << TurnIn(file);
    std::sort(turns.begin(), turns.end());
    QCOMPARE(turns, (QList<std::int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    // Its name may serve a new game, with a lock of its own.
    QVERIFY(!QFile::exists(path + ".lock") || kept.path() == path);
}

void KeptFilesTest::strayTemporariesGoAtTheStart() {
    const QDir dir(folder);
    const QStringList stray = {QStringLiteral("Игра 2026-12-25 03-10.trv.tmp-a1B2c3"),
                               QStringLiteral("Последняя игра.trv.Xy12Zw")};
    for (const QString& name : stray)
        QVERIFY(Put(dir.filePath(name), "cut short"));
    // A window that plays its game may be writing it now.
    const QString played = dir.filePath(QStringLiteral("Игра 2026-12-25 03-11.trv"));
    QLockFile lock(played + ".lock");
    QVERIFY(lock.tryLock(0));
    const QStringList kept = {QStringLiteral("Игра 2026-12-25 03-11.trv.tmp-Q9w8E7"),
                              QStringLiteral("Игра 2026-12-25 03-10.trv"),
                              QStringLiteral("Игра 2026-12-25 03-10.trv.history"),
                              QStringLiteral("notes.txt.tmp-a1B2c3x")};
    for (const QString& name : kept)
        QVERIFY(Put(dir.filePath(name), "keep"));
    RemoveStrayTemporaries();
    for (const QString& name : stray)
        QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
}

void KeptFilesTest::aFailureIsToldOnceThenRepeatedUntilASuccess_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason");
    testing::RefusingDisk::AddRows();
    QTest::newRow("the data folder's place taken by a file") << "file"
                                                             << " не папка";
    QTest::newRow("the kept file's place taken by a folder") << "folder"
                                                             << "на месте файла папка";
    QTest::newRow("no home folder") << "no home"
                                    << "нет домашней папки";
}

// The first failure of a game says where and why, a later one says it again, and the
// next success ends it; the game kept before the failures stays whole.
void KeptFilesTest::aFailureIsToldOnceThenRepeatedUntilASuccess() {
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    KeptGame kept;
    QSignalSpy failed(&kept, &KeptGame::keepingFailed);
    QSignalSpy recovered(&kept, &KeptGame::keepingRecovered);
    GameAtTurn(game, 2);
    kept.beginNewGame();
    // The folder's troubles stop the first keep already; the file's troubles a later one.
    const bool folderTrouble = refusal == "file" || refusal == "no home";
    if (!folderTrouble) {
        kept.keep(game);
        kept.waitForWrites();
    }
    const QString path = kept.path();
    const QByteArray before = path.isEmpty() ? QByteArray() : Contents(path);

    const QByteArray home = qgetenv("HOME");
    std::optional<testing::RefusingDisk> disk;
    if (refusal == "read-only" || refusal == "full") {
        disk.emplace(testing::RefusingDisk::KindOf(refusal), folder);
        if (!disk->refuses())
            QSKIP("this root may not act as another user");
    } else if (refusal == "file") {
        QDir(folder).removeRecursively();
        QVERIFY(Put(folder, "not a folder"));
    } else if (refusal == "folder") {
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path));
    } else {
        qputenv("HOME", "");
    }
    for (int turn = 3; turn <= 5; ++turn) {
        game.turn = turn;
        kept.keep(game);
        kept.waitForWrites();
    }
    QTRY_COMPARE(failed.size(), 3);
    disk.reset();
    qputenv("HOME", home);
    if (refusal == "file") {
        QFile::remove(folder);
        QDir().mkpath(folder);
    }
    if (refusal == "folder")
        QDir(path).removeRecursively();

    for (int i = 0; i < 3; ++i) {
        const QString text = failed[i][0].toString();
        QVERIFY2(text.startsWith(QStringLiteral("Игру не удаётся сохранить в ")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(failed[i][1].toBool(), i == 0);
    }
    if (!folderTrouble) {
        QVERIFY2(failed[0][0].toString().contains(path) || failed[0][0].toString().contains(folder),
                 qPrintable(failed[0][0].toString()));
        if (refusal != "folder")
            QCOMPARE(Contents(path), before);
    }
    QCOMPARE(recovered.size(), 0);
    game.turn = 6;
    kept.keep(game);
    kept.waitForWrites();
    QTRY_COMPARE(recovered.size(), 1);
    QCOMPARE(TurnIn(kept.path()), 6);
    QVERIFY(!FolderEntries(folder).join(' ').contains(".tmp-"));
}

void KeptFilesTest::aWonOrLostGameTakesItsFileAway() {
    KeptGame kept;
    GameAtTurn(game, 3);
    kept.beginNewGame();
    kept.keep(game);
    kept.waitForWrites();
    const QString path = kept.path();
    QVERIFY(QFile::exists(path));
    game.organisms[PLAYER].alive = 0;
    kept.keep(game);
    kept.waitForWrites();
    QVERIFY(!QFile::exists(path));
    QVERIFY(kept.path().isEmpty());
    QCOMPARE(FolderEntries(folder), QStringList());
}

void KeptFilesTest::keptGamesAreKnownByTheirNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("an earlier version's game") << "Игра 2026-12-25 03-10.trv" << true;
    QTest::newRow("and its second of the minute") << "Игра 2026-12-25 03-10 (2).trv" << true;
    QTest::newRow("the one file of the first versions") << "Последняя игра.trv" << true;
    QTest::newRow("with the organism") << "Игра 2026-12-25 03-10 - Валеонис.trv" << true;
    QTest::newRow("in English, a third") << "Game 2026-12-25 03-10 - Valeonis (3).trv" << true;
    QTest::newRow("a game the player saved there") << "мой.trv" << false;
    QTest::newRow("no minute") << "Игра - Валеонис.trv" << false;
    QTest::newRow("another kind of file") << "Игра 2026-12-25 03-10.txt" << false;
}

// Old kept games stay kept games, and a player's own file in the folder never is one.
void KeptFilesTest::keptGamesAreKnownByTheirNames() {
    QFETCH(QString, name);
    QFETCH(bool, kept);
    QCOMPARE(IsKeptGame(QDir(folder).filePath(name)), kept);
}

void KeptFilesTest::anOrganismsNameMakesAFileName_data() {
    QTest::addColumn<QString>("organism");
    QTest::addColumn<QString>("name");
    QTest::newRow("as it is") << "Валеонис"
                              << "Игра 2026-12-25 03-10 - Валеонис (2).trv";
    QTest::newRow("no folders, no hidden file") << "../Злой/Тривен"
                                                << "Игра 2026-12-25 03-10 - _Злой_Тривен (2).trv";
    QTest::newRow("nothing to name") << " . "
                                     << "Игра 2026-12-25 03-10 (2).trv";
    QTest::newRow("forty letters at most")
        << QString(50, u'ж') << "Игра 2026-12-25 03-10 - " + QString(40, u'ж') + " (2).trv";
}

// Whatever the player called the organism, its game is a file of the folder and a kept game.
void KeptFilesTest::anOrganismsNameMakesAFileName() {
    QFETCH(QString, organism);
    QFETCH(QString, name);
    const QString made = KeptGameName(QDateTime(QDate(2026, 12, 25), QTime(3, 10)), organism, 2);
    QCOMPARE(made, name);
    QVERIFY(IsKeptGame(QDir(folder).filePath(made)));
}

int main(int argc, char** argv) {
    const testing::TemporaryHome home;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trivens"));
    KeptFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "kept_files_test.moc"
