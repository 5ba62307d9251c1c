// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/resting_button.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace trivens {

namespace {

// The raster engine's source-over blend of a premultiplied pixel over an opaque one,
// channel by channel: source + destination * (255 - alpha) / 255, rounded as it rounds.
inline unsigned Scaled(unsigned channel, unsigned by) {
    const unsigned t = channel * by;
    return (t + (t >> 8) + 0x80) >> 8;
}

} // namespace

void RestingButton::setResting(bool on) {
    resting = on;
    kept.reset();
    update();
}

RestingButton::Look RestingButton::CurrentLook() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return Look{int(option.state),     int(option.features),      option.text, size(),
                devicePixelRatioF(),   option.palette.cacheKey(), font(),      style(),
                option.icon.cacheKey()};
}

// The painter is set up as a paint of the widget sets it up: the widget's pen, background
// and font. It draws at the button's place in the window, since gradients come out of the
// raster engine a shade apart at another place; the button's part is then cut out.
void RestingButton::KeepLook(const Look& look) {
    const qreal ratio = devicePixelRatioF();
    const QPoint place = mapTo(window(), QPoint(0, 0));
    const QRect part(QPointF(place * ratio).toPoint(),
                     QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio))));
    QStyleOptionButton option;
    initStyleOption(&option);
    for (auto [image, colour] : {std::pair{&overBlack, Qt::black}, {&overWhite, Qt::white}}) {
        QImage window(part.right() + 1, part.bottom() + 1, QImage::Format_RGB32);
        window.setDevicePixelRatio(ratio);
        window.fill(colour);
        QPainter painter(&window);
        painter.translate(place);
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.setFont(QFont(font(), this));
        painter.setLayoutDirection(layoutDirection());
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        painter.end();
        *image = window.copy(part);
        image->setDevicePixelRatio(ratio);
    }
    solid.clear();
    seeThrough.clear();
    solidRows.assign(1, 0);
    seeThroughRows.assign(1, 0);
    for (int y = 0; y < overBlack.height(); ++y) {
        const auto* black = reinterpret_cast<const QRgb*>(overBlack.constScanLine(y));
        const auto* white = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y));
        for (int x = 0; x < overBlack.width(); ++x) {
            if (black[x] != white[x])
                seeThrough.push_back(x);
            else if (solidRows.back() < int(solid.size()) && solid.back().to == x - 1)
                solid.back().to = x;
            else
                solid.push_back(Run{x, x});
        }
        solidRows.push_back(int(solid.size()));
        seeThroughRows.push_back(int(seeThrough.size()));
    }
    CoverWithin(ratio);
    kept = look;
}

// The longest unbroken block of rows that the look covers from edge to edge, and the
// same of columns: for a rounded button, all of it but its corners, in two rectangles.
void RestingButton::CoverWithin(qreal ratio) {
    covered = QRegion();
    const int n = int(ratio);
    if (n != ratio)
        return;
    const int w = overBlack.width(), h = overBlack.height();
    std::vector<bool> fullColumn(w, true);
    std::vector<bool> fullRow(h, false);
    for (int y = 0; y < h; ++y) {
        fullRow[y] = seeThroughRows[y] == seeThroughRows[y + 1];
        for (int i = seeThroughRows[y]; i < seeThroughRows[y + 1]; ++i)
            fullColumn[seeThrough[i]] = false;
    }
    // The block as first and last screen pixel, then as the button's own pixels that lie
    // wholly within it.
    const auto longest = [n](const std::vector<bool>& full) {
        int bestFrom = 0, bestLength = 0;
        for (int i = 0; i < int(full.size());) {
            int j = i;
            while (j < int(full.size()) && full[j])
                ++j;
            if (j - i > bestLength)
                bestFrom = i, bestLength = j - i;
            i = j + 1;
        }
        return std::pair{(bestFrom + n - 1) / n, (bestFrom + bestLength) / n};
    };
    const auto [top, bottom] = longest(fullRow);
    const auto [left, right] = longest(fullColumn);
    const int logicalW = w / n, logicalH = h / n;
    if (bottom > top)
        covered += QRect(0, top, logicalW, bottom - top);
    if (right > left)
        covered += QRect(left, 0, right - left, logicalH);
}

bool RestingButton::KeptLookHolds() const {
    return resting && !lookStale && kept && kept->size == size() && kept->text == text() &&
           bool(kept->state & QStyle::State_Sunken) == isDown() &&
           kept->ratio == devicePixelRatioF() && isVisible();
}

