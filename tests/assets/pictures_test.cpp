// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed pictures as the game uses them: from the resources compiled into
// the program, with the sizes, frame layout and mask convention the sprites rely on.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Loads pictures from the program's resources and checks them pixel by pixel. The sprite sheets,
// the cursors and the small pictures each have a parameterised suite that runs once per entry in
// its instantiation list, while the menu texture has a single test of its own. Resource records a
// failure for a missing picture but still returns the null image, so the size assertions are what
// end a test before it reads pixels that are not there.
QImage Resource(const QString& path) {
    QImage image(":/" + path);
    EXPECT_FALSE(image.isNull()) << "no resource :/" << path.toStdString();
    return image;
}

// The sizes are in pixels, and width and height are those of the whole sheet: frames * frameW
// across and rows * 2 * frameH down, as each image row brings a mask row.
struct SheetCase {
    const char* path;
    int width, height;
    int frameW, frameH;
    int frames;
    int rows; // image rows, each with its mask row directly below
};

class Sheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(Sheet, HasItsSizeAndAnExactMaskBelowEveryImageRow) {
    const SheetCase c = GetParam();
    const QImage sheet = Resource(c.path);
    ASSERT_EQ(sheet.width(), c.width);
    ASSERT_EQ(sheet.height(), c.height);
    EXPECT_FALSE(sheet.hasAlphaChannel());
    for (int row = 0; row < c.rows; ++row) {
        // Image and mask rows alternate, so with 12-pixel frames row 2 has its image at y 48 and
        // its mask at y 60.
        const int imageY = row * 2 * c.frameH, maskY = imageY + c.frameH;
        for (int y = 0; y < c.frameH; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // pixel() returns the alpha in the top byte; masking it off lets black compare as
                // plain 0.
                const QRgb mask = sheet.pixel(x, maskY + y) & 0xffffff;
                const QRgb image = sheet.pixel(x, imageY + y) & 0xffffff;
                ASSERT_TRUE(mask == 0 || mask == 0xffffff)
                    << "mask pixel " << x << "," << maskY + y << " is neither black nor white";
                if (mask == 0xffffff) {
                    // A white mask pixel keeps the background under AND, and the OR that follows
                    // leaves it alone only if the image is black there; another colour would tint
                    // the background.
                    ASSERT_EQ(image, 0u)
                        << "transparent image pixel " << x << "," << imageY + y << " is not black";
                }
            }
        }
    }
}

TEST_P(Sheet, EveryFrameOfASpriteDiffersFromTheOthersAndShowsSomething) {
    const SheetCase c = GetParam();
    const QImage sheet = Resource(c.path);
    for (int row = 0; row < c.rows; ++row) {
        // A fresh set for each row: frames must differ within their row, but may match one in
        // another row.
        std::set<QByteArray> seen;
        for (int i = 0; i < c.frames; ++i) {
            const QImage frame = sheet.copy(i * c.frameW, row * 2 * c.frameH, c.frameW, c.frameH);
            const QImage mask =
                sheet.copy(i * c.frameW, row * 2 * c.frameH + c.frameH, c.frameW, c.frameH);
            int opaque = 0;
            // Black in the mask marks an opaque pixel, so a wholly white mask means a frame that
            // draws nothing.
            for (int y = 0; y < c.frameH; ++y)
                for (int x = 0; x < c.frameW; ++x)
                    opaque += (mask.pixel(x, y) & 0xffffff) == 0;
            EXPECT_GT(opaque, 0) << "row " << row << " frame " << i << " is empty";
            // The byte array copies the pixels, so the set's entries outlive the frame.
            const QByteArray bytes(reinterpret_cast<const char*>(frame.constBits()),
                                   frame.sizeInBytes());
            EXPECT_TRUE(seen.insert(bytes).second)
                << "row " << row << " frame " << i << " repeats an earlier frame";
        }
    }
}

