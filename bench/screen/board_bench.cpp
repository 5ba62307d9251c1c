// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's whole frame tick as the window does it: the animation step, the
// composition, the hand-over to the board and heart boxes and their paint into the
// backing store of the shown window (offscreen platform). Beside it the same tick done
// with QPainter the fast way (each sprite frame made once as a premultiplied ARGB image
// with its mask as alpha, drawn with SourceOver) and, for the record, with raster-op
// draws of mask and image. Three boards (a new game, a game in its middle, every cell in
// sight), each at the scale factors 1, 2 and 3.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/fonts.h"
#include "rules/animation.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/visibility.h"
#include "screen/board_drawing.h"
#include "screen/game_window.h"
#include "screen/pixel_box.h"
#include "tools/trivens-sim/simulator.h"

using namespace trivens;

namespace {

constexpr int HEART_PX = 32;

void NewGameBoard(Game& game) {
    game.random.Seed(1);
    NewGame(game, "Валеонис");
}

// A game of the headless simulator stopped at turn 56: the player holds a part of the
// board and sees about a third of it.
void MidGameBoard(Game& game) {
    sim::GameOptions options;
    options.maxTurns = 56;
    sim::PlayGame(game, 1, options);
    UpdateVisibility(game);
}

// A whole board in sight, every owner on it.
void FullBoard(Game& game) {
    NewGameBoard(game);
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y) {
            game.board[x][y].owner = (x + y) % 6;
            game.board[x][y].visible = 1;
            SetCellSprites(game, game.board[x][y], game.board[x][y].owner);
        }
}

int VisibleCells(const Game& game) {
    int n = 0;
    for (const auto& column : game.board)
        for (const Cell& cell : column)
            n += cell.visible == 1 ? 1 : 0;
    return n;
}

// The window of the game, shown once for all the ticks of a run; its own timer stays
// off, the benchmarks tick it.
struct Window {
    SpriteSheets sheets = SpriteSheets::FromResources();
    GameWindow game{sheets};

    Window() {
        game.show();
        QCoreApplication::processEvents();
        game.startShowing();
        game.frameTimer().stop();
    }

    // Runs whatever the tick left to the event loop.
    static void Paint() { QCoreApplication::processEvents(); }

    PixelBox* const gameBox = game.findChild<PixelBox*>("boardView");
    PixelBox* const hearts[2] = {game.findChild<PixelBox*>("rightHeart"),
                                 game.findChild<PixelBox*>("leftHeart")};

    void showGamePictures() {
        gameBox->showPicture(&game.Pictures().BoardBuffer().image());
        for (PixelBox* h : hearts)
            h->showPicture(&game.Pictures().HeartBuffer().image());
    }
};

// Made after the application object and gone before it.
Window* theWindow = nullptr;

Window& TheWindow() {
    return *theWindow;
}

// The QPainter ticks compose the whole board and heart into pictures of their own and
// have the boxes repaint all of them, as a window drawn with QPainter does.
// The boxes show them while they exist.
struct PainterPictures {
    Window& w;
    QImage board{BOARD_PX, BOARD_PX, QImage::Format_RGB32};
    QImage heart{HEART_PX, HEART_PX, QImage::Format_RGB32};

    explicit PainterPictures(Window& window) : w(window) {
        w.gameBox->showPicture(&board);
        for (PixelBox* h : w.hearts)
            h->showPicture(&heart);
    }
    ~PainterPictures() { w.showGamePictures(); }
    PainterPictures(const PainterPictures&) = delete;
    PainterPictures& operator=(const PainterPictures&) = delete;

    void handOver() {
        RepaintNow({{w.gameBox, w.gameBox->rect()},
                    {w.hearts[0], w.hearts[0]->rect()},
                    {w.hearts[1], w.hearts[1]->rect()}});
        Window::Paint();
    }
};

// One premultiplied ARGB picture per sprite frame, its mask turned into alpha.
class PremultipliedFrames {
public:
    PremultipliedFrames(const SpriteSheets& sheets, const BoardPictures& drawn) {
        for (int row = 0; row < 6; ++row)
            for (int f = 0; f < 6; ++f)
                cells[row][f] = Cut(sheets.cells, f * CELL_PX, row * 2 * CELL_PX, CELL_PX);
        for (int f = 0; f < 3; ++f)
            sel[f] =
                Cut(sheets.selection, drawn.SelFrames[f].imgX, drawn.SelFrames[f].imgY, CELL_PX);
        for (int f = 0; f < 4; ++f)
            heart[f] =
                Cut(sheets.heart, drawn.HeartFrames[f].imgX, drawn.HeartFrames[f].imgY, HEART_PX);
    }

