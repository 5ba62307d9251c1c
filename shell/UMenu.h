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
class Tmenu_triven;
}
class QPushButton;

namespace trivens {

class TFGame;
class TFNastroiki;

class Tmenu_triven : public QWidget {
    Q_OBJECT
public:
    explicit Tmenu_triven(QWidget* parent = nullptr);
    ~Tmenu_triven() override;

    // The windows that the buttons open; they are created after this one.
    void SetWindows(TFGame* game, TFNastroiki* names);

    const SpriteSheets& Sheets() const { return sheets; }
    QPushButton* BNewGame() const;
    QPushButton* BNastroiki() const;
    QPushButton* BExit() const;

    void BNewGameClick();
    void BNastroikiClick();
    void BExitClick();
    // A saved game named at start: the game window opens with it as after "Игра" and
    // "Загрузить"; a file that cannot be loaded is reported and the menu stays, or shows.
    void OpenGameFile(const QString& path);
    void TimerTimer();

    // The background animation; stopped while the game window is open.
    QTimer Timer;
    const platform::Canvas& MenuBuffer() const { return menuBuffer; }
    const TWanderer& Wanderer(int i) const { return wanderers[i]; }
    const TSpark& Spark(int i) const { return sparks[i]; }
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

private:
    // Where the picture last showed a sprite.
    struct ShownSprite {
        TSprite sprite;
        QPoint at;
        bool operator==(const ShownSprite&) const = default;
        QRect rect() const { return QRect(at, QSize(sprite.width, sprite.height)); }
    };

    void FormCreate();
    // Brings the buffer up to what the wanderers and sparks show now; returns the tiles
    // of those that changed frame or place, empty when none did.
    QRegion ComposeBackground();
    // Screen pixels for each picture pixel, and the part of the window that shows a part
    // of the buffer.
    int PixelFactor() const;
    QRegion OnScreen(const QRegion& part) const;
    void FirstPaintDone();

    std::unique_ptr<Ui::Tmenu_triven> ui;
    SpriteSheets sheets;
    platform::Canvas menuBuffer;
    TWanderer wanderers[WANDERER_COUNT];
    TSpark sparks[SPARK_COUNT];
    // The background's own draws: they take nothing from the game's.
    RandomDraws random;
    ShownSprite shownWanderers[WANDERER_COUNT];
    ShownSprite shownSparks[SPARK_COUNT];
    bool wholePicture = true;
    TFGame* game = nullptr;
    TFNastroiki* names = nullptr;
    bool painted = false;
    bool closing = false;
    bool startingGame = false;
};

} // namespace trivens
