// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/pixel_box.h"

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/pixel_art.h"
#include "platform/server_pictures.h"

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

void PixelBox::setBeforePaint(std::function<void()> complete) {
    beforePaint = std::move(complete);
}

// At a whole factor each picture pixel is a block of screen pixels, which the box writes
// itself: a painter's set-up (font, palette, screen) costs more than the copy.
bool PixelBox::copyInto(QPaintDevice* device, QPoint offset, const QRegion& part) const {
    if (!picture_)
        return false;
    if (beforePaint)
        beforePaint();
    return platform::CopyIntoPaint(device, offset, devicePixelRatioF(), *picture_, part);
}

void PixelBox::paintEvent(QPaintEvent* event) {
    if (beforePaint)
        beforePaint();
    // The picture the paint goes to, and where the box lies on it: the window's backing
    // store in a repaint, another picture in a grab.
    QPoint offset;
    if (copyInto(redirected(&offset), offset, event->region()))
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

// True when whatever the window paints at the box's place is the box alone: it is
// shown, wholly within its parents, and no widget of the window lies over it.
static bool Unobstructed(const PixelBox* box) {
    if (!box->isVisible() || !box->updatesEnabled() || box->graphicsEffect())
        return false;
    QRect area = box->rect();
    for (const QWidget* w = box; !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        area.translate(w->pos());
        if (!parent->rect().contains(area) || parent->graphicsEffect())
            return false;
        // Siblings later in the list are stacked above.
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            const QObject* o = siblings[i];
            if (!o->isWidgetType())
                continue;
            const auto* above = static_cast<const QWidget*>(o);
            if (!above->isHidden() && !above->isWindow() && above->geometry().intersects(area))
                return false;
        }
    }
    return true;
}

// The parts written straight into the window's backing store: the boxes are opaque and
// nothing lies over them, so the window's repaint would write the very same pixels.
// False where it cannot, with the repaint still to do.
static bool CopyStraightToScreen(std::initializer_list<ChangedPart> parts,
                                 platform::ServerPictures* server) {
    QWidget* window = nullptr;
    for (const ChangedPart& p : parts) {
        if (p.part.isEmpty())
            continue;
        if (p.box->picture().isNull() || !Unobstructed(p.box) ||
            (window && p.box->window() != window))
            return false;
        window = p.box->window();
    }
    if (!window)
        return true;
    const bool copied = server && std::all_of(parts.begin(), parts.end(), [](const auto& p) {
                            return p.part.isEmpty() || !p.copies.empty();
                        });
    if (!copied) {
        QRegion changed;
        for (const ChangedPart& p : parts)
            if (!p.part.isEmpty())
                changed += p.part.translated(p.box->mapTo(window, QPoint(0, 0)));
        return platform::PaintStraight(window, changed, [&](QPaintDevice* device) {
            for (const ChangedPart& p : parts)
                if (!p.part.isEmpty() &&
                    !p.box->copyInto(device, -p.box->mapTo(window, QPoint(0, 0)), p.part))
                    return false;
            return true;
        });
    }
    for (const ChangedPart& p : parts) {
        if (p.part.isEmpty())
            continue;
        const QPoint at = p.box->mapTo(window, QPoint(0, 0));
        // The box's picture is current all over: more of it than changed may go into the
        // backing store later, in fewer rectangles.
        server->leaveForLater(p.part.boundingRect().translated(at));
        for (const ServerCopy& c : p.copies)
            if (c.picture == ServerCopy::SENT)
                server->put(p.box->picture(), QRect(c.from, c.to.size()), c.to.topLeft() + at);
            else
                server->copy(c.picture, QRect(c.from, c.to.size()), c.to.topLeft() + at);
    }
    server->send();
    return true;
}

void StoreBoxes(std::span<PixelBox* const> boxes, const QRegion& part) {
    if (boxes.empty() || part.isEmpty())
        return;
    QWidget* window = boxes.front()->window();
    const auto inBox = [&](const PixelBox* box) {
        const QPoint at = box->mapTo(window, QPoint(0, 0));
        return (part & QRect(at, box->size())).translated(-at);
    };
    const bool straight = std::all_of(boxes.begin(), boxes.end(), [&](const PixelBox* box) {
        return box->window() == window && !box->picture().isNull() && Unobstructed(box);
    });
    if (straight && platform::WriteStraight(window, part, [&](QPaintDevice* device) {
            for (const PixelBox* box : boxes)
                if (!box->copyInto(device, -box->mapTo(window, QPoint(0, 0)), inBox(box)))
                    return false;
            return true;
        }))
        return;
    for (PixelBox* box : boxes)
        box->update(inBox(box));
}

void RepaintNow(std::initializer_list<ChangedPart> parts, platform::ServerPictures* server) {
    if (CopyStraightToScreen(parts, server))
        return;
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
