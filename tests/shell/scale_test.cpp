// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The factor the game starts at: the screen against the factor, the player's choice
// from the command line and the settings, and Qt's own variables, which always win.
#include <QFile>
#include <QSettings>
#include <QTest>

#include "screen/UGame.h"
#include "platform/settings.h"
#include "shell/scale.h"
#include "tests/temporary_home.h"

using namespace trivens;

Q_DECLARE_METATYPE(QMargins)

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void factorFitsTheScreen_data();
    void factorFitsTheScreen();
    void qtVariablesAreThePlayers_data();
    void qtVariablesAreThePlayers();
    void commandLineChoice_data();
    void commandLineChoice();
    void printingNeedsNoScreen_data();
    void printingNeedsNoScreen();
    void savedChoiceRoundTrip();
    void fittedSizeIsTheGameWindows();
};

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
    QTest::newRow("2560x1440 at 125%")
        << QSize(2560, 1440) << 1.25 << usual << automatic << false << 2;
    QTest::newRow("2560x1440 at 150%")
        << QSize(2560, 1440) << 1.5 << usual << automatic << false << 1;
    QTest::newRow("portrait 1600x2560: the width decides")
        << QSize(1600, 2560) << 1.0 << usual << automatic << false << 1;
    QTest::newRow("a thick frame costs a factor")
        << QSize(1920, 1200) << 1.0 << QMargins(4, 120, 4, 4) << automatic << false << 1;
    QTest::newRow("unknown screen") << QSize() << 1.0 << usual << automatic << false << 1;
    QTest::newRow("chosen 3 that fits") << QSize(3840, 2160) << 1.0 << usual << 3 << false << 3;
    QTest::newRow("chosen 1 on a big screen")
        << QSize(5120, 2880) << 1.0 << usual << 1 << false << 1;
    QTest::newRow("chosen 4 lowered to what fits")
        << QSize(2560, 1600) << 1.0 << usual << 4 << false << 2;
    QTest::newRow("chosen 2 on a small screen")
        << QSize(1280, 1024) << 1.0 << usual << 2 << false << 1;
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
    QTest::newRow("empty QT_SCALE_FACTOR")
        << QByteArray("QT_SCALE_FACTOR") << QByteArray() << false;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS")
        << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("DP-1=2;") << true;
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
    for (const char* name : names)
        qunsetenv(name);
    if (!variable.isEmpty())
        qputenv(variable.constData(), value);
    const bool players = UserScalingSet();
    for (const char* name : names)
        qunsetenv(name);
    QTEST(players, "players");
}

void ScaleTest::commandLineChoice_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("scale");
    QTest::newRow("none") << QStringList{} << AUTOMATIC_SCALE;
    QTest::newRow("--scale 3") << QStringList{"--scale", "3"} << 3;
    QTest::newRow("--scale=2") << QStringList{"--scale=2"} << 2;
    QTest::newRow("after a file") << QStringList{"game.trv", "--scale", "4"} << 4;
    QTest::newRow("the last one counts") << QStringList{"--scale=4", "--scale", "1"} << 1;
    QTest::newRow("5 is no factor") << QStringList{"--scale", "5"} << AUTOMATIC_SCALE;
    QTest::newRow("0 is no factor") << QStringList{"--scale=0"} << AUTOMATIC_SCALE;
    QTest::newRow("a fraction") << QStringList{"--scale=1.5"} << AUTOMATIC_SCALE;
    QTest::newRow("no value") << QStringList{"--scale"} << AUTOMATIC_SCALE;
    QTest::newRow("one dash, as Qt's options") << QStringList{"-scale", "2"} << 2;
    QTest::newRow("one dash, joined") << QStringList{"-scale=3"} << 3;
    QTest::newRow("a file after --") << QStringList{"--", "--scale=2"} << AUTOMATIC_SCALE;
}

namespace {
// The arguments as main() gets them, the program's name first.
struct Argv {
    explicit Argv(const QStringList& arguments) {
        bytes.push_back("trivens");
        for (const QString& a : arguments)
            bytes.push_back(a.toLocal8Bit());
        for (const QByteArray& b : bytes)
            pointers.push_back(b.constData());
    }
    int argc() const { return int(pointers.size()); }
    const char* const* argv() const { return pointers.data(); }
    std::vector<QByteArray> bytes;
    std::vector<const char*> pointers;
};
} // namespace

void ScaleTest::commandLineChoice() {
    QFETCH(QStringList, arguments);
    const Argv a(arguments);
    QTEST(ScaleFromArguments(a.argc(), a.argv()), "scale");
}

void ScaleTest::printingNeedsNoScreen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("printsOnly");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("a file and a factor") << QStringList{"game.trv", "--scale", "2"} << false;
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-h after a factor") << QStringList{"--scale=2", "-h"} << true;
    QTest::newRow("--version") << QStringList{"--version"} << true;
    QTest::newRow("-v") << QStringList{"-v"} << true;
    QTest::newRow("a file named --help") << QStringList{"--", "--help"} << false;
}

void ScaleTest::printingNeedsNoScreen() {
    QFETCH(QStringList, arguments);
    const Argv a(arguments);
    QTEST(OnlyPrints(a.argc(), a.argv()), "printsOnly");
}

void ScaleTest::savedChoiceRoundTrip() {
    const testing::TemporaryHome home;
    QCOMPARE(SavedScale(), AUTOMATIC_SCALE); // never chosen
    for (int scale : {1, 2, 3, 4, AUTOMATIC_SCALE}) {
        SaveScale(scale);
        QCOMPARE(SavedScale(), scale);
    }
    SaveScale(3);
    platform::OpenSettings()->sync();
    QFile file(platform::OpenSettings()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("scale=3"));
    // A file edited by hand: anything but a factor is automatic.
    for (const char* nonsense : {"7", "-1", "2.5", "big", ""}) {
        platform::WriteSetting("display/scale", nonsense);
        QCOMPARE(SavedScale(), AUTOMATIC_SCALE);
    }
}

// The start fits a size it cannot measure yet; it must be the game window's own.
void ScaleTest::fittedSizeIsTheGameWindows() {
    const SpriteSheets sheets = SpriteSheets::FromResources();
    TFGame game(sheets);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QCOMPARE(game.size(), GAME_WINDOW_SIZE);
    game.hide();
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
