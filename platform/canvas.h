// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An off-screen picture with the drawing settings of the game's canvases: a copy mode
// (plain, AND, OR), a brush colour or brush pattern for fills, and rectangle copies
// done on scan lines, so that composing a whole board stays cheap.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace trivens::platform {

enum class CopyMode { Plain, And, Or };

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    // Resizes to a black picture; settings are kept.
    void setSize(int width, int height);
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    void setCopyMode(CopyMode mode) { mode_ = mode; }
    CopyMode copyMode() const { return mode_; }

    // A solid brush; clears any pattern.
    void setBrushColor(QRgb color);
    QRgb brushColor() const { return brushColor_; }
    // A pattern picture that fills tile by tile, aligned to the canvas origin; a null
    // picture goes back to the solid brush.
    void setBrushPattern(const QImage& pattern);

    // Fills the rectangle, clipped to the canvas, with the brush (always a plain fill).
    void fillRect(const QRect& rect);

    // Copies the source rectangle at `from` of size `size` to `to` through the copy mode.
    // Both the parts outside the source and outside the canvas are clipped away.
    void copyRect(QPoint to, const QImage& source, QPoint from, QSize size);

    // The masked sprite draw: AND the mask, then OR the image, leaving the mode OR.
    void drawMasked(QPoint to, const QImage& sheet, QPoint image, QPoint mask, QSize size);

    // Format RGB32.
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

private:
    QImage image_;
    CopyMode mode_ = CopyMode::Plain;
    QRgb brushColor_ = qRgb(255, 255, 255);
    QImage pattern_;
};

} // namespace trivens::platform
