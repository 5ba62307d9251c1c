// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The factor the game starts at: the screen against the factor, the player's choice
// from the command line and the settings, and Qt's own variables, which always win.
#include <QFile>
#include <QTest>

#include "platform/settings.h"
#include "screen/game_window.h"
#include "shell/scale.h"
#include "shell/start_options.h"
#include "tests/temporary_home.h"

using namespace trivens;

// Checks each step behind the starting factor on its own: ChooseScale on made-up screens,
// UserScalingSet on the environment, ReadStartOptions on argument lists, and SaveScale with
// SavedScale on the settings. The first three are table-driven: a _data slot fills named columns,
// and its partner runs once per row and fetches them by name. Environment variables and settings
// outlast a single row, so the tests that touch them clear or finish them before returning. The
// last test shows a real GameWindow to confirm the size constant. QMargins is declared as a
// metatype because one table has a column of that type.
Q_DECLARE_METATYPE(QMargins)

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs private slots in the order declared here and pairs a test with its table by the
    // _data suffix, so the two names must change together.
    void factorFitsTheScreen_data();
    void factorFitsTheScreen();
    void qtVariablesAreThePlayers_data();
    void qtVariablesAreThePlayers();
    void commandLine_data();
    void commandLine();
    void savedChoiceRoundTrip();
    void fittedSizeIsTheGameWindows();
};

// Values in a row must follow the order and types of the columns added here; the last column,
// factor, is the expected result.
void ScaleTest::factorFitsTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("desktopScaling");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("userScaling");
    QTest::addColumn<int>("factor");
    const QMargins usual = USUAL_WINDOW_FRAME;
    const int automatic = AUTOMATIC_SCALE;
    // The area for windows in device pixels; a panel takes its part.
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.0 << usual << automatic << false << 1;
    // With 1920 pixels of width, the height decides: 1048 gives 1, while 1200 in the next row is
    // enough for 2.
    QTest::newRow("1920x1080 with a panel")
        << QSize(1920, 1048) << 1.0 << usual << automatic << false << 1;
    QTest::newRow("1920x1200") << QSize(1920, 1200) << 1.0 << usual << automatic << false << 2;
    QTest::newRow("2560x1440 with a panel")
        << QSize(2560, 1408) << 1.0 << usual << automatic << false << 2;
    QTest::newRow("2560x1600: 3x would leave no room")
        << QSize(2560, 1600) << 1.0 << usual << automatic << false << 2;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 1.0 << usual << automatic << false << 3;
    QTest::newRow("5120x2880") << QSize(5120, 2880) << 1.0 << usual << automatic << false << 4;
    QTest::newRow("7680x4320 stops at 4")
        << QSize(7680, 4320) << 1.0 << usual << automatic << false << 4;
    // The desktop's own scaling comes first; the factor goes on top of it.
    QTest::newRow("3840x2160 at 200%")
        << QSize(3840, 2160) << 2.0 << usual << automatic << false << 1;
    QTest::newRow("5120x2880 at 200%")
        << QSize(5120, 2880) << 2.0 << usual << automatic << false << 2;
    QTest::newRow("3840x2160 at 150%")
        << QSize(3840, 2160) << 1.5 << usual << automatic << false << 2;
    // 2560x1440 divided by 1.25 is 2048x1152, which still holds factor 2; divided by 1.5, in the
    // next row, it is only 1707x960 and falls to 1.
    QTest::newRow("2560x1440 at 125%")
        << QSize(2560, 1440) << 1.25 << usual << automatic << false << 2;
    QTest::newRow("2560x1440 at 150%")
        << QSize(2560, 1440) << 1.5 << usual << automatic << false << 1;
    QTest::newRow("portrait 1600x2560: the width decides")
        << QSize(1600, 2560) << 1.0 << usual << automatic << false << 1;
    // The same 1920x1200 screen gives 2 with the usual frame; a top margin of 120 takes the height
    // that factor 2 needs.
    QTest::newRow("a thick frame costs a factor")
        << QSize(1920, 1200) << 1.0 << QMargins(4, 120, 4, 4) << automatic << false << 1;
    // A default QSize is invalid (-1 by -1), and the result must still be a usable factor, 1.
    QTest::newRow("unknown screen") << QSize() << 1.0 << usual << automatic << false << 1;
    QTest::newRow("chosen 3 that fits") << QSize(3840, 2160) << 1.0 << usual << 3 << false << 3;
    // A choice is an upper limit: 1 stays 1 although 4 would fit here, and 4 in the next row comes
    // down to 2, the automatic result for that screen.
    QTest::newRow("chosen 1 on a big screen")
        << QSize(5120, 2880) << 1.0 << usual << 1 << false << 1;
    QTest::newRow("chosen 4 lowered to what fits")
        << QSize(2560, 1600) << 1.0 << usual << 4 << false << 2;
    QTest::newRow("chosen 2 on a small screen")
        << QSize(1280, 1024) << 1.0 << usual << 2 << false << 1;
    // The result 0 appears just where userScaling is set, so it stays distinct from factor 1, and
    // even a chosen 3 does not override it.
    QTest::newRow("Qt's variables over the automatic")
        << QSize(5120, 2880) << 1.0 << usual << automatic << true << 0;
    QTest::newRow("Qt's variables over a choice")
        << QSize(5120, 2880) << 1.0 << usual << 3 << true << 0;
}

