// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pixel_art.h"

#include <QAction>
#include <QGuiApplication>
#include <QImageReader>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace trivens::platform {

namespace {

// A picture 16 pixels wide yields icon sizes of 16, 32, 48 and 64.
constexpr int ICON_FACTORS = 4;

// Returns a reference so that SetCopyIntoPaint can write the switch. The environment is read once,
// at the first call from either side.
bool& CopyIntoPaintOn() {
    static bool on = qEnvironmentVariableIntValue("TRIVENS_PLAIN_PAINT") != 1;
    return on;
}

// Fast transformation samples the nearest pixel: whole factors give exact blocks.
QImage Enlarged(const QImage& picture, int factor) {
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    // While detection is on, the format given to the constructor is only a first guess and other
    // readers may still be tried.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

int WholePixelRatio() {
    // A ratio of 1.25 gives 1 and 1.5 gives 2. Needs the application object.
    return std::max(1, int(std::lround(qGuiApp->devicePixelRatio())));
}

QPixmap EnlargedPixmap(const QImage& picture, int factor) {
    QPixmap enlarged = QPixmap::fromImage(Enlarged(picture, factor));
    // Keeps the logical size: a 32 × 32 picture at factor 3 holds 96 × 96 pixels and still takes
    // up 32 × 32 in a layout.
    enlarged.setDevicePixelRatio(factor);
    return enlarged;
}

bool CopyIntoPaint(QPaintDevice* device, QPoint offset, qreal ratio, const QImage& picture,
                   const QRegion& part) {
    // Truncation exposes fractions: 1.5 becomes 1, differs from the ratio and is refused. Refusing
    // n < 1 also guards the divisions by n below.
    const int n = int(ratio);
    if (!CopyIntoPaintOn() || n != ratio || n < 1 || !device ||
        device->devType() != QInternal::Image || picture.format() != QImage::Format_RGB32)
        return false;
    QImage& target = *static_cast<QImage*>(device);
    if (target.depth() != 32 || target.devicePixelRatio() != ratio)
        return false;
    // Where the picture's pixels lie on the target, in screen pixels.
    const QPoint origin = -offset * n;
    // Clipping to both the picture and the target keeps every read and write below within its
    // buffer.
    const QRect covered = QRect(origin, picture.size() * n) & target.rect();
    const qsizetype stride = target.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const screen = reinterpret_cast<QRgb*>(target.bits());
    const qsizetype pictureStride = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto* const pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    for (const QRect& asked : part) {
        // `part` is in picture pixels, hence the scaling. An empty intersection has its bottom
        // above its top, so the loop is skipped.
        const QRect r = QRect(origin + asked.topLeft() * n, asked.size() * n) & covered;
        const int from = r.left() - origin.x();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* line = screen + y * stride + r.left();
            const QRgb* row = pixels + (y - origin.y()) / n * pictureStride;
            if (n == 1)
                std::memcpy(line, row + from, sizeof(QRgb) * r.width());
            else
                for (int x = 0; x < r.width(); ++x)
                    line[x] = row[(from + x) / n];
        }
    }
    return true;
}

void SetCopyIntoPaint(bool on) {
    CopyIntoPaintOn() = on;
}

QIcon PixelArtIcon(const QImage& picture) {
    if (picture.isNull())
        return QIcon();
    QIcon sharp;
    // No device pixel ratio is set here, unlike in EnlargedPixmap, so QIcon sees four distinct
    // sizes to choose from.
    for (int factor = 1; factor <= ICON_FACTORS; ++factor)
        sharp.addPixmap(QPixmap::fromImage(Enlarged(picture, factor)));
    return sharp;
}

// Searches all descendants of `root`. An action without the property keeps its icon; one whose
// picture cannot be read ends up with an empty icon.
void UsePixelArtIcons(QWidget* root) {
    for (QAction* action : root->findChildren<QAction*>())
        if (const QVariant picture = action->property(PIXEL_ART_ICON); picture.isValid())
            action->setIcon(PixelArtIcon(ReadPng(picture.toString())));
}

} // namespace trivens::platform
