// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/pixel_box.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/pixel_art.h"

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

void PixelBox::paintEvent(QPaintEvent* event) {
    // The picture the paint goes to, and where the box lies on it: the window's backing
    // store in a repaint, another picture in a grab.
    QPoint offset;
    if (picture_ && platform::CopyIntoPaint(redirected(&offset), offset, devicePixelRatioF(),
                                            *picture_, event->region()))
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