    const QImage& of(const SpriteFrame& s) const {
        switch (s.source) {
        case Sheet::Selection:
            return sel[s.imgX / CELL_PX];
        case Sheet::Heart:
            return heart[s.imgX / HEART_PX];
        default:
            return cells[s.imgY / 24][s.imgX / CELL_PX];
        }
    }

private:
    // The mask lies one sprite height below the image in every sheet.
    static QImage Cut(const QImage& sheet, int x, int y, int size) {
        QImage frame(size, size, QImage::Format_ARGB32_Premultiplied);
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) {
                const QRgb image = sheet.pixel(x + i, y + j);
                const int alpha = 255 - qGray(sheet.pixel(x + i, y + size + j));
                frame.setPixel(i, j,
                               qRgba(std::min(qRed(image), alpha), std::min(qGreen(image), alpha),
                                     std::min(qBlue(image), alpha), alpha));
            }
        return frame;
    }

    QImage cells[6][6];
    QImage sel[3];
    QImage heart[4];
};

// The whole board and heart composed with QPainter, `draw` putting each sprite frame,
// then repainted whole.
template <typename Draw> void PainterTick(PainterPictures& pictures, Draw draw) {
    BoardPictures& drawn = TheWindow().game.Pictures();
    Game& game = TheWindow().game.game();
    Animation& selection = drawn.Cursor.frame;
    {
        QPainter p(&pictures.board);
        p.fillRect(pictures.board.rect(), Qt::black);
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y) {
                Cell& cell = game.board[x][y];
                if (cell.visible != 1)
                    continue;
                draw(p, cell.frames[cell.anim.frame], x * CELL_PX, y * CELL_PX);
                StepCellAnim(game.random, cell.anim);
            }
        draw(p, drawn.SelFrames[selection.frame], selection.x, selection.y);
        StepSelAnim(selection);
    }
    {
        QPainter p(&pictures.heart);
        p.fillRect(pictures.heart.rect(), QColor(192, 192, 192));
        draw(p, drawn.HeartFrames[drawn.HeartAnim.frame], 0, 0);
        StepHeartAnim(drawn.HeartAnim);
    }
    pictures.handOver();
}

enum class Way { Ours, Premultiplied, RasterOps };

void Tick(benchmark::State& state, Way way, void (*setUpBoard)(Game&)) {
    Window& w = TheWindow();
    Game& game = w.game.game();
    // A game as at the program's start, still talking to the window.
    ScreenRequests screen = std::move(game.screen);
    game = Game{};
    game.screen = std::move(screen);
    w.game.Pictures() = BoardPictures(game);
    setUpBoard(game);
    state.counters["visible"] = VisibleCells(game);
    std::optional<PainterPictures> pictures;
    const PremultipliedFrames frames(w.sheets, w.game.Pictures());
    std::function<void()> tick;
    switch (way) {
    case Way::Ours:
        tick = [&w] {
            w.game.stepFrames();
            Window::Paint();
        };
        break;
    case Way::Premultiplied:
        pictures.emplace(w);
        tick = [&] {
            PainterTick(*pictures, [&frames](QPainter& p, const SpriteFrame& s, int x, int y) {
                p.drawImage(x, y, frames.of(s));
            });
        };
        break;
    case Way::RasterOps:
        pictures.emplace(w);
        tick = [&] {
            PainterTick(*pictures, [&w](QPainter& p, const SpriteFrame& s, int x, int y) {
                const QImage& sheet = w.sheets.sheet(s.source);
                p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                p.drawImage(x, y, sheet, s.maskX, s.maskY, s.width, s.height);
                p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
                p.drawImage(x, y, sheet, s.imgX, s.imgY, s.width, s.height);
            });
        };
        break;
    }
    // The first tick draws everything; the run measures the ticks of a game under way.
    tick();
    for (auto _ : state)
        tick();
}

void RegisterTicks(const std::string& factor) {
    const std::pair<const char*, void (*)(Game&)> boards[] = {
        {"new_game", &NewGameBoard}, {"mid_game", &MidGameBoard}, {"all_visible", &FullBoard}};
    const std::pair<const char*, Way> ways[] = {{"ours", Way::Ours},
                                                {"qpainter_premultiplied", Way::Premultiplied},
                                                {"qpainter_raster_ops", Way::RasterOps}};
    for (const auto& [board, setUp] : boards)
        for (const auto& [wayName, way] : ways) {
            const std::string name =
                std::string("BM_Tick/") + board + "/" + wayName + "/x" + factor;
            benchmark::RegisterBenchmark(name.c_str(), [way = way,
                                                        setUp = setUp](benchmark::State& state) {
                Tick(state, way, setUp);
            })->Unit(benchmark::kMicrosecond);
        }
}

int RunAtThisScale(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::InstallGameFonts();
    Window window;
    theWindow = &window;
    RegisterTicks(QString::number(window.game.devicePixelRatioF()).toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

// Qt fixes its scale factor with the application object, so each factor runs in a
// process of its own; a factor set from outside runs alone.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("QT_SCALE_FACTOR"))
        return RunAtThisScale(argc, argv);
    for (const char* factor : {"1", "2", "3"}) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("QT_SCALE_FACTOR", factor, 1);
            return RunAtThisScale(argc, argv);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}