QRegion RestingButton::Covered() const {
    return KeptLookHolds() ? covered : QRegion();
}

bool RestingButton::LayKeptLookOnto(QPaintDevice* device, QPoint offset,
                                    const QRegion& part) const {
    const qreal ratio = devicePixelRatioF();
    if (!KeptLookHolds() || int(ratio) != ratio || !device || device->devType() != QInternal::Image)
        return false;
    QImage& target = *static_cast<QImage*>(device);
    if (target.depth() != 32 || target.devicePixelRatio() != ratio)
        return false;
    return CopyKeptLook(target, offset, part);
}

bool RestingButton::event(QEvent* event) {
    if (event->type() != QEvent::Paint)
        lookStale = true;
    return QPushButton::event(event);
}

// Where the window's own picture lies under the button's transparent pixels (its rounded
// corners), the look over black and over white tell how much of it shows: the style's
// blend is the same for any picture under it, pixel by pixel.
QRgb RestingButton::Through(QPoint p, QRgb under) const {
    const QRgb k = reinterpret_cast<const QRgb*>(overBlack.constScanLine(p.y()))[p.x()];
    const QRgb w = reinterpret_cast<const QRgb*>(overWhite.constScanLine(p.y()))[p.x()];
    return qRgb(int(qRed(k) + Scaled(qRed(under), qRed(w) - qRed(k))),
                int(qGreen(k) + Scaled(qGreen(under), qGreen(w) - qGreen(k))),
                int(qBlue(k) + Scaled(qBlue(under), qBlue(w) - qBlue(k))));
}

bool RestingButton::LayKeptLook(const QRegion& part) {
    const qreal ratio = devicePixelRatioF();
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (!device || device->devType() != QInternal::Image)
        return false;
    QImage& target = *static_cast<QImage*>(device);
    const QPointF place = QPointF(-offset) * ratio;
    if (target.depth() != 32 || target.devicePixelRatio() != ratio || place != place.toPoint())
        return false;
    const int n = int(ratio);
    if (n != ratio) {
        // Between whole factors the painter knows which screen pixels the part takes in.
        QImage look = overBlack;
        for (int y = 0; y < look.height(); ++y)
            for (int i = seeThroughRows[y]; i < seeThroughRows[y + 1]; ++i) {
                const QPoint p(seeThrough[i], y);
                if (target.rect().contains(place.toPoint() + p))
                    look.setPixel(p, Through(p, target.pixel(place.toPoint() + p)));
            }
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), look);
        return true;
    }
    return CopyKeptLook(target, offset, part);
}

// The button's pixels and where they lie on the picture being painted. The part's
// rectangles never overlap, so each see-through pixel blends over the picture once.
bool RestingButton::CopyKeptLook(QImage& target, QPoint offset, const QRegion& part) const {
    const int n = int(target.devicePixelRatio());
    const QPoint origin = -offset * n;
    const QRect button = QRect(origin, overBlack.size()) & target.rect();
    for (const QRect& asked : part) {
        const QRect r = QRect(origin + asked.topLeft() * n, asked.size() * n) & button;
        const int left = r.left() - origin.x(), right = r.right() - origin.x();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const int row = y - origin.y();
            auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
            const auto* black = reinterpret_cast<const QRgb*>(overBlack.constScanLine(row));
            for (int i = solidRows[row]; i < solidRows[row + 1]; ++i) {
                const int from = std::max(solid[i].from, left), to = std::min(solid[i].to, right);
                if (from <= to)
                    std::memcpy(line + origin.x() + from, black + from,
                                sizeof(QRgb) * (to - from + 1));
            }
            for (int i = seeThroughRows[row]; i < seeThroughRows[row + 1]; ++i)
                if (const int x = seeThrough[i]; x >= left && x <= right)
                    line[origin.x() + x] = Through(QPoint(x, row), line[origin.x() + x]);
        }
    }
    return true;
}

void RestingButton::paintEvent(QPaintEvent* event) {
    if (!resting) {
        QPushButton::paintEvent(event);
        return;
    }
    if (lookStale || !kept || kept->text != text() ||
        bool(kept->state & QStyle::State_Sunken) != isDown()) {
        if (const Look look = CurrentLook(); look != kept)
            KeepLook(look);
        lookStale = false;
    }
    if (!LayKeptLook(event->region()))
        QPushButton::paintEvent(event);
}

} // namespace trivens
