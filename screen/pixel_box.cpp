// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/pixel_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace trivens {

PixelBox::PixelBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PixelBox::showPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

void PixelBox::pictureChanged(const QRegion& part) {
    update(part);
}

const QImage& PixelBox::picture() const {
    static const QImage none;
    return picture_ ? *picture_ : none;
}

void PixelBox::paintEvent(QPaintEvent* event) {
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

} // namespace trivens