void ScaleTest::factorFitsTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(qreal, desktopScaling);
    QFETCH(QMargins, frame);
    QFETCH(int, chosen);
    QFETCH(bool, userScaling);
    ScaleFacts facts;
    // What Qt reports as the available area: the desktop's logical pixels.
    facts.available = (QSizeF(screen) / desktopScaling).toSize();
    facts.frame = frame;
    facts.chosen = chosen;
    facts.userScaling = userScaling;
    QTEST(ChooseScale(facts), "factor");
}

void ScaleTest::qtVariablesAreThePlayers_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("players");
    QTest::newRow("none") << QByteArray() << QByteArray() << false;
    QTest::newRow("QT_SCALE_FACTOR=1") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1") << true;
    // A variable that is set but empty counts the same as one that is not set.
    QTest::newRow("empty QT_SCALE_FACTOR")
        << QByteArray("QT_SCALE_FACTOR") << QByteArray() << false;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS")
        << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("DP-1=2;") << true;
    // For this variable the value matters: 0 counts as the player's decision and 1 does not,
    // whereas QT_SCALE_FACTOR counts even at 1.
    QTest::newRow("high-DPI scaling off")
        << QByteArray("QT_ENABLE_HIGHDPI_SCALING") << QByteArray("0") << true;
    QTest::newRow("high-DPI scaling on")
        << QByteArray("QT_ENABLE_HIGHDPI_SCALING") << QByteArray("1") << false;
}

void ScaleTest::qtVariablesAreThePlayers() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    const char* const names[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_ENABLE_HIGHDPI_SCALING"};
    // Variables inherited from the shell running the test would otherwise decide the result, even
    // in the row "none".
    for (const char* name : names)
        qunsetenv(name);
    // The row "none" has an empty name, so nothing is set for it.
    if (!variable.isEmpty())
        qputenv(variable.constData(), value);
    // The answer is kept until the variables are cleared, because a failing QTEST returns at once
    // and would leave them set for later tests.
    const bool players = UserScalingSet();
    for (const char* name : names)
        qunsetenv(name);
    QTEST(players, "players");
}

