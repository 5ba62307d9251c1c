// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/canvas.h"

#include <algorithm>
#include <cstring>

namespace trivens::platform {

namespace {

// The part of a copy that lies inside both the source and the target.
struct ClippedCopy {
    int srcX, srcY, dstX, dstY, width, height;
    // Clipping can leave a negative width or height, hence the test for zero or less.
    bool empty() const { return width <= 0 || height <= 0; }
};

// Returns the rectangle with its source and target starts moved together, so each remaining pixel
// keeps its place. The result may be empty, and callers must test that before forming pointers
// from it.
ClippedCopy Clip(QPoint to, QPoint from, QSize size, QSize sourceSize, QSize targetSize) {
    ClippedCopy c{from.x(), from.y(), to.x(), to.y(), size.width(), size.height()};
    auto cutLeading = [&](int& a, int& b, int& len) {
        // The larger overhang decides the cut: a source x of 0, a target x of -3 and a length of
        // 10 become 3, 0 and 7.
        const int shift = std::max({0, -a, -b});
        a += shift;
        b += shift;
        len -= shift;
    };
    cutLeading(c.srcX, c.dstX, c.width);
    cutLeading(c.srcY, c.dstY, c.height);
    // Needs the starts already cut, as the room left is counted from them. At source x 90 in a
    // sheet 96 wide, a width of 16 shrinks to 6.
    c.width = std::min({c.width, sourceSize.width() - c.srcX, targetSize.width() - c.dstX});
    c.height = std::min({c.height, sourceSize.height() - c.srcY, targetSize.height() - c.dstY});
    return c;
}

// The sheet and the target never overlap, which lets the compiler vectorise the row.
void MaskedRow(QRgb* __restrict d, const QRgb* __restrict mask, const QRgb* __restrict image,
               int width) {
    // A white mask pixel keeps the canvas and a black one clears it for the image. The image must
    // be black where the mask is white, or its bits mix into the background.
    for (int i = 0; i < width; ++i)
        d[i] = (d[i] & mask[i]) | image[i];
}

QImage AsRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

Canvas::Canvas(int width, int height) {
    setSize(width, height);
}

void Canvas::setSize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels.
    image_.fill(qRgb(0, 0, 0));
}

void Canvas::setBrushColor(QRgb color) {
    // RGB32 keeps its top byte at 0xff, and fillRect writes this word to the picture as it stands.
    brushColor_ = color | 0xff000000u;
    // fillRect chooses the solid brush by the pattern being null.
    pattern_ = QImage();
}

void Canvas::setBrushPattern(const QImage& pattern) {
    pattern_ = AsRgb32(pattern);
}

void Canvas::fillRect(const QRect& rect) {
    // The loops below write through raw pointers, so nothing outside the picture may remain.
    const QRect r = rect.intersected(image_.rect());
    if (r.isEmpty())
        return;
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* line = reinterpret_cast<QRgb*>(image_.bits()) + r.top() * stride;
    if (pattern_.isNull()) {
        for (int y = r.top(); y <= r.bottom(); ++y, line += stride)
            std::fill(line + r.left(), line + r.right() + 1, brushColor_);
        return;
    }
    // The pattern's rows in whole runs: from where the rectangle meets it, then from its
    // start, as often as the rectangle is wide.
    const int w = pattern_.width(), h = pattern_.height();
    const qsizetype tileStride = pattern_.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto* tiles = reinterpret_cast<const QRgb*>(pattern_.constBits());
    for (int y = r.top(); y <= r.bottom(); ++y, line += stride) {
        // Counted from the canvas's row 0, not the rectangle's top, so neighbouring fills join
        // without a seam.
        const QRgb* tile = tiles + (y % h) * tileStride;
        // With a pattern 8 wide and x from 13 to 30, the runs start at pattern column 5 for 3
        // pixels, then at 0 for 8, then at 0 for 7.
        for (int x = r.left(), from = x % w; x <= r.right(); from = 0) {
            const int run = std::min(w - from, r.right() + 1 - x);
            std::memcpy(line + x, tile + from, sizeof(QRgb) * run);
            x += run;
        }
    }
}

void Canvas::copyRect(QPoint to, const QImage& source, QPoint from, QSize size) {
    // Held for the whole copy, since the source pointer below reads its pixels.
    const QImage src = AsRgb32(source);
    const ClippedCopy c = Clip(to, from, size, src.size(), image_.size());
    if (c.empty())
        return;
    const int srcStride = int(src.bytesPerLine() / sizeof(QRgb));
    const int dstStride = int(image_.bytesPerLine() / sizeof(QRgb));
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constBits()) + c.srcY * srcStride + c.srcX;
    QRgb* d = reinterpret_cast<QRgb*>(image_.bits()) + c.dstY * dstStride + c.dstX;
    for (int row = 0; row < c.height; ++row, s += srcStride, d += dstStride) {
        switch (mode_) {
        case CopyMode::Plain:
            std::memcpy(d, s, sizeof(QRgb) * c.width);
            break;
        case CopyMode::And:
            for (int i = 0; i < c.width; ++i)
                d[i] &= s[i];
            break;
        case CopyMode::Or:
            for (int i = 0; i < c.width; ++i)
                d[i] |= s[i];
            break;
        }
    }
}

void Canvas::drawMasked(QPoint to, const QImage& sheet, QPoint image, QPoint mask, QSize size) {
    // One pass doing both copies: clip against both source rectangles at once.
    const ClippedCopy ci = Clip(to, image, size, sheet.size(), image_.size());
    const ClippedCopy cm = Clip(to, mask, size, sheet.size(), image_.size());
    // Set before the branch, so the mode ends as OR on both paths, even when nothing is drawn.
    mode_ = CopyMode::Or;
    // The single pass shares one target pointer and one size, so both clips must agree on them. It
    // also reads the sheet's pixels directly, without the conversion copyRect makes.
    if (ci.empty() || cm.empty() || ci.dstX != cm.dstX || ci.dstY != cm.dstY ||
        ci.width != cm.width || ci.height != cm.height || sheet.format() != QImage::Format_RGB32) {
        // Rectangles clipped differently by the sheet's edges: the two plain copies.
        setCopyMode(CopyMode::And);
        // The mask goes first: ANDed after the image, it would erase the sprite just drawn.
        copyRect(to, sheet, mask, size);
        setCopyMode(CopyMode::Or);
        copyRect(to, sheet, image, size);
        return;
    }
    const int srcStride = int(sheet.bytesPerLine() / sizeof(QRgb));
    const int dstStride = int(image_.bytesPerLine() / sizeof(QRgb));
    const auto* sheetBits = reinterpret_cast<const QRgb*>(sheet.constBits());
    const QRgb* img = sheetBits + ci.srcY * srcStride + ci.srcX;
    const QRgb* msk = sheetBits + cm.srcY * srcStride + cm.srcX;
    QRgb* d = reinterpret_cast<QRgb*>(image_.bits()) + ci.dstY * dstStride + ci.dstX;
    for (int row = 0; row < ci.height; ++row) {
        MaskedRow(d, msk, img, ci.width);
        img += srcStride;
        msk += srcStride;
        d += dstStride;
    }
}

} // namespace trivens::platform
