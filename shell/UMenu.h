// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu window, the program's main window: the animated background, the three
// buttons, and the sprite sheets that the game window borrows.
#pragma once

#include <QTimer>
#include <QWidget>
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
    const TSpark& Spark(int i) const { return sparks[i]; }

signals:
    // The window's picture has been painted for the first time: the player sees it.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();

    std::unique_ptr<Ui::Tmenu_triven> ui;
    SpriteSheets sheets;
    platform::Canvas menuBuffer;
    TWanderer wanderers[WANDERER_COUNT];
    TSpark sparks[SPARK_COUNT];
    TFGame* game = nullptr;
    TFNastroiki* names = nullptr;
    bool painted = false;
    bool closing = false;
    bool startingGame = false;
};

} // namespace trivens
