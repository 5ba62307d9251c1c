// The game window: the animated board, the status panel with its hints, the turn and
// mutation buttons, the help panel, the main menu and the keyboard commands. It fills
// the rules' screen requests while it exists.
//
// For the program start and the menu window:
//   - Create it once, after the menu window: TFGame(sheets, menuWindow). The sheets
//     are borrowed and must outlive it; the menu's buttons BNewGame, BNastroiki and
//     BExit get their cursors from here, as does the menu window itself.
//   - Show it with exec() (a modal run); it ends with Accepted on "Меню", Delete or the
//     end of a game, Rejected from the title-bar close button. The menu then clears
//     GameReady, so the next showing sets up a new game.
//   - Connect exitRequested() (Esc, "Выход") to closing the menu window: the program
//     ends at once. Connect aboutRequested() to showing the about box modally.
//   - setPlayerNameSource() gives the name of the next new game (the name dialog's
//     edit box); without one the player is called "Валеонис".
// runRule() runs a piece of the rules the way every command does: a return to the menu
// that the rules ask for happens after it.
#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

#include "platform/file_dialog.h"
#include "rules/screen_requests.h"
#include "screen/sprite_sheets.h"

class QLabel;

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

    // Every showing puts the window in the middle of the screen.
    void setVisible(bool visible) override;

    void setPlayerNameSource(std::function<QString()> source);

    // Runs a handler of the rules; a return to the menu asked for inside it follows it.
    void runRule(const std::function<void()>& rule);

    // The controls, for the program start and the tests.
    Ui::TFGame& form() { return *ui; }
    QTimer& Tim_Game() { return timGame; }
    QTimer& T1() { return t1; }
    QTimer& T2() { return t2; }

    void FormActivate();
    void Tim_GameTimer();
    void ShowStats(int index);
    void PaintAffordable();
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
    void N2Click();
    void N4Click();
    void N10Click();
    void BEndHelpClick();
    void N12Click();
    void MenuGoClick();
    void MSaveClick();
    void MOpenClick();

    bool mutationMode() const;
    void setMutationMode(bool on);
    void hideHelp();

signals:
    void exitRequested();
    void aboutRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void FormCreate(QWidget* menuWindow);
    void installScreenRequests();
    QLabel* label(const char* name) const;

    std::unique_ptr<Ui::TFGame> ui;
    const SpriteSheets& sheets;
    QTimer timGame;
    QTimer t1;
    QTimer t2;
    QCursor cursors[4];
    std::function<QString()> playerName;
    int ruleDepth = 0;
    bool menuRequested = false;
    platform::FileDialog SD1{platform::FileDialog::Kind::Save, "trv", "Тривены (*.trv)",
                             "NewTriven"};
    platform::FileDialog OD1{platform::FileDialog::Kind::Open, "trv", "Тривены (*.trv)"};
};

} // namespace trivens
