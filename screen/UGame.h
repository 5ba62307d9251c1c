// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window: the animated board, the status panel with its hints, the turn and
// mutation buttons, the help panel, the main menu and the keyboard commands. It fills
// the screen requests of the game it plays, which it owns.
//
// For the program start and the menu window:
//   - Create it once, after the menu window: TFGame(sheets, menuWindow). The sheets
//     are borrowed and must outlive it; the menu's buttons BNewGame, BNastroiki and
//     BExit get their cursors from here, as does the menu window itself.
//   - Show it with exec() (a modal run); it ends with Accepted on "Меню", Delete or the
//     end of a game, Rejected from the title-bar close button. The menu then calls
//     setGameReady(false), so the next showing sets up a new game.
//   - Connect exitRequested() (Esc, "Выход") to closing the menu window: the program
//     ends at once. Connect aboutRequested() to showing the about box modally.
//   - setScaleChoice() checks the saved choice in the submenu "Масштаб" (0 automatic,
//     1..4 a factor); scaleChosen() tells the player's new choice, for the next start.
//   - setLanguageChoice() checks the saved choice in the submenu "Язык" ("auto" or a
//     language's code); languageChosen() tells the player's new choice, for the next
//     start.
//   - setSoundChoice() checks the item "Звук" and turns the cues on or off with it;
//     soundChosen() tells the player's own turn of it, to remember.
//   - setPlayerNameSource() gives the name of the next new game (the name dialog's
//     edit box); without one the player is called "Валеонис".
//   - Call keepGame() on every way out of the program: the game in progress is kept.
//     keptGame().path() is the file that keeps it, for the files that go with it (its
//     journal).
//   - A game won or lost goes into the records, and "Итоги игры" shows it (modally)
//     before the window goes back to the menu.
// runRule() runs a piece of the rules the way every command does: a return to the menu
// that the rules ask for happens after it.
#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "rules/game.h"
#include "savegame/journal.h"
#include "savegame/kept_game.h"
#include "screen/after_rule.h"
#include "screen/board_cursor.h"
#include "screen/board_drawing.h"
#include "screen/mutation_focus.h"
#include "screen/sprite_sheets.h"

class QLabel;

namespace trivens {
class BoardReader;
class JournalWindow;
} // namespace trivens

namespace Ui {
class TFGame;
}

namespace trivens {

class TFGame : public QDialog {
    Q_OBJECT
public:
    explicit TFGame(const SpriteSheets& sheets, QWidget* menuWindow = nullptr,
                    QWidget* parent = nullptr);
    ~TFGame() override;

    void setPlayerNameSource(std::function<QString()> source);
    void setScaleChoice(int scale);
    void setLanguageChoice(const QString& choice);
    void setSoundChoice(bool on);

    // The game this window plays; a new game and a load reset it in place.
    Game& game() { return *state; }
    const Game& game() const { return *state; }
    // While a game is ready, a showing goes on with it instead of setting up a new one.
    bool gameReady() const { return ready; }
    void setGameReady(bool on) { ready = on; }

    // Runs a handler of the rules; a return to the menu asked for inside it follows it.
    void runRule(const std::function<void()>& rule);

    // Keeps the game in progress in its file; while a rule is halfway through (a message
    // box of a battle is open), once the rule has finished.
    void keepGame();
    KeptGame& keptGame() { return kept; }

    // The timers, for the tests: Tim_Game is the frame tick of the board and the hearts;
    // T1 clears the newer hint line H1 after 4.5 s, T2 the older line H2 after 3 s.
    QTimer& Tim_Game() { return timGame; }
    QTimer& T1() { return t1; }
    QTimer& T2() { return t2; }
    // What the board and the hearts show, for the tests.
    BoardPictures& Pictures() { return *pictures; }

