// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window: the animated board beside the panel, the turn and mutation buttons,
// the help panel and the menu bar. It plays the game it owns and fills its screen
// requests; each of its jobs is a part of its own that it owns and wires: the panel
// (panel()), the board under the mouse and the keys (boardPlay()), the menus (menus()),
// saving and loading (files()), the kept game and the journal (keeping()), the help
// panel (help()) and the end of a game (ending()). Its form holds the panels, each built
// from a form of its own (screen/form_panels.h).
//
// For the program start and the menu window:
//   - Create it once, after the menu window: GameWindow(sheets, menuWindow). The sheets
//     are borrowed and must outlive it; the menu's buttons newGameButton, settingsButton and
//     exitButton get their cursors from here, as does the menu window itself.
//   - Show it with exec() (a modal run); it ends with Accepted on "Меню", Delete or the
//     end of a game, Rejected from the title-bar close button. The menu then calls
//     setGameReady(false), so the next showing sets up a new game.
//   - Connect exitRequested() (Esc, "Выход") to closing the menu window: the program
//     ends at once. Connect aboutRequested() to showing the about box modally.
//   - The menus take the saved choices of scale, language and sound, and tell the
//     player's new ones (GameMenus).
//   - setPlayerNameSource() gives the name of the next new game (the name dialog's
//     edit box); without one the player is called "Валеонис".
//   - Call keeping().keepGame() on every way out of the program: the game in progress
//     is kept.
// runRule() runs a piece of the rules the way every command does: a return to the menu
// that the rules ask for happens after it.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "rules/game.h"
#include "screen/after_rule.h"
#include "screen/board_accessibility.h"
#include "screen/board_drawing.h"
#include "screen/board_play.h"
#include "screen/game_end.h"
#include "screen/game_files.h"
#include "screen/game_keeping.h"
#include "screen/game_menus.h"
#include "screen/help_panel.h"
#include "screen/sprite_sheets.h"
#include "screen/stats_panel.h"

namespace Ui {
class GameWindow;
}

namespace trivens {

class GameWindow : public QDialog {
    Q_OBJECT
public:
    explicit GameWindow(const SpriteSheets& sheets, QWidget* menuWindow = nullptr,
                        QWidget* parent = nullptr);
    ~GameWindow() override;

    void setPlayerNameSource(std::function<QString()> source);

    // The game this window plays; a new game and a load reset it in place.
    Game& game() { return *state; }
    const Game& game() const { return *state; }
    // While a game is ready, a showing goes on with it instead of setting up a new one.
    bool gameReady() const { return ready; }
    void setGameReady(bool on) { ready = on; }

    // Runs a handler of the rules; a return to the menu asked for inside it follows it.
    void runRule(const std::function<void()>& rule);
    // Runs `command` now, or after the rule halfway through (see AfterRule::whenFree).
    void runWhenFree(const std::string& name, std::function<void()> command);

    // The window's parts, each doing one of its jobs.
    StatsPanel& panel() { return *statsPanel; }
    BoardPlay& boardPlay() { return *board; }
    GameMenus& menus() { return *gameMenus; }
    GameFiles& files() { return *gameFiles; }
    GameKeeping& keeping() { return *gameKeeping; }
    HelpPanel& help() { return *helpPanel; }
    GameEnd& ending() { return *gameEnd; }
    // What a screen reader finds on the board and hears of the game.
    BoardReader& reader() { return *boardReader; }
    // The window's form, whose widgets the parts fill.
    Ui::GameWindow& form() { return *ui; }

    // The frame tick of the board and the hearts, for the tests.
    QTimer& frameTimer() { return frameTick; }
    // What the board and the hearts show, for the tests.
    BoardPictures& Pictures() { return *pictures; }

    // Sets up a new game when none is ready, and starts the frame tick.
    void startShowing();
    void stepFrames();
    // The board and the hearts as they stand, on screen at once; nothing steps.
    void drawNow();

    // The command keys (H, M, Delete, Esc, F1), then the board's. True when the key was
    // one of them.
    bool handleCommandKey(int key, Qt::KeyboardModifiers shift);
    void endTurn();
    void switchMutationMode();
    void backToMenu();  // "Меню" and Delete: back to the menu window, the game abandoned
    void exitProgram(); // "Выход" and Esc: the program ends
    void showAbout();   // "О программе": the about box

signals:
    void exitRequested();
    void aboutRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    // The steps of the construction, in their order.
    void setUpForm();
    void watchButtons();
    void setUpPictures(QWidget* menuWindow);
    void installScreenRequests();
    // What the last compose changed of the board and the heart, on screen.
    void showComposed(const QRegion& board, bool heart);

    std::unique_ptr<Ui::GameWindow> ui;
    const SpriteSheets& sheets;
    // First, so that whatever draws or keeps it comes after it.
    std::unique_ptr<Game> state;
    bool ready = false;
    QTimer frameTick;
    // By the numbers of their resources: 1 "CURS", 2 "CURSPOLE", 3 "CURSTRV"; 0 is unused.
    QCursor cursors[4];
    std::function<QString()> playerName;
    // Going back to the menu and keeping the game wait for a rule halfway through.
    AfterRule afterRule;
    std::unique_ptr<BoardPictures> pictures;
    std::unique_ptr<StatsPanel> statsPanel;
    std::unique_ptr<HelpPanel> helpPanel;
    std::unique_ptr<BoardPlay> board;
    std::unique_ptr<GameKeeping> gameKeeping;
    std::unique_ptr<GameFiles> gameFiles;
    std::unique_ptr<GameEnd> gameEnd;
    std::unique_ptr<GameMenus> gameMenus;
    BoardReader* boardReader = nullptr; // the board widget's child
};

} // namespace trivens
