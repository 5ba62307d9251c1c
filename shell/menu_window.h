// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu window, the program's main window: the animated background, the three
// buttons, and the sprite sheets that the game window borrows.
#pragma once

#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/canvas.h"
#include "screen/sprite_sheets.h"
#include "shell/background.h"

namespace Ui {
class MenuWindow;
}
class QPushButton;

namespace trivens {

class GameWindow;
class NameDialog;

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit MenuWindow(QWidget* parent = nullptr);
    ~MenuWindow() override;

    // The windows that the buttons open; they are created after this one.
    void SetWindows(GameWindow* game, NameDialog* names);

    const SpriteSheets& Sheets() const { return sheets; }
    QPushButton* newGameButton() const;
    QPushButton* settingsButton() const;
    QPushButton* exitButton() const;

    void playGame();
    void askName();
    void exitProgram();
    // A saved game named at start: the game window opens with it as after "Игра" and
    // "Загрузить"; a file that cannot be loaded is reported and the menu stays, or shows.
    void OpenGameFile(const QString& path);
    void stepBackground();

    // The background animation; stopped while the game window is open.
    QTimer backgroundTimer;
    const platform::Canvas& MenuBuffer() const { return menuBuffer; }
    const MenuWanderer& Wanderer(int i) const { return wanderers[i]; }
    const MenuSpark& Spark(int i) const { return sparks[i]; }
    // Every wanderer and spark at a random place, as the window's creation puts them; with
    // the draws of the background, for the tests.
    void PlaceBackground();
    RandomDraws& Draws() { return random; }

    // The picture in tiles of 4 by 8 pixels, a row of tiles to a word: the parts to
    // compose and paint again, coarse enough that they stay few rectangles.
    static constexpr int TILE_W = 4;
    static constexpr int TILE_H = 8;
    static constexpr int TILE_ROWS = (MENU_BUFFER_H + TILE_H - 1) / TILE_H;
    using TileRow = std::uint64_t;

signals:
    // The window's picture has been painted for the first time: the player sees it.
    void firstPainted();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the picture last showed a sprite.
    struct ShownSprite {
        SpriteFrame sprite;
        QPoint at;
        bool operator==(const ShownSprite&) const = default;
        QRect rect() const { return QRect(at, QSize(sprite.width, sprite.height)); }
    };

    void setUpBackground();
    // Brings the buffer up to what the wanderers and sparks show now; returns the tiles
    // of those that changed frame or place, empty when none did.
    QRegion ComposeBackground();
    // Screen pixels for each picture pixel, and the part of the window that shows a part
    // of the buffer.
    int PixelFactor() const;
    QRegion OnScreen(const QRegion& part) const;
    void FirstPaintDone();

    std::unique_ptr<Ui::MenuWindow> ui;
    SpriteSheets sheets;
    platform::Canvas menuBuffer;
    MenuWanderer wanderers[WANDERER_COUNT];
    MenuSpark sparks[SPARK_COUNT];
    // The background's own draws: they take nothing from the game's.
    RandomDraws random;
    ShownSprite shownWanderers[WANDERER_COUNT];
    ShownSprite shownSparks[SPARK_COUNT];
    bool wholePicture = true;
    GameWindow* game = nullptr;
    NameDialog* names = nullptr;
    bool painted = false;
    bool closing = false;
    bool startingGame = false;
    // When Enter last went up over a button, to tell its repeats from a fresh press.
    quint64 enterReleased = 0;
};

} // namespace trivens