// The exit column is -1 for a start, 0 for help or version, and 2 for arguments that are refused.
void ScaleTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit"); // -1: the game starts
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("file");
    const int starts = -1;
    QTest::newRow("none") << QStringList{} << starts << AUTOMATIC_SCALE << "";
    QTest::newRow("--scale 3") << QStringList{"--scale", "3"} << starts << 3 << "";
    QTest::newRow("--scale=2") << QStringList{"--scale=2"} << starts << 2 << "";
    QTest::newRow("after a file") << QStringList{"game.trv", "--scale", "4"} << starts << 4
                                  << "game.trv";
    QTest::newRow("the last one counts")
        << QStringList{"--scale=4", "--scale", "1"} << starts << 1 << "";
    QTest::newRow("one dash, as Qt's options") << QStringList{"-scale", "2"} << starts << 2 << "";
    QTest::newRow("one dash, joined") << QStringList{"-scale=3"} << starts << 3 << "";
    QTest::newRow("a file after --")
        << QStringList{"--", "--scale=2"} << starts << AUTOMATIC_SCALE << "--scale=2";
    // The value "fusion" must be consumed together with -style; taken as a file, it would make
    // game.trv a second one, which is refused.
    QTest::newRow("Qt's own option")
        << QStringList{"-style", "fusion", "game.trv"} << starts << AUTOMATIC_SCALE << "game.trv";
    QTest::newRow("5 is no factor") << QStringList{"--scale", "5"} << 2 << AUTOMATIC_SCALE << "";
    QTest::newRow("0 is no factor") << QStringList{"--scale=0"} << 2 << AUTOMATIC_SCALE << "";
    QTest::newRow("a fraction") << QStringList{"--scale=1.5"} << 2 << AUTOMATIC_SCALE << "";
    QTest::newRow("no value") << QStringList{"--scale"} << 2 << AUTOMATIC_SCALE << "";
    QTest::newRow("two files") << QStringList{"a.trv", "b.trv"} << 2 << AUTOMATIC_SCALE << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << AUTOMATIC_SCALE << "";
    // A valid factor before -h does not start the game; the request for help still wins.
    QTest::newRow("-h after a factor")
        << QStringList{"--scale=2", "-h"} << 0 << AUTOMATIC_SCALE << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << AUTOMATIC_SCALE << "";
    QTest::newRow("a file named --help")
        << QStringList{"--", "--help"} << starts << AUTOMATIC_SCALE << "--help";
}

void ScaleTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    // The program's name comes first, as in main, so the row's arguments begin at index 1.
    std::vector<QByteArray> bytes{"trivens"};
    for (const QString& a : arguments)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // The non-const data() detaches, giving writable text owned by bytes, so bytes must stay
    // unchanged while argv is in use.
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    // Ends the array as main's argv ends; the count passed below comes from bytes and leaves this
    // null out.
    argv.push_back(nullptr);
    StartOptions options;
    // An empty optional means that the game starts, and value_or turns it into the table's -1.
    QCOMPARE(ReadStartOptions(int(bytes.size()), argv.data(), options).value_or(-1), exit);
    // When the program would exit, the scale and file columns are only fillers and are not
    // compared.
    if (exit == -1) {
        QTEST(options.scale, "scale");
        QTEST(options.file, "file");
    }
}

void ScaleTest::savedChoiceRoundTrip() {
    const testing::TemporaryHome home;
    QCOMPARE(SavedScale(), AUTOMATIC_SCALE); // never chosen
    // Each value is read back without waiting for the file, so a save must be visible at once. The
    // automatic value comes last to show that it replaces a chosen 4.
    for (int scale : {1, 2, 3, 4, AUTOMATIC_SCALE}) {
        SaveScale(scale);
        QCOMPARE(SavedScale(), scale);
    }
    SaveScale(3);
    // The file is opened directly below, so pending writes have to be finished first.
    platform::WaitForSettings();
    QFile file(platform::SettingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("scale=3"));
    // A file edited by hand: anything but a factor is automatic.
    for (const char* nonsense : {"7", "-1", "2.5", "big", ""}) {
        // Writes past SaveScale, so the check falls on SavedScale: 7 and -1 are out of range, and
        // 2.5 must not be cut to 2.
        platform::WriteSetting("display/scale", nonsense);
        QCOMPARE(SavedScale(), AUTOMATIC_SCALE);
    }
    // The writes end before their home goes, or their failure is told to the next test.
    platform::WaitForSettings();
}

// The start fits a size it cannot measure yet; it must be the game window's own.
void ScaleTest::fittedSizeIsTheGameWindows() {
    // Declared before the window that is built from it, and therefore destroyed after it.
    const SpriteSheets sheets = SpriteSheets::FromResources();
    GameWindow game(sheets);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    // size() leaves out the window frame, which ChooseScale receives separately as a margin.
    QCOMPARE(game.size(), GAME_WINDOW_SIZE);
    game.hide();
}

// Supplies main with the application object that the widget test needs; the moc output included
// after it requires the complete class above.
QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
