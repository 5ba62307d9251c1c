#include "screen/board_drawing.h"

#include "rules/animation.h"

namespace trivens {

TSprite SelFrames[3];
TSprite HeartFrames[4];
TAnim HeartAnim;

namespace {
constexpr QRgb SILVER = 0xffc0c0c0;
constexpr int HEART_PX = 32;
} // namespace

void DrawSprite(const TSprite& sprite, const SpriteSheets& sheets, platform::Canvas& target, int x,
                int y) {
    target.drawMasked(QPoint(x, y), sheets.sheet(sprite.source), QPoint(sprite.imgX, sprite.imgY),
                      QPoint(sprite.maskX, sprite.maskY), QSize(sprite.width, sprite.height));
}

platform::Canvas& BoardBuffer() {
    static platform::Canvas board;
    return board;
}

platform::Canvas& HeartBuffer() {
    static platform::Canvas heart;
    return heart;
}

void PrepareBoardPictures() {
    platform::Canvas& board = BoardBuffer();
    board.setSize(BOARD_PX, BOARD_PX);
    board.setCopyMode(platform::CopyMode::Plain);
    board.setBrushColor(qRgb(0, 0, 0));
    platform::Canvas& heart = HeartBuffer();
    heart.setSize(HEART_PX, HEART_PX);
    heart.setCopyMode(platform::CopyMode::Plain);
    heart.setBrushColor(SILVER);
    for (int i = 0; i < 3; ++i)
        SelFrames[i] =
            TSprite{Sheet::Im_vyd, i * CELL_PX, 0, i * CELL_PX, CELL_PX, CELL_PX, CELL_PX};
    SelAnim.frame = SelAnim.elapsed = SelAnim.delay = 0;
    for (int i = 0; i < 4; ++i)
        HeartFrames[i] =
            TSprite{Sheet::Im_s, i * HEART_PX, 0, i * HEART_PX, HEART_PX, HEART_PX, HEART_PX};
    HeartAnim.frame = HeartAnim.elapsed = HeartAnim.delay = 0;
}

void ComposeBoard(const SpriteSheets& sheets, platform::Canvas& board) {
    board.fillRect(QRect(0, 0, BOARD_PX, BOARD_PX));
    for (auto& column : Board)
        for (TCell& cell : column) {
            if (cell.visible != 1)
                continue;
            DrawSprite(cell.frames[cell.anim.frame], sheets, board, cell.anim.x, cell.anim.y);
            StepCellAnim(cell.anim);
        }
    DrawSprite(SelFrames[SelAnim.frame], sheets, board, SelAnim.x, SelAnim.y);
    StepSelAnim(SelAnim);
}

void ComposeHeart(const SpriteSheets& sheets, platform::Canvas& heart) {
    heart.fillRect(QRect(0, 0, HEART_PX, HEART_PX));
    DrawSprite(HeartFrames[HeartAnim.frame], sheets, heart, HeartAnim.x, HeartAnim.y);
    StepHeartAnim(HeartAnim);
}

} // namespace trivens
