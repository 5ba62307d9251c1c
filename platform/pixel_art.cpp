// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pixel_art.h"

#include <QAction>
#include <QBackingStore>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegion>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/x11_frames.h"

namespace trivens::platform {

namespace {

constexpr int ICON_FACTORS = 4;

// Fast transformation samples the nearest pixel: whole factors give exact blocks.
QImage Enlarged(const QImage& picture, int factor) {
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The window can be painted straight: shown, and its backing store at its size.
bool Paintable(QWidget* window, const QRegion& part) {
    const QBackingStore* store = window->backingStore();
    const QWindow* handle = window->windowHandle();
    return !part.isEmpty() && store && handle && handle->isExposed() &&
           store->size() == window->size();
}

// Has `write` write into the window's backing store, `declared` begun as the part painted.
bool WriteDeclared(QWidget* window, const QRegion& declared,
                   const std::function<bool(QPaintDevice*)>& write) {
    QBackingStore* store = window->backingStore();
    store->beginPaint(declared);
    const bool written = write(store->paintDevice());
    store->endPaint();
    return written;
}

} // namespace

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

int WholePixelRatio() {
    return std::max(1, int(std::lround(qGuiApp->devicePixelRatio())));
}

QPixmap EnlargedPixmap(const QImage& picture, int factor) {
    QPixmap enlarged = QPixmap::fromImage(Enlarged(picture, factor));
    enlarged.setDevicePixelRatio(factor);
    return enlarged;
}

bool WriteStraight(QWidget* window, const QRegion& part,
                   const std::function<bool(QPaintDevice*)>& write) {
    return Paintable(window, part) && WriteDeclared(window, part, write);
}

bool PaintStraight(QWidget* window, const QRegion& part,
                   const std::function<bool(QPaintDevice*)>& write) {
    if (!Paintable(window, part))
        return false;
    QBackingStore* store = window->backingStore();
    QWindow* handle = window->windowHandle();
    // On X11 the part goes onto the window itself, and at a whole factor its screen pixels
    // are the part's, that many times larger. The backing store keeps what has been
    // painted and not yet handed over by its own flush as a region, which the parts of
    // tick after tick would make ever dearer to add to: the whole window is declared.
    const qreal ratio = window->devicePixelRatioF();
    const int n = int(ratio);
    const bool ontoX11 = n == ratio && IsPlainX11Window(handle);
    if (!WriteDeclared(window, ontoX11 ? QRegion(QRect(QPoint(0, 0), window->size())) : part,
                       write))
        return false;
    QPaintDevice* device = store->paintDevice();
    if (ontoX11 && device->devType() == QInternal::Image) {
        QRegion screenPart;
        QVarLengthArray<QRect, 32> rects;
        for (const QRect& r : part)
            rects.append(QRect(r.topLeft() * n, r.size() * n));
        screenPart.setRects(rects.data(), int(rects.size()));
        if (PutOntoX11Window(handle, *static_cast<QImage*>(device), screenPart))
            return true;
    }
    store->flush(part);
    return true;
}

bool CopyIntoPaint(QPaintDevice* device, QPoint offset, qreal ratio, const QImage& picture,
                   const QRegion& part) {
    const int n = int(ratio);
    if (n != ratio || n < 1 || !device || device->devType() != QInternal::Image ||
        picture.format() != QImage::Format_RGB32)
        return false;
    QImage& target = *static_cast<QImage*>(device);
    if (target.depth() != 32 || target.devicePixelRatio() != ratio)
        return false;
    // Where the picture's pixels lie on the target, in screen pixels.
    const QPoint origin = -offset * n;
    const QRect covered = QRect(origin, picture.size() * n) & target.rect();
    const qsizetype stride = target.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const screen = reinterpret_cast<QRgb*>(target.bits());
    const qsizetype pictureStride = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto* const pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    for (const QRect& asked : part) {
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

QIcon PixelArtIcon(const QImage& picture) {
    if (picture.isNull())
        return QIcon();
    QIcon sharp;
    for (int factor = 1; factor <= ICON_FACTORS; ++factor)
        sharp.addPixmap(QPixmap::fromImage(Enlarged(picture, factor)));
    return sharp;
}

void UsePixelArtIcons(QWidget* root) {
    for (QAction* action : root->findChildren<QAction*>())
        if (const QVariant picture = action->property(PIXEL_ART_ICON); picture.isValid())
            action->setIcon(PixelArtIcon(ReadPng(picture.toString())));
}

} // namespace trivens::platform
