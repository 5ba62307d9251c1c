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

#include "rules/game_state.h"
#include "screen/UGame.h"
#include "shell/UMenu.h"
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
        Tmenu_triven& menu = *w.menu_triven;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        bool played = false;
        WhenReady([&] { return GameReady && Exposed(w.FGame.get()); },
                  [&] {
                      TFGame& game = *w.FGame;
                      QWidget* board = game.findChild<QWidget*>("GameBox");
                      const int x = CurX < BOARD_SIZE - 1 ? CurX + 1 : CurX - 1;
                      Board[x][CurY].visible = 1;
                      Org[PLAYER].agsize = 2;
                      QTest::mousePress(board, Qt::LeftButton, {},
                                        QPoint(x * 12 + 6, CurY * 12 + 6));
                      QCOMPARE(Board[x][CurY].owner, PLAYER);
                      for (int turn = 1; turn <= 3; ++turn)
                          QTest::keyClick(&game, Qt::Key_H);
                      QCOMPARE(Turn, 3);
                      QCOMPARE(game.findChild<QPushButton*>("HOD")->text(), QString("Ход 4"));
                      played = true;
                      QTest::keyClick(&game, Qt::Key_Delete);
                  });
        QTest::mouseClick(menu.BNewGame(), Qt::LeftButton);
        QVERIFY(played);
        QVERIFY(!w.FGame->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
    }
};

QTEST_MAIN(RealDisplayTest)
#include "real_display_test.moc"
