// The board and the heart composed from a known state, compared pixel by pixel with
// the sprite sheets: visible cells, a hidden one, the selection over a cell, the heart.
#include <QTest>

#include "rules/animation.h"
#include "rules/game_state.h"
#include "screen/board_drawing.h"

using namespace trivens;

namespace {

// What the masked draw must leave over `under` for one pixel of a sprite.
QRgb Masked(const QImage& sheet, const TSprite& s, int i, int j, QRgb under) {
    return (under & sheet.pixel(s.maskX + i, s.maskY + j)) | sheet.pixel(s.imgX + i, s.imgY + j);
}

void PlaceCell(int x, int y, int owner, int frame, bool visible) {
    TCell& c = Board[x][y];
    c.owner = owner;
    c.visible = visible ? 1 : 0;
    c.anim = TAnim{x * CELL_PX, y * CELL_PX, frame, 0, 1000};
    SetCellSprites(c, owner);
}

} // namespace

class BoardDrawingTest : public QObject {
    Q_OBJECT
    SpriteSheets sheets;

private slots:
    void initTestCase() {
        sheets = SpriteSheets::FromResources();
        QCOMPARE(sheets.Im_m.size(), QSize(72, 144));
        QCOMPARE(sheets.Im_vyd.size(), QSize(36, 24));
        QCOMPARE(sheets.Im_s.size(), QSize(128, 64));
    }

    void init() {
        ResetProgramState();
        PrepareBoardPictures();
    }

    void boardShowsVisibleCellsAndTheSelection() {
        PlaceCell(0, 0, PLAYER, 2, true);
        PlaceCell(35, 35, FREE, 5, true);
        PlaceCell(17, 4, 3, 1, true);
        PlaceCell(10, 3, 1, 4, false);
        SelAnim = TAnim{0, 0, 1, 0, 0};
        const TSprite player = Board[0][0].frames[2];
        const TSprite corner = Board[35][35].frames[5];
        const TSprite pale = Board[17][4].frames[1];
        const TSprite sel = SelFrames[1];

        ComposeBoard(sheets, BoardBuffer());
        const QImage& b = BoardBuffer().image();
        QCOMPARE(b.size(), QSize(432, 432));
        const QRgb black = qRgb(0, 0, 0);
        for (int j = 0; j < CELL_PX; ++j)
            for (int i = 0; i < CELL_PX; ++i) {
                const QRgb cell = Masked(sheets.Im_m, player, i, j, black);
                QCOMPARE(b.pixel(i, j), Masked(sheets.Im_vyd, sel, i, j, cell));
                QCOMPARE(b.pixel(420 + i, 420 + j), Masked(sheets.Im_m, corner, i, j, black));
                QCOMPARE(b.pixel(204 + i, 48 + j), Masked(sheets.Im_m, pale, i, j, black));
                QCOMPARE(b.pixel(120 + i, 36 + j), black);
            }
        // Something of each sprite is opaque, so the comparisons above saw real pixels.
        QVERIFY(b.pixel(6, 6) != black && b.pixel(426, 426) != black);

        QCOMPARE(Board[0][0].anim.elapsed, ANIM_STEP);
        QCOMPARE(Board[10][3].anim.elapsed, 0);
        QCOMPARE(SelAnim.frame, 2);
    }

    // A cell keeps its frame counter through a change of owner.
    void newOwnerContinuesFromTheSameFrame() {
        PlaceCell(3, 3, FREE, 4, true);
        SetCellSprites(Board[3][3], 0);
        const TSprite orange = Board[3][3].frames[4];
        ComposeBoard(sheets, BoardBuffer());
        for (int j = 0; j < CELL_PX; ++j)
            for (int i = 0; i < CELL_PX; ++i)
                QCOMPARE(BoardBuffer().image().pixel(36 + i, 36 + j),
                         Masked(sheets.Im_m, orange, i, j, qRgb(0, 0, 0)));
    }

    void heartBeatsOnSilver() {
        HeartAnim.frame = 3;
        ComposeHeart(sheets, HeartBuffer());
        const QImage& h = HeartBuffer().image();
        QCOMPARE(h.size(), QSize(32, 32));
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i)
                QCOMPARE(h.pixel(i, j),
                         Masked(sheets.Im_s, HeartFrames[3], i, j, qRgb(192, 192, 192)));
        QCOMPARE(h.pixel(0, 0), qRgb(192, 192, 192));
        QCOMPARE(HeartAnim.frame, 0);
    }
};

QTEST_MAIN(BoardDrawingTest)
#include "board_drawing_test.moc"
