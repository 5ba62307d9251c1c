// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/menu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/marked_cells.h"
#include "platform/sound.h"
#include "platform/window_placement.h"
#include "rules/random.h"
#include "screen/accessible_names.h"
#include "screen/game_window.h"
#include "shell/name_dialog.h"
#include "ui_menu_window.h"

namespace trivens {

MenuWindow::MenuWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::MenuWindow>()), sheets(SpriteSheets::FromResources()) {
    ui->setupUi(this);
    setFixedSize(size());
    // The picture covers the window; nothing underneath needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(ui->newGameButton, &QPushButton::clicked, this, &MenuWindow::playGame);
    connect(ui->settingsButton, &QPushButton::clicked, this, &MenuWindow::askName);
    connect(ui->exitButton, &QPushButton::clicked, this, &MenuWindow::exitProgram);
    // Enter presses the button with the focus, as Space does; only a fresh press of it.
    for (QPushButton* b : {ui->newGameButton, ui->settingsButton, ui->exitButton}) {
        b->setAutoDefault(true);
        b->installEventFilter(this);
    }
    GiveAccessibleNames(this);
    backgroundTimer.setInterval(30);
    connect(&backgroundTimer, &QTimer::timeout, this, &MenuWindow::stepBackground);
    setUpBackground();
    backgroundTimer.start();
    platform::CentreWhenShown(this);
}

MenuWindow::~MenuWindow() = default;

void MenuWindow::SetWindows(GameWindow* gameWindow, NameDialog* nameDialog) {
    game = gameWindow;
    names = nameDialog;
}

QPushButton* MenuWindow::newGameButton() const {
    return ui->newGameButton;
}
QPushButton* MenuWindow::settingsButton() const {
    return ui->settingsButton;
}
QPushButton* MenuWindow::exitButton() const {
    return ui->exitButton;
}

void MenuWindow::setUpBackground() {
    random.Seed(static_cast<unsigned>(std::time(nullptr)));
    menuBuffer.setSize(MENU_BUFFER_W, MENU_BUFFER_H);
    menuBuffer.setBrushColor(qRgb(0, 0, 0));
    menuBuffer.fillRect(QRect(0, 0, MENU_BUFFER_W, MENU_BUFFER_H));
    PlaceBackground();
}

void MenuWindow::PlaceBackground() {
    for (MenuWanderer& w : wanderers)
        PlaceWanderer(random, w);
    for (MenuSpark& s : sparks)
        PlaceSpark(random, s);
}

namespace {

using TileRow = MenuWindow::TileRow;
constexpr int TILE_W = MenuWindow::TILE_W;
constexpr int TILE_H = MenuWindow::TILE_H;
constexpr int TILE_COLUMNS = (MENU_BUFFER_W + TILE_W - 1) / TILE_W;
constexpr int TILE_ROWS = MenuWindow::TILE_ROWS;
static_assert(TILE_COLUMNS < 64);

constexpr QRect BUFFER_RECT(0, 0, MENU_BUFFER_W, MENU_BUFFER_H);

// The columns from `left` to `right` of a row of tiles.
constexpr TileRow TileColumns(int left, int right) {
    return (TileRow(2) << right) - (TileRow(1) << left);
}

void MarkTiles(TileRow tiles[], const QRect& area) {
    const QRect r = area & BUFFER_RECT;
    if (r.isEmpty())
        return;
    const TileRow columns = TileColumns(r.left() / TILE_W, r.right() / TILE_W);
    for (int y = r.top() / TILE_H; y <= r.bottom() / TILE_H; ++y)
        tiles[y] |= columns;
}

} // namespace