// For Im_m.png, 6 frames of 12 make the width 72, and 6 rows of 2 * 12 make the height 144.
INSTANTIATE_TEST_SUITE_P(Sheets, Sheet,
                         ::testing::Values(SheetCase{"Im_m.png", 72, 144, 12, 12, 6, 6},
                                           SheetCase{"Im_vyd.png", 36, 24, 12, 12, 3, 1},
                                           SheetCase{"Im_s.png", 128, 64, 32, 32, 4, 1},
                                           SheetCase{"Im_z.png", 56, 14, 7, 7, 8, 1}));

// The wrapped tile's inner seams must look like any other neighbouring columns: a
// jump at the edges would show as a grid of lines across the menu.
TEST(Texture, IsDustyPinkAndTilesWithoutSeams) {
    const QImage t = Resource("Im_texture.png");
    ASSERT_EQ(t.size(), QSize(100, 100));
    EXPECT_FALSE(t.hasAlphaChannel());
    long r = 0, g = 0, b = 0;
    // The distance between two pixels is the sum of their channel differences: (10, 20, 30)
    // against (12, 19, 30) gives 3.
    auto step = [&](int x0, int y0, int x1, int y1) {
        const QColor p = t.pixelColor(x0, y0), q = t.pixelColor(x1, y1);
        return std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
               std::abs(p.blue() - q.blue());
    };
    long inside = 0, seam = 0;
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 100; ++j) {
            const QColor c = t.pixelColor(i, j);
            r += c.red(), g += c.green(), b += c.blue();
            if (j < 99)
                inside += step(j, i, j + 1, i) + step(i, j, i, j + 1);
        }
        // The wrapped neighbours: column 99 beside column 0, and row 99 above row 0.
        seam += step(99, i, 0, i) + step(i, 99, i, 0);
    }
    // The sums run over 10,000 pixels, so red must exceed green by more than 20 on average.
    EXPECT_GT(r, g + 100 * 100 * 20) << "not pink enough";
    EXPECT_GT(b, g) << "pink leans to blue rather than to yellow";
    // Compares means, as there are 200 seam pairs against 19,800 inner ones. With an inner mean of
    // 4, the seam mean must stay below 6.
    EXPECT_LT(seam / 200.0, 1.5 * inside / (2.0 * 99 * 100));
}

class CursorImage : public ::testing::TestWithParam<const char*> {};

TEST_P(CursorImage, IsTwoColoursOnTransparencyWithItsTipAtTheTopLeft) {
    const QImage cursor = Resource(QString("cursors/%1.png").arg(GetParam()));
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    ASSERT_TRUE(cursor.hasAlphaChannel());
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = cursor.pixel(x, y);
            ASSERT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << x << "," << y;
            // Only opaque pixels count as colours; whatever RGB a transparent pixel carries is
            // ignored.
            if (qAlpha(p) == 255)
                colours.insert(p);
        }
    }
    EXPECT_EQ(colours.size(), 2u);
    EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 255) << "the hot spot pixel is transparent";
    // Nothing lies above or left of the tip: the arrow's edges start there.
    EXPECT_EQ(qAlpha(cursor.pixel(1, 0)), 0);
}

INSTANTIATE_TEST_SUITE_P(Cursors, CursorImage, ::testing::Values("CURS", "CURSPOLE", "CURSTRV"));

struct IconCase {
    QString path;
    int size;
};

class SmallPicture : public ::testing::TestWithParam<IconCase> {};

TEST_P(SmallPicture, IsSquareWithATransparentCornerAndAFilledMiddle) {
    const IconCase c = GetParam();
    const QImage image = Resource(c.path);
    ASSERT_EQ(image.size(), QSize(c.size, c.size));
    ASSERT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(c.size / 2, c.size / 2)), 255);
}

// Each icon's size serves twice, in its file name and as the side the test expects, so a file
// saved under the wrong size fails.
std::vector<IconCase> SmallPictures() {
    std::vector<IconCase> cases;
    for (const char* name : {"load", "save", "exit", "about", "help"})
        cases.push_back({QString("menu/%1.png").arg(name), 16});
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        cases.push_back({QString("icons/trivens-%1.png").arg(size), size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MenuAndIcons, SmallPicture, ::testing::ValuesIn(SmallPictures()));

} // namespace
