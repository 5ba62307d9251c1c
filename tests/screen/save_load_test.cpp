// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Save and Load commands of the game window, with every dialog answered by the test:
// a played game comes back whole, and no failure ever costs the player a game or a file.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <optional>

#include "platform/file_dialog.h"
#include "platform/settings.h"
#include "rules/game_state.h"
#include "rules/player_actions.h"
#include "rules/random.h"
#include "rules/screen_requests.h"
#include "rules/turn.h"
#include "rules/visibility.h"
#include "savegame/game_file.h"
#include "savegame/kept_game.h"
#include "screen/game_window.h"
#include "tests/screen/game_look.h"
#include "tests/slow_disk.h"
#include "tests/temporary_home.h"
#include "tests/window_control.h"

using namespace trivens;
using platform::FileDialog;

namespace {

// Everything of the game that a load could change, to tell "untouched" apart.
struct Snapshot {
    QByteArray file;
    QByteArray visible;
    QString caption;

    static Snapshot Take(GameWindow& w) {
        Snapshot s{*EncodeGame(CaptureGame(w.game())),
                   {},
                   testing::Control<QPushButton>(w, "turnButton")->text()};
        for (const auto& column : w.game().board)
            for (const Cell& cell : column)
                s.visible.append(char(cell.visible));
        return s;
    }
    bool operator==(const Snapshot&) const = default;

