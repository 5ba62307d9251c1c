// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a desktop (tests/on_display.sh starts it): under openbox, keys typed
// through the X server into the menu bar and the journal beside the game window; on a
// bare X server, a window manager that takes the first showing of a window and drops it.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

#include "screen/game_keeping.h"
#include "screen/game_window.h"
#include "screen/journal_window.h"
#include "shell/menu_window.h"
#include "shell/program.h"
#include "tests/file_contents.h"
#include "tests/temporary_home.h"
#include "tests/window_control.h"

using namespace trivens;
using testing::Control;

namespace {

// A key as the player types it, into the window that has the focus.
void Type(const QString& key) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}), 0);
    // A key that closes a window may stay held in the server.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key});
}

bool Exposed(const QWidget& window) {
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// True once the connection has seen a request to map a window, which it does not grant.
bool MapRequested(xcb_connection_t* manager) {
    bool requested = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(manager)) {
        requested = requested || (event->response_type & ~0x80) == XCB_MAP_REQUEST;
        std::free(event);
    }
    return requested;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    testing::TemporaryHome home;
    ProgramWindows windows;

    GameWindow& shownGame() {
        GameWindow& game = *windows.gameWindow;
        // Esc would end the program with the menu window.
        disconnect(&game, &GameWindow::exitRequested, nullptr, nullptr);
        game.show();
        if (!QTest::qWaitForWindowActive(&game))
            qFatal("the game window never became active");
        // Framed and centred by now.
        QTest::qWait(300);
        return game;
    }

private slots:
    void init() { windows = CreateProgramWindows(); }
    void cleanup() {
        windows.aboutBox.reset();
        windows.nameDialog.reset();
        windows.gameWindow.reset();
        windows.menuWindow.reset();
    }

    // Alt alone and a menu closed with Esc leave the bar with the keys and a menu title
    // highlighted; F10 opens the first menu; each Esc goes back one step, and once out of
    // the bar the game's own keys act at once.
    void theMenuBarShowsWhenItHasTheKeys() {
        GameWindow& game = shownGame();
        auto* bar = Control<QMenuBar>(game, "menuBar");
        QAction* first = bar->actions().constFirst();
        const auto title = [&] { return bar->grab(bar->actionGeometry(first)).toImage(); };
        const QImage plain = title();
        const int turn = game.game().turn;

        Type("alt");
        QTRY_VERIFY(bar->hasFocus());
        QTRY_VERIFY(title() != plain);
        Type("Escape");
        QTRY_VERIFY(!bar->hasFocus());
        QTRY_COMPARE(title(), plain);
        Type("h");
        QTRY_COMPARE(game.game().turn, turn + 1);

        Type("F10");
        QTRY_VERIFY(first->menu()->isVisible());
        Type("Escape");
        QTRY_VERIFY(!first->menu()->isVisible());
        QTRY_VERIFY(bar->hasFocus());
        QTRY_VERIFY(title() != plain);
        Type("Escape");
        QTRY_VERIFY(!bar->hasFocus());
        Type("h");
        QTRY_COMPARE(game.game().turn, turn + 2);
        QSignalSpy exits(&game, &GameWindow::exitRequested);
        Type("Escape");
        QTRY_COMPARE(exits.count(), 1);
    }

    // On a screen with room for both, J puts the journal beside the game window, moving
    // the game aside if it must, at its newest entry; it takes the keys, passes the game's
    // own on to the game, and the game goes back when the journal closes.
    void theJournalStandsBesideTheGameWindow() {
        GameWindow& game = shownGame();
        const QPoint from = game.pos();
        QList<JournalEntry> entries;
        for (int i = 0; i < 300; ++i)
            entries.append({i + 1, QStringLiteral("запись %1").arg(i)});
        game.keeping().resetJournal(entries);
        JournalWindow& journal = game.keeping().journalWindow();

        Type("j");
        QTRY_VERIFY(journal.isVisible() && Exposed(journal));
        QTRY_VERIFY2(!journal.frameGeometry().intersects(game.frameGeometry()),
                     qPrintable(QStringLiteral("journal %1,%2 %3 wide, game %4,%5 %6 wide")
                                    .arg(journal.frameGeometry().x())
                                    .arg(journal.frameGeometry().y())
                                    .arg(journal.frameGeometry().width())
                                    .arg(game.frameGeometry().x())
                                    .arg(game.frameGeometry().y())
                                    .arg(game.frameGeometry().width())));
        // The window manager may still be moving the game window aside.
        const QRect area = game.screen()->availableGeometry();
        QTRY_VERIFY(area.contains(journal.frameGeometry()));
        QTRY_VERIFY2(area.contains(game.frameGeometry()),
                     qPrintable(QStringLiteral("game %1,%2 %3×%4")
                                    .arg(game.frameGeometry().x())
                                    .arg(game.frameGeometry().y())
                                    .arg(game.frameGeometry().width())
                                    .arg(game.frameGeometry().height())));
        QTRY_VERIFY(journal.isActiveWindow());
        QScrollBar* scroll = Control<QPlainTextEdit>(journal, "JournalText")->verticalScrollBar();
        QTRY_VERIFY(scroll->maximum() > 0);
        QTRY_COMPARE(scroll->value(), scroll->maximum());

        const int turn = game.game().turn;
        Type("h");
        QTRY_COMPARE(game.game().turn, turn + 1);
        Type("j");
        QTRY_VERIFY(!journal.isVisible());
        QTRY_VERIFY(game.isActiveWindow());
        QTRY_COMPARE(game.pos(), from);
    }

    // A long kept game loaded while the journal is hidden, its news going to the journal
    // as they come, some of them too long for a line: J opens the journal at the newest
    // line, and the view follows the news that come while it is shown.
    void theJournalOfALoadedGameOpensAtItsNewestLineAndFollowsIt() {
        GameWindow& game = shownGame();
        Control<QAction>(game, "newsToJournalAction")->setChecked(true);
        const QStringList news = {
            QStringLiteral("Свиус напал на Валеонис и ПОБЕДИЛ!"),
            QStringLiteral("Понижен уровень ЗАЩИТЫ ОТ КИСЛОТНОЙ АТАКИ у тривена: Уренус"),
            QStringLiteral("На нас напал Уренус и победил! :-("),
            QStringLiteral("Понижен уровень БОЕВОГО ХВОСТА у тривена: Зеномиус"),
        };
        QList<JournalEntry> entries;
        for (int i = 0; i < 400; ++i)
            entries.append({i / 2 + 1, news[i % news.size()]});
        game.keeping().resetJournal(entries);
        for (const QString& line : news)
            game.keeping().showNews(line.toStdString());
        JournalWindow& journal = game.keeping().journalWindow();
        auto* text = Control<QPlainTextEdit>(journal, "JournalText");
        QScrollBar* scroll = text->verticalScrollBar();

        Type("j");
        QTRY_VERIFY(journal.isVisible() && Exposed(journal));
        QTRY_VERIFY(scroll->maximum() > 0);
        QTRY_COMPARE(scroll->value(), scroll->maximum());
        QCOMPARE(text->document()->lastBlock().text(),
                 JournalWindow::LineOf(game.keeping().journal().entries().last()));
        for (const QString& line : news) {
            const int before = scroll->maximum();
            game.keeping().showNews(line.toStdString());
            QTRY_VERIFY(scroll->maximum() > before);
            QTRY_COMPARE(scroll->value(), scroll->maximum());
        }
        Type("j");
        QTRY_VERIFY(!journal.isVisible());
    }

    // A file refused at the start, its box closed by Enter held down as a player may: the
    // menu that shows after it takes none of the repeats, and no game starts.
    void anEnterHeldOnARefusedFileStartsNoGame() {
        const QString broken = QDir::home().filePath(QStringLiteral("broken.trv"));
        QVERIFY(testing::Put(broken, QByteArrayLiteral("не игра")));
        MenuWindow& menu = *windows.menuWindow;
        GameWindow& game = *windows.gameWindow;
        disconnect(&game, &GameWindow::exitRequested, nullptr, nullptr);
        QProcess keys;
        keys.start(QStringLiteral("xdotool"),
                   {QStringLiteral("sleep"), QStringLiteral("1"), QStringLiteral("keydown"),
                    QStringLiteral("Return"), QStringLiteral("sleep"), QStringLiteral("1.5"),
                    QStringLiteral("keyup"), QStringLiteral("Return")});
        bool started = false;
        bool looked = false;
        QTimer::singleShot(4500, &menu, [&] {
            looked = true;
            started = game.isVisible();
            if (started)
                game.backToMenu();
        });
        menu.OpenGameFile(broken); // the refusal's box, until Enter closes it
        QTRY_VERIFY_WITH_TIMEOUT(looked, 8000);
        QTRY_COMPARE(keys.state(), QProcess::NotRunning);
        QCOMPARE(keys.exitCode(), 0);
        QVERIFY(!started);
        QVERIFY(menu.isVisible());
    }

    // A window manager starting beside the game takes the menu window's first showing and
    // drops it; the window is asked for again and reaches the screen.
    void aShowingLostToAStartingWindowManagerIsAskedForAgain() {
        xcb_connection_t* manager = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(manager));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(manager)).data->root;
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        if (xcb_generic_error_t* taken =
                xcb_request_check(manager, xcb_change_window_attributes_checked(
                                               manager, root, XCB_CW_EVENT_MASK, &redirect))) {
            std::free(taken);
            xcb_disconnect(manager);
            QSKIP("another window manager runs");
        }
        MenuWindow& menu = *windows.menuWindow;
        menu.show();
        bool requested = false;
        QTRY_VERIFY(requested = requested || MapRequested(manager));
        QTest::qWait(200);
        QVERIFY(!Exposed(menu));
        xcb_disconnect(manager);
        QTRY_VERIFY_WITH_TIMEOUT(Exposed(menu), 5000);
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