QRegion MenuWindow::ComposeBackground() {
    TileRow tiles[TILE_ROWS] = {};
    if (wholePicture)
        MarkTiles(tiles, BUFFER_RECT);
    wholePicture = false;
    bool changed = false;
    const auto note = [&](ShownSprite& shown, const SpriteFrame& sprite, const Animation& a) {
        const ShownSprite now{sprite, QPoint(a.x, a.y)};
        if (now == shown)
            return;
        MarkTiles(tiles, shown.rect());
        MarkTiles(tiles, now.rect());
        shown = now;
        changed = true;
    };
    for (int i = 0; i < WANDERER_COUNT; ++i)
        note(shownWanderers[i], wanderers[i].frames[wanderers[i].anim.frame], wanderers[i].anim);
    for (int k = 0; k < SPARK_COUNT; ++k)
        note(shownSparks[k], sparks[k].frames[sparks[k].anim.frame], sparks[k].anim);
    if (!changed)
        return QRegion();
    // Only the marked tiles again: the texture under them, then each wanderer and spark
    // in its order, cut to the marked tiles it reaches. A tile left alone shows the same
    // sprites as before, so every pixel is the one the whole picture would have.
    menuBuffer.setBrushPattern(sheets.texture);
    for (int y = 0; y < TILE_ROWS; ++y)
        platform::ForEachRun(tiles[y], [&](int first, int count) {
            menuBuffer.fillRect(QRect(first * TILE_W, y * TILE_H, count * TILE_W, TILE_H));
        });
    menuBuffer.setBrushPattern(QImage());
    // Each from where the picture now shows it, kept together in a few cache lines.
    const auto draw = [&](const ShownSprite& shown) {
        const SpriteFrame& sprite = shown.sprite;
        const QPoint at = shown.at;
        // The sprite's pixels on the buffer, both ends included.
        const int left = std::max(at.x(), 0),
                  right = std::min(at.x() + sprite.width, MENU_BUFFER_W) - 1;
        const int top = std::max(at.y(), 0),
                  bottom = std::min(at.y() + sprite.height, MENU_BUFFER_H) - 1;
        if (left > right || top > bottom)
            return;
        const TileRow columns = TileColumns(left / TILE_W, right / TILE_W);
        const QImage* sheet = nullptr;
        for (int y = top / TILE_H; y <= bottom / TILE_H; ++y) {
            // The marked runs of this row of tiles under the sprite, and as many rows
            // below as are marked alike.
            const TileRow marked = tiles[y] & columns;
            int last = y;
            while (last < bottom / TILE_H && (tiles[last + 1] & columns) == marked)
                ++last;
            if (marked != 0 && !sheet)
                sheet = &sheets.sheet(sprite.source);
            platform::ForEachRun(marked, [&](int first, int count) {
                const QPoint from(std::max(left, first * TILE_W), std::max(top, y * TILE_H));
                const QPoint to(std::min(right, (first + count) * TILE_W - 1),
                                std::min(bottom, (last + 1) * TILE_H - 1));
                const QPoint skip = from - at;
                menuBuffer.drawMasked(from, *sheet, QPoint(sprite.imgX, sprite.imgY) + skip,
                                      QPoint(sprite.maskX, sprite.maskY) + skip,
                                      QSize(to.x() - from.x() + 1, to.y() - from.y() + 1));
            });
            y = last;
        }
    };
    for (const ShownSprite& w : shownWanderers)
        draw(w);
    for (const ShownSprite& s : shownSparks)
        draw(s);
    return platform::MarkedRegion(tiles, TILE_ROWS, QSize(TILE_W, TILE_H));
}

// The picture is composed before the wanderers and sparks step, as a tick draws each
// of them before it steps it. Only what moved is repainted, with the buttons over it.
void MenuWindow::stepBackground() {
    const QRegion changed = ComposeBackground();
    for (MenuWanderer& w : wanderers)
        StepWanderer(random, w);
    for (MenuSpark& s : sparks)
        StepSpark(random, s);
    if (!changed.isEmpty())
        update(OnScreen(changed));
}