    // What QCOMPARE shows: the caption, and digests that tell which of the rest differs.
    friend char* toString(const Snapshot& s) {
        const auto digest = [](const QByteArray& bytes) {
            return QString::fromLatin1(
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
        };
        const QString text = s.caption + ", file " + digest(s.file) + ", fog " + digest(s.visible);
        return qstrdup(text.toUtf8().constData());
    }
};

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class SaveLoadTest : public QObject {
    Q_OBJECT

    const testing::TemporaryHome home;
    SpriteSheets sheets;
    std::unique_ptr<GameWindow> w;

    Game& game() { return w->game(); }
    BoardCursor& cursor() { return w->Pictures().Cursor; }
    std::unique_ptr<QTemporaryDir> dir;
    QStringList messages;
    QStringList cues;
    // What the next dialog answers, and what each dialog proposed when it opened.
    std::optional<QString> answer;
    QList<FileDialog::Kind> kinds;
    QStringList proposed;

    QString path(const char* name) const { return dir->filePath(QString::fromUtf8(name)); }

    void playTurns(int n) {
        for (int i = 0; i < n; ++i)
            w->runRule([this] { EndTurn(game()); });
    }

    void save(const QString& where) {
        answer = where;
        w->files().saveGame();
    }
    void load(const QString& from) {
        answer = from;
        w->files().openGame();
    }

private slots:
    void initTestCase() {
        QVERIFY(testing::LoadGameLook(sheets));
        FileDialog::SetAnswerer([this](const FileDialog& d) {
            kinds << d.kind();
            proposed << d.proposedPath();
            return answer;
        });
    }
    void cleanupTestCase() { FileDialog::SetAnswerer({}); }

    void init() {
        // No folder remembered from an earlier test.
        platform::WaitForSettings();
        QFile::remove(platform::SettingsPath());
        // Nor a game an earlier test's window kept: the Open dialog would propose it.
        if (const QString kept = KeptGameFolder(); !kept.isEmpty())
            QVERIFY(QDir(kept).removeRecursively());
        dir = std::make_unique<QTemporaryDir>();
        w = std::make_unique<GameWindow>(sheets);
        game().random.Seed(11);
        w->startShowing();
        messages.clear();
        cues.clear();
        kinds.clear();
        proposed.clear();
        game().screen.ShowMessage = [this](const std::string& t) {
            messages << QString::fromStdString(t);
        };
        game().screen.PlaySound = [this](Cue cue, Playback) { cues << CueFileName(cue); };
    }
    void cleanup() { w.reset(); }

    void aPlayedGameComesBackWhole() {
        playTurns(40);
        game().organisms[PLAYER].captured = 1;
        game().organisms[PLAYER].mutated = 1;
        UpdateVisibility(game());
        const Snapshot saved = Snapshot::Take(*w);
        save(path("game.trv"));
        QVERIFY(messages.isEmpty());
        QCOMPARE(Contents(path("game.trv")), saved.file);

        playTurns(15);
        testing::Control<QWidget>(*w, "helpPanel")->show();
        load(path("game.trv"));
        QVERIFY(messages.isEmpty());
        QCOMPARE(Snapshot::Take(*w), saved);
        QCOMPARE(testing::Control<QPushButton>(*w, "turnButton")->text(), QStringLiteral("Ход 41"));
        QVERIFY(testing::Control<QWidget>(*w, "helpPanel")->isHidden());

        // The per-turn flags came back: no second capture and no second purchase.
        w->runRule([this] { SwitchMutationMode(game()); });
        w->runRule([this] { BuyLevel(game(), Trait::Aggression); });
        QCOMPARE(game().organisms[PLAYER].aggression, CaptureGame(game()).org[PLAYER].aggression);
        QVERIFY(w->panel().mutationMode());
    }

    void loadingLeavesMutationMode() {
        save(path("game.trv"));
        w->panel().setMutationMode(true);
        load(path("game.trv"));
        QVERIFY(!w->panel().mutationMode());
        QVERIFY(testing::Control<QPushButton>(*w, "turnButton")->isEnabled());
        QCOMPARE(testing::Control<QPushButton>(*w, "mutationButton")->text(),
                 QStringLiteral("Мутация +"));
        QVERIFY(cues.isEmpty());
    }

    void aCancelledDialogChangesNothing() {
        w->panel().setMutationMode(true);
        const Snapshot before = Snapshot::Take(*w);
        answer.reset();
        w->files().openGame();
        w->files().saveGame();
        QVERIFY(w->panel().mutationMode());
        QCOMPARE(Snapshot::Take(*w), before);
        QVERIFY(messages.isEmpty());
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    void aFileThatCannotBeLoadedLeavesTheGameAsItWas_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("why");
        QTest::addRow("missing") << QByteArray() << false << "Такого файла нет.";
        QTest::addRow("empty") << QByteArray() << true << "Это не сохранённая игра Тривенов.";
        QTest::addRow("garbage") << QByteArray(6525, '\x7f') << true
                                 << "Это не сохранённая игра Тривенов.";
        // The owners of the cells, and nothing after them.
        QTest::addRow("cut short") << QByteArray(OWNERS_BYTES, '\0') << true
                                   << "Игра повреждена: файл обрывается на записи организма 0.";
    }
    // The box keeps the design's line and says which file and why.
    void aFileThatCannotBeLoadedLeavesTheGameAsItWas() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, exists);
        QFETCH(QString, why);
        if (exists) {
            QFile f(path("bad.trv"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        playTurns(12);
        w->panel().setMutationMode(true);
        const Snapshot before = Snapshot::Take(*w);
        load(path("bad.trv"));
        QCOMPARE(messages,
                 QStringList{"Файл не удается открыть... :(\n" + path("bad.trv") + '\n' + why});
        QVERIFY(!w->panel().mutationMode());
        QCOMPARE(Snapshot::Take(*w), before);
        // The next turn is an ordinary one, not a victory over an emptied board.
        playTurns(1);
        QCOMPARE(messages.size(), 1);
    }

    // A saved game whose player holds no cell ends as a lost battle ends a game: the
    // laugh, the message, back to the menu; the game in progress stays as it was, and
    // the lost one is never kept.
    void aLostGameLoadsAsLost() {
        playTurns(12);
        SavedGame lost = CaptureGame(game());
        for (auto& column : lost.owner)
            for (std::int32_t& owner : column)
                if (owner == PLAYER)
                    owner = FREE;
        lost.org[PLAYER].size = 0;
        lost.org[PLAYER].alive = 0;
        QFile f(path("lost.trv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(*EncodeGame(lost));
        f.close();
        w->show();
        const Snapshot before = Snapshot::Take(*w);
        cues.clear();
        load(path("lost.trv"));
        QCOMPARE(cues, QStringList{"Smeh_1.wav"});
        QCOMPARE(messages, QStringList{"Ну, все, БЛИН! Замочили меня! :-("});
        QVERIFY(!w->isVisible());
        QCOMPARE(Snapshot::Take(*w), before);
        QVERIFY(game().organisms[PLAYER].alive);
        for (const QString& kept : KeptGameFiles())
            QVERIFY(Contents(kept) != Contents(path("lost.trv")));
        QDir(KeptGameFolder()).removeRecursively(); // the next test proposes no kept game
    }

    void aSaveThatCannotBeCreatedSaysSo() {
        QFile blocker(path("plain-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        save(path("plain-file/game().trv"));
        QCOMPARE(messages, QStringList{"Файл не удается создать... :("});
        QCOMPARE(Contents(path("plain-file")), QByteArray());
    }

    // The window goes on while the disk syncs, and the failure is told once it has ended.
    void aSlowSyncLeavesTheWindowGoingAndTellsTheFailureAfter() {
        save(path("game.trv"));
        const QByteArray earlier = Contents(path("game.trv"));
        const testing::SlowFailingDisk disk;
        bool toldAfterTheSync = false;
        game().screen.ShowMessage = [&](const std::string& t) {
            toldAfterTheSync = testing::SlowFailingDisk::synced();
            messages << QString::fromStdString(t);
        };
        int ticks = 0;
        int ticksWithAMessage = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            ticksWithAMessage += !messages.isEmpty();
        });
        timer.start(10);
        // The folder of the save is remembered on the same disk, and fails as well.
        QStringList settingsTold;
        platform::TellSettingsFailures([&](const QString& text) { settingsTold << text; });
        const auto forget = qScopeGuard([] { platform::TellSettingsFailures({}); });
        save(path("game.trv"));
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QCOMPARE(ticksWithAMessage, 0);
        QCOMPARE(messages, QStringList{"Файл не удается создать... :("});
        QVERIFY(toldAfterTheSync);
        QCOMPARE(Contents(path("game.trv")), earlier);
        platform::WaitForSettings();
        QTRY_COMPARE(settingsTold.size(), 1);
        QVERIFY(settingsTold[0].startsWith("Настройки не удаётся сохранить в "));
    }

    // A disk that fills up in the middle of the write: the earlier save survives whole.
    void aSaveThatFailsMidwayKeepsTheEarlierFile() {
        save(path("game.trv"));
        const QByteArray earlier = Contents(path("game.trv"));
        QCOMPARE(earlier.size(), 6525);
        playTurns(30);

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        save(path("game.trv"));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(messages, QStringList{"Файл не удается создать... :("});
        QCOMPARE(Contents(path("game.trv")), earlier);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"game.trv"});
    }

    void savingReplacesAnEarlierFileWithoutAQuestion() {
        QFile old(path("game.trv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older game");
        old.close();
        save(path("game.trv"));
        QVERIFY(messages.isEmpty());
        QCOMPARE(Contents(path("game.trv")), *EncodeGame(CaptureGame(game())));
    }

    void dialogsProposeTheLastPathAndAddTheSuffix() {
        save(path("first"));
        QVERIFY(QFile::exists(path("first.trv")));
        save(path("second.trv"));
        load(path("first"));
        load(path("second.trv"));
        QCOMPARE(kinds, (QList<FileDialog::Kind>{FileDialog::Kind::Save, FileDialog::Kind::Save,
                                                 FileDialog::Kind::Open, FileDialog::Kind::Open}));
        QCOMPARE(proposed, (QStringList{QDir::home().filePath("NewTriven"), path("first.trv"),
                                        QString(), path("first.trv")}));
        QVERIFY(messages.isEmpty());
    }

    // Paths are used whole, however long: no fixed buffer cuts them.
    void aLongPathIsUsedWhole() {
        QString deep = dir->path();
        for (int i = 0; i < 6; ++i)
            deep += QLatin1Char('/') + QString(60, QChar(u'ж'));
        QVERIFY(QDir().mkpath(deep));
        const QString file = deep + QStringLiteral("/сохранение.trv");
        QVERIFY(file.toUtf8().size() > 255);
        save(file);
        QVERIFY(messages.isEmpty());
        QVERIFY(QFile::exists(file));
        load(file);
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(SaveLoadTest)
#include "save_load_test.moc"
