// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/pixel_box.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace trivens {

PixelBox::PixelBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PixelBox::showPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

const QImage& PixelBox::picture() const {
    static const QImage none;
    return picture_ ? *picture_ : none;
}

// At a whole factor each picture pixel is a square block of screen pixels, which the box
// writes into the picture being painted itself, within the part being painted: a
// painter's set-up (font, palette, screen) costs more than the copy. The hearts, two
// boxes repainted at every other tick, spent most of their time on it.
bool PixelBox::copyIntoBackingStore(const QRegion& part) {
    const qreal ratio = devicePixelRatioF();
    const int n = int(ratio);
    // The picture the paint goes to, and where the box lies on it: the window's backing
    // store in a repaint, another picture in a grab.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (n != ratio || !device || device->devType() != QInternal::Image)
        return false;
    QImage& target = *static_cast<QImage*>(device);
    if (target.depth() != 32 || target.devicePixelRatio() != ratio)
        return false;
    const QImage& picture = *picture_;
    const QPoint origin = -offset * n;
    const QRect screen = QRect(origin, picture.size() * n) & target.rect();
    for (const QRect& logical : part) {
        const QRect r = QRect(origin + logical.topLeft() * n, logical.size() * n) & screen;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
            const auto* source =
                reinterpret_cast<const QRgb*>(picture.constScanLine((y - origin.y()) / n));
            if (n == 1) {
                std::memcpy(line + r.left(), source + (r.left() - origin.x()),
                            sizeof(QRgb) * r.width());
                continue;
            }
            for (int x = r.left(); x <= r.right(); ++x)
                line[x] = source[(x - origin.x()) / n];
        }
    }
    return true;
}

void PixelBox::paintEvent(QPaintEvent* event) {
    if (picture_ && !picture_->isNull() && picture_->format() == QImage::Format_RGB32 &&
        copyIntoBackingStore(event->region()))
        return;
    QPainter painter(this);
    // Without smooth transformation the raster engine samples nearest neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!picture_ || picture_->isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    // The whole picture once for each rectangle of the part: under a rectangular clip
    // the raster engine keeps to its plain copy and scaling paths, and every screen
    // pixel takes the picture pixel that a repaint of the whole box would give it. A
    // part of one rectangle is already the painter's clip.
    const QRegion& part = event->region();
    if (part.rectCount() == 1) {
        painter.drawImage(rect(), *picture_);
        return;
    }
    for (const QRect& r : part) {
        painter.setClipRect(r);
        painter.drawImage(rect(), *picture_);
    }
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

void RepaintNow(std::initializer_list<ChangedPart> parts) {
    // All parts but the last are only marked; the repaint of the last one then paints
    // every marked part of the window and hands them to the window system in one
    // transfer, within this call. Left to the event loop, the paint would take a pass
    // of its own after every frame tick.
    const ChangedPart* last = nullptr;
    bool marked = false;
    for (const ChangedPart& p : parts) {
        if (p.part.isEmpty())
            continue;
        if (last) {
            last->box->update(last->part);
            marked = true;
        }
        last = &p;
    }
    if (!last)
        return;
    last->box->repaint(last->part);
    // Marking asked for a later paint of the window, which has nothing left to do.
    if (marked)
        QCoreApplication::removePostedEvents(last->box->window(), QEvent::UpdateRequest);
}

} // namespace trivens