// The window's first frame is the picture as it stands, not the black of a buffer that
// no tick has composed yet.
void MenuWindow::showEvent(QShowEvent* event) {
    ComposeBackground();
    QWidget::showEvent(event);
}

int MenuWindow::PixelFactor() const {
    return std::max(1, int(std::ceil(devicePixelRatioF() - 0.01)));
}

QRegion MenuWindow::OnScreen(const QRegion& part) const {
    const qreal scale = PixelFactor() / devicePixelRatioF();
    if (scale == 1)
        return part;
    // A rectangle that falls between screen pixels takes in the ones it touches, and one
    // logical pixel more, whichever way the window system rounds its edges.
    QRegion shown;
    for (const QRect& r : part)
        shown += QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale)
                     .toAlignedRect()
                     .adjusted(-1, -1, 1, 1);
    return shown;
}

// The buffer is larger than the window; its right and bottom edges are cut off. On a
// dense screen each picture pixel becomes a whole number of screen pixels, rounded up,
// so the pixel art stays sharp and the window stays covered. Between whole factors, the
// whole picture is drawn once for each rectangle of the part: under a rectangular clip
// the raster engine keeps to its plain scaling, and every screen pixel takes the picture
// pixel that a repaint of the whole window gives it.
void MenuWindow::paintEvent(QPaintEvent* event) {
    const QRegion& part = event->region();
    QPainter painter(this);
    const qreal scale = PixelFactor() / devicePixelRatioF();
    for (const QRect& r : part) {
        if (scale == 1) {
            painter.drawImage(r, menuBuffer.image(), r);
            continue;
        }
        if (part.rectCount() > 1)
            painter.setClipRect(r);
        painter.save();
        painter.scale(scale, scale);
        painter.drawImage(QRect(0, 0, MENU_BUFFER_W, MENU_BUFFER_H), menuBuffer.image());
        painter.restore();
    }
    FirstPaintDone();
}

void MenuWindow::FirstPaintDone() {
    if (!painted) {
        painted = true;
        emit firstPainted();
    }
}

void MenuWindow::playGame() {
    // The cue runs a nested event loop; a second click meanwhile must not open the game
    // window twice.
    if (startingGame || !game)
        return;
    startingGame = true;
    platform::PlayCue(QStringLiteral("NewGame.wav"), true);
    startingGame = false;
    if (closing)
        return;
    backgroundTimer.stop();
    hide();
    game->exec();
    if (closing) // the game window ended the program
        return;
    backgroundTimer.start();
    show();
    game->setGameReady(false);
}

void MenuWindow::OpenGameFile(const QString& path) {
    // The game window is not shown yet, so the refusal stands over the menu, which shows
    // once the refusal is read if the start has not shown it yet.
    if (!game->files().LoadGame(path, this)) {
        show();
        return;
    }
    // The game window's first activation then keeps the loaded game instead of setting
    // up a new one.
    game->setGameReady(true);
    playGame();
}

// Enter held down as a box over the menu closes (a refused file at the start) repeats into
// the menu once it shows: a repeat presses no button, as Space's repeats press none. The
// window system repeats a key as a release and a press of one instant; Qt marks the press
// a repeat only when it finds both together, which it may miss on a busy machine.
bool MenuWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (event->type() == QEvent::KeyRelease) {
                enterReleased = key->timestamp();
                return false;
            }
            if (key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == enterReleased))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MenuWindow::askName() {
    if (!startingGame && names)
        names->exec();
}

void MenuWindow::exitProgram() {
    close();
}

// Closing the main window ends the program at once, wherever it is closed from.
void MenuWindow::closeEvent(QCloseEvent* event) {
    if (game)
        game->keeping().keepGame();
    closing = true;
    backgroundTimer.stop();
    event->accept();
    // The game window and any box over it go with the menu, without waiting for the
    // program to tear them down.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this)
            window->hide();
    QCoreApplication::exit(0);
}

} // namespace trivens
