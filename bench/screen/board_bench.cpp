// One frame tick with every cell of the board visible: our scan-line composition next
// to the same picture drawn through QPainter raster operations, one draw per copy.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include "rules/animation.h"
#include "rules/game_state.h"
#include "rules/new_game.h"
#include "rules/random.h"
#include "screen/board_drawing.h"

using namespace trivens;

namespace {

// A whole board in sight, every owner on it.
void FullBoard() {
    SeedRandom(1);
    ResetProgramState();
    NewGame("Валеонис");
    PrepareBoardPictures();
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y) {
            Board[x][y].owner = (x + y) % 6;
            Board[x][y].visible = 1;
            SetCellSprites(Board[x][y], Board[x][y].owner);
        }
}

const SpriteSheets& Sheets() {
    static const SpriteSheets sheets = SpriteSheets::FromResources();
    return sheets;
}

void PainterSprite(QPainter& p, const SpriteSheets& sheets, const TSprite& s, int x, int y) {
    const QImage& sheet = sheets.sheet(s.source);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(x, y, sheet, s.maskX, s.maskY, s.width, s.height);
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(x, y, sheet, s.imgX, s.imgY, s.width, s.height);
}

void BM_TimGameTimer_ScanLines(benchmark::State& state) {
    FullBoard();
    const SpriteSheets& sheets = Sheets();
    platform::Canvas screenBoardCanvas(BOARD_PX, BOARD_PX), screenHeartCanvas(32, 32);
    for (auto _ : state) {
        ComposeBoard(sheets, BoardBuffer());
        screenBoardCanvas.copyRect({0, 0}, BoardBuffer().image(), {0, 0}, {BOARD_PX, BOARD_PX});
        ComposeHeart(sheets, HeartBuffer());
        screenHeartCanvas.copyRect({0, 0}, HeartBuffer().image(), {0, 0}, {32, 32});
        benchmark::DoNotOptimize(screenBoardCanvas.image().constBits());
    }
}
BENCHMARK(BM_TimGameTimer_ScanLines)->Unit(benchmark::kMillisecond);

void BM_TimGameTimer_QPainterRasterOps(benchmark::State& state) {
    FullBoard();
    const SpriteSheets& sheets = Sheets();
    QImage board(BOARD_PX, BOARD_PX, QImage::Format_RGB32);
    QImage heart(32, 32, QImage::Format_RGB32);
    QImage screenBoard(BOARD_PX, BOARD_PX, QImage::Format_RGB32);
    QImage screenHeart(32, 32, QImage::Format_RGB32);
    for (auto _ : state) {
        {
            QPainter p(&board);
            p.fillRect(board.rect(), Qt::black);
            for (auto& column : Board)
                for (TCell& cell : column) {
                    if (cell.visible != 1)
                        continue;
                    PainterSprite(p, sheets, cell.frames[cell.anim.frame], cell.anim.x,
                                  cell.anim.y);
                    StepCellAnim(cell.anim);
                }
            PainterSprite(p, sheets, SelFrames[SelAnim.frame], SelAnim.x, SelAnim.y);
            StepSelAnim(SelAnim);
        }
        QPainter(&screenBoard).drawImage(0, 0, board);
        {
            QPainter p(&heart);
            p.fillRect(heart.rect(), QColor(192, 192, 192));
            PainterSprite(p, sheets, HeartFrames[HeartAnim.frame], 0, 0);
            StepHeartAnim(HeartAnim);
        }
        QPainter(&screenHeart).drawImage(0, 0, heart);
        benchmark::DoNotOptimize(screenBoard.constBits());
    }
}
BENCHMARK(BM_TimGameTimer_QPainterRasterOps)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // the picture loaders want one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
