// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a real display server, X11 or Wayland (tests/on_display.sh starts one):
// the menu window mapped, a new game entered with a click, a cell captured with a click
// on the board, three turns with the key H, and back to the menu with Delete.
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "rules/game.h"
#include "screen/game_window.h"
#include "shell/menu_window.h"
#include "shell/program.h"
#include "tests/temporary_home.h"
#include "when_ready.h"

using namespace trivens;
using testing::WhenReady;

namespace {

bool Exposed(QWidget* widget) {
    return widget->isVisible() && widget->windowHandle() && widget->windowHandle()->isExposed();
}

} // namespace

class RealDisplayTest : public QObject {
    Q_OBJECT
    testing::TemporaryHome home;

private slots:
    void theDisplayIsReal() {
        QVERIFY2(QGuiApplication::platformName() == "xcb" ||
                     QGuiApplication::platformName().startsWith("wayland"),
                 qPrintable(QGuiApplication::platformName()));
    }

    void aGameIsPlayedThroughTheWindows() {
        const ProgramWindows w = CreateProgramWindows();
        MenuWindow& menu = *w.menuWindow;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        bool played = false;
        WhenReady(
            [&] { return w.gameWindow->gameReady() && Exposed(w.gameWindow.get()); },
            [&] {
                GameWindow& window = *w.gameWindow;
                Game& game = window.game();
                const CellPos start = window.Pictures().Cursor.cell;
                QWidget* board = window.findChild<QWidget*>("boardView");
                const int x = start.x < BOARD_SIZE - 1 ? start.x + 1 : start.x - 1;
                game.board[x][start.y].visible = 1;
                game.organisms[PLAYER].aggression = 2;
                QTest::mousePress(board, Qt::LeftButton, {}, QPoint(x * 12 + 6, start.y * 12 + 6));
                QCOMPARE(game.board[x][start.y].owner, PLAYER);
                for (int turn = 1; turn <= 3; ++turn)
                    QTest::keyClick(&window, Qt::Key_H);
                QCOMPARE(game.turn, 3);
                QCOMPARE(window.findChild<QPushButton*>("turnButton")->text(), QString("Ход 4"));
                played = true;
                QTest::keyClick(&window, Qt::Key_Delete);
            });
        QTest::mouseClick(menu.newGameButton(), Qt::LeftButton);
        QVERIFY(played);
        QVERIFY(!w.gameWindow->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
    }
};

QTEST_MAIN(RealDisplayTest)
#include "real_display_test.moc"
