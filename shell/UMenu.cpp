// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/UMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <cmath>
#include <ctime>

#include "platform/sound.h"
#include "platform/window_placement.h"
#include "rules/random.h"
#include "screen/UGame.h"
#include "screen/board_drawing.h"
#include "shell/UNastroiki.h"
#include "ui_UMenu.h"

namespace trivens {

Tmenu_triven::Tmenu_triven(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Tmenu_triven>()), sheets(SpriteSheets::FromResources()) {
    ui->setupUi(this);
    setFixedSize(size());
    // The picture is painted whole at every tick; nothing underneath needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(ui->BNewGame, &QPushButton::clicked, this, &Tmenu_triven::BNewGameClick);
    connect(ui->BNastroiki, &QPushButton::clicked, this, &Tmenu_triven::BNastroikiClick);
    connect(ui->BExit, &QPushButton::clicked, this, &Tmenu_triven::BExitClick);
    Timer.setInterval(30);
    connect(&Timer, &QTimer::timeout, this, &Tmenu_triven::TimerTimer);
    FormCreate();
    Timer.start();
    platform::CentreWhenShown(this);
}

Tmenu_triven::~Tmenu_triven() = default;

void Tmenu_triven::SetWindows(TFGame* gameWindow, TFNastroiki* nameDialog) {
    game = gameWindow;
    names = nameDialog;
}

QPushButton* Tmenu_triven::BNewGame() const {
    return ui->BNewGame;
}
QPushButton* Tmenu_triven::BNastroiki() const {
    return ui->BNastroiki;
}
QPushButton* Tmenu_triven::BExit() const {
    return ui->BExit;
}

void Tmenu_triven::FormCreate() {
    // The one seeding of the game's generator.
    SeedRandom(static_cast<unsigned>(std::time(nullptr)));
    menuBuffer.setSize(MENU_BUFFER_W, MENU_BUFFER_H);
    menuBuffer.setBrushColor(qRgb(0, 0, 0));
    menuBuffer.fillRect(QRect(0, 0, MENU_BUFFER_W, MENU_BUFFER_H));
    for (TWanderer& w : wanderers)
        PlaceWanderer(w);
    for (TSpark& s : sparks)
        PlaceSpark(s);
    GameReady = false;
}

void Tmenu_triven::TimerTimer() {
    menuBuffer.setBrushPattern(sheets.Im_texture);
    menuBuffer.fillRect(QRect(0, 0, MENU_BUFFER_W, MENU_BUFFER_H));
    menuBuffer.setBrushPattern(QImage());
    for (TWanderer& w : wanderers) {
        DrawSprite(w.frames[w.anim.frame], sheets, menuBuffer, w.anim.x, w.anim.y);
        StepWanderer(w);
    }
    for (TSpark& s : sparks) {
        DrawSprite(s.frames[s.anim.frame], sheets, menuBuffer, s.anim.x, s.anim.y);
        StepSpark(s);
    }
    update();
}

// The buffer is larger than the window; its right and bottom edges are cut off. On a
// dense screen each picture pixel becomes a whole number of screen pixels, rounded up,
// so the pixel art stays sharp and the window stays covered.
void Tmenu_triven::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const int factor = std::max(1, int(std::ceil(ratio - 0.01)));
    painter.scale(factor / ratio, factor / ratio);
    painter.drawImage(QRect(0, 0, MENU_BUFFER_W, MENU_BUFFER_H), menuBuffer.image());
    if (!painted) {
        painted = true;
        emit firstPainted();
    }
}

void Tmenu_triven::BNewGameClick() {
    // The cue runs a nested event loop; a second click meanwhile must not open the game
    // window twice.
    if (startingGame || !game)
        return;
    startingGame = true;
    platform::PlayCue(QStringLiteral("NewGame.wav"), true);
    startingGame = false;
    if (closing)
        return;
    Timer.stop();
    hide();
    game->exec();
    if (closing) // the game window ended the program
        return;
    Timer.start();
    show();
    GameReady = false;
}

void Tmenu_triven::OpenGameFile(const QString& path) {
    // The game window is not shown yet, so the refusal stands over the menu, which shows
    // once the refusal is read if the start has not shown it yet.
    if (!game->LoadGame(path, this)) {
        show();
        return;
    }
    // The game window's first activation then keeps the loaded game instead of setting
    // up a new one.
    GameReady = true;
    BNewGameClick();
}

void Tmenu_triven::BNastroikiClick() {
    if (!startingGame && names)
        names->exec();
}

void Tmenu_triven::BExitClick() {
    close();
}

// Closing the main window ends the program at once, wherever it is closed from.
void Tmenu_triven::closeEvent(QCloseEvent* event) {
    if (game)
        game->keepGame();
    closing = true;
    Timer.stop();
    event->accept();
    // The game window and any box over it go with the menu, without waiting for the
    // program to tear them down.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this)
            window->hide();
    QCoreApplication::exit(0);
}

} // namespace trivens
