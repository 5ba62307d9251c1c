// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start as the program makes it: the screen looked at before the application object,
// the factor the windows then have, and what is left in the environment for programs
// started from the game. The screens are the offscreen platform's, of a given size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "shell/program.h"
#include "shell/program_start.h"
#include "shell/scale.h"

using namespace trivens;

namespace {

struct Start {
    QSize screen;
    std::vector<std::string> arguments;
};

class StartScaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home = std::make_unique<QTemporaryDir>();
        // The saved choice is looked for here, never in the real home folder.
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home->filePath("config").toLocal8Bit());
    }
    static void TearDownTestSuite() { home.reset(); }

    void SetUp() override {
        qunsetenv("QT_SCALE_FACTOR");
        QFile::remove(platform::SettingsPath());
    }
    void TearDown() override {
        qunsetenv("QT_SCALE_FACTOR");
        QFile::remove(platform::SettingsPath());
    }

    // Starts as main() does on a screen of that size and returns the factor of a window;
    // `left` gets what QT_SCALE_FACTOR holds once the application object exists.
    static qreal Run(
        const Start& start, QByteArray& left, const std::function<void()>& whileRunning = [] {}) {
        const QString config = home->filePath("screen.json");
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1,)"
                                  R"( "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                       .arg(start.screen.width())
                       .arg(start.screen.height())
                       .toUtf8());
        file.close();
        std::vector<std::string> strings{"trivens", "-platform",
                                         "offscreen:configfile=" + config.toStdString()};
        strings.insert(strings.end(), start.arguments.begin(), start.arguments.end());
        std::vector<char*> argv;
        for (std::string& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        int argc = int(strings.size());

        ProgramStart programStart;
        EXPECT_FALSE(programStart.readCommandLine(argc, argv.data()));
        const auto app = programStart.makeApplication(argc, argv.data());
        left = qgetenv("QT_SCALE_FACTOR");
        // A window made after the variable is gone keeps the factor all the same.
        QWidget window;
        window.resize(100, 100);
        window.show();
        whileRunning();
        return window.devicePixelRatio();
    }

    static inline std::unique_ptr<QTemporaryDir> home;
};

TEST_F(StartScaleTest, BigScreenStartsAtTwoAndLeavesNothingBehind) {
    qputenv("SESSION_MANAGER", "local/desk:@/tmp/.ICE-unix/1");
    QByteArray left;
    EXPECT_EQ(Run({{2560, 1600}, {}}, left), 2.0);
    EXPECT_TRUE(left.isEmpty());
    // The look at the screen stays out of the session, which the game itself then joins.
    EXPECT_EQ(qgetenv("SESSION_MANAGER"), QByteArray("local/desk:@/tmp/.ICE-unix/1"));
    qunsetenv("SESSION_MANAGER");
}

TEST_F(StartScaleTest, SmallScreenStaysAtOne) {
    QByteArray left;
    EXPECT_EQ(Run({{1280, 1024}, {}}, left), 1.0);
    EXPECT_TRUE(left.isEmpty());
}

TEST_F(StartScaleTest, PlayersVariableWinsAndStays) {
    qputenv("QT_SCALE_FACTOR", "1");
    QByteArray left;
    EXPECT_EQ(Run({{2560, 1600}, {"--scale", "3"}}, left), 1.0);
    EXPECT_EQ(left, QByteArray("1"));
}

TEST_F(StartScaleTest, SavedChoiceAndTheCommandLineOverIt) {
    SaveScale(3);
    QByteArray left;
    EXPECT_EQ(Run({{3840, 2160}, {}}, left), 3.0);
    EXPECT_EQ(Run({{3840, 2160}, {"--scale=1"}}, left), 1.0);
    EXPECT_EQ(Run({{3840, 2160}, {"--scale", "4"}}, left), 3.0); // 4 does not fit: lowered
}

// The scale menu ticks the factor the game runs at, also where the chosen one did not fit.
TEST_F(StartScaleTest, TheMenuTicksTheFactorInEffect) {
    SaveScale(2);
    QByteArray left;
    const auto ticked = [](const char* item) {
        const ProgramWindows windows = CreateProgramWindows();
        EXPECT_TRUE(windows.gameWindow->findChild<QAction*>(item)->isChecked()) << item;
    };
    EXPECT_EQ(Run({{1280, 1024}, {}}, left, [&] { ticked("scale1Action"); }), 1.0);
    EXPECT_EQ(Run({{2560, 1600}, {}}, left, [&] { ticked("scale2Action"); }), 2.0);
    SaveScale(AUTOMATIC_SCALE);
    EXPECT_EQ(Run({{2560, 1600}, {}}, left, [&] { ticked("scaleAutoAction"); }), 2.0);
    EXPECT_EQ(Run({{2560, 1600}, {"--scale", "1"}}, left, [&] { ticked("scale1Action"); }), 1.0);
}

} // namespace
