#include "screen/pixel_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace trivens {

namespace {

// The bounding rectangle of the pixels that differ between two pictures of one size.
QRect ChangedPart(const QImage& before, const QImage& after) {
    int top = -1, bottom = -1, left = after.width(), right = -1;
    const int rowBytes = after.width() * 4;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        while (a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = after.width() - 1;
        while (a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

PixelBox::PixelBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PixelBox::showPicture(const QImage& picture) {
    if (picture_.size() != picture.size() || picture_.format() != picture.format()) {
        picture_ = picture.copy();
        update();
        return;
    }
    const QRect changed = ChangedPart(picture_, picture);
    if (changed.isNull())
        return;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        std::memcpy(picture_.scanLine(y), picture.constScanLine(y), picture.bytesPerLine());
    update(changed);
}

void PixelBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Without smooth transformation the raster engine samples nearest neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (picture_.isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    painter.drawImage(rect(), picture_);
}

// On a scaled screen a position falls between pixels: it belongs to the pixel it is in.
static QPoint PixelAt(const QMouseEvent* event) {
    const QPointF p = event->position();
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

void PixelBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(PixelAt(event));
}

void PixelBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(PixelAt(event));
}

} // namespace trivens