    // Sets up a new game when none is ready, and starts the frame tick.
    void FormActivate();
    void Tim_GameTimer();
    // The status panel shows the record of organism `index`, an opponent's secrets hidden.
    void ShowStats(int index);
    // The mutations the player can buy now take the font of L1, the others that of L2.
    void PaintAffordable();
    // The new hint goes to H1, the one it replaces to H2.
    void ShowHint(const QString& text);
    void T1Timer();
    void T2Timer();
    void GameBoxMouseMove(int X, int Y);
    void GameBoxMouseDown(int X, int Y);
    void Label3MouseMove(const QString& senderName);
    void Label3Click(const QString& senderName);
    // True when the key was one of the commands.
    bool HODKeyDown(int key, Qt::KeyboardModifiers shift);
    void HODClick();
    void BMutClick();
    void N2Click();  // "Меню" and Delete: back to the menu window, the game abandoned
    void N4Click();  // "Выход" and Esc: the program ends
    void N10Click(); // "Справка" and F1: shows or hides the help panel
    void BEndHelpClick();
    void N12Click(); // "О программе": the about box
    // "Быстрая битва" in the menu that is never shown: its check mark alone counts.
    void MenuGoClick();
    void MSaveClick();
    void MOpenClick();
    void MRecordsClick(); // "Рекорды": the best victories and the last games
    void MScaleClick(int scale);
    void MLanguageClick(const QString& choice);
    // The load of MOpenClick from a path: false, with the message shown, when the file
    // cannot be opened or is refused (the box says which file and why), and when its
    // player has already lost (the game then ends, and this window goes back to the
    // menu). The message box stands over `messageParent`, over this window when none is
    // given.
    bool LoadGame(const QString& path, QWidget* messageParent = nullptr);

    bool mutationMode() const;
    void setMutationMode(bool on);
    void hideHelp();

    // The keys beyond the design's: the arrows, Home, Enter and Space on the board and, in
    // mutation mode, over the priced captions. True when the key was one of them.
    bool BoardKeyDown(int key, Qt::KeyboardModifiers shift);
    // "Журнал" and J: shows or hides the journal window beside the game window.
    void MJournalClick();
    // "Сообщения в журнал": battle and sabotage news go to the journal and the hint line
    // instead of message boxes; remembered for the next start.
    void MNewsToJournalClick(bool on);
    const Journal& journal() const { return gameJournal; }
    JournalWindow& journalWindow() { return *journalView; }

signals:
    void exitRequested();
    void aboutRequested();
    void scaleChosen(int scale);
    void languageChosen(const QString& choice);
    void soundChosen(bool on);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    // The steps of the construction, in their order.
    void setUpForm();
    void setUpTimers();
    void connectCommands();
    void buildScaleMenu();
    void buildLanguageMenu();
    void watchPanel();
    void FormCreate(QWidget* menuWindow);
    void installScreenRequests();
    // The board and the hearts as they stand, on screen at once; nothing steps.
    void drawNow();
    // What the last compose changed of the board and the heart, on screen.
    void showComposed(const QRegion& board, bool heart);
    // After the box of a victory or a defeat: the record, "Итоги игры", then the menu.
    void EndOfGame();
    void addKeyboardPlay();
    QLabel* label(const char* name) const;
    void showKeepingFailed(const QString& text, bool first);
    void clearKeepingFailed();
    void moveCursorTo(CellPos cell);
    void startMutationFocus();
    // A message of the game into the journal, under the turn the player sees it in.
    void record(const std::string& text);
    void showNews(const std::string& text);
    // A hint that is also spoken: whatever the rules or the keeping tell, not the hover's.
    void sayHint(const QString& text);

    std::unique_ptr<Ui::TFGame> ui;
    const SpriteSheets& sheets;
    // First, so that whatever draws or keeps it comes after it.
    std::unique_ptr<Game> state;
    bool ready = false;
    QTimer timGame;
    QTimer t1;
    QTimer t2;
    // By the numbers of their resources: 1 "CURS", 2 "CURSPOLE", 3 "CURSTRV"; 0 is unused.
    QCursor cursors[4];
    std::function<QString()> playerName;
    // Going back to the menu and keeping the game wait for a rule halfway through.
    AfterRule afterRule;
    std::unique_ptr<BoardPictures> pictures;
    Journal gameJournal;
    JournalWindow* journalView;
    std::unique_ptr<MutationFocus> mutationFocus;
    BoardReader* boardReader = nullptr;
    // While a turn is resolved, its messages belong to it; between turns, to the next.
    bool resolvingTurn = false;
    platform::FileDialog SD1{platform::FileDialog::Kind::Save, "trv",
                             platform::Translated(QT_TRANSLATE_NOOP("trivens", "Тривены (*.trv)")),
                             "NewTriven", platform::keys::SAVE_FOLDER};
    // While the player has chosen no folder to open from, the kept game played last is
    // proposed.
    platform::FileDialog OD1 =
        platform::FileDialog(platform::FileDialog::Kind::Open, "trv",
                             platform::Translated(QT_TRANSLATE_NOOP("trivens", "Тривены (*.trv)")),
                             {}, platform::keys::OPEN_FOLDER);
    KeptGame kept;
    QString keepingFailure; // the hint of the last failed keep, until a keep succeeds
};

} // namespace trivens
