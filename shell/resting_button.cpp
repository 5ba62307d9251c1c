// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/resting_button.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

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
    kept = look;
}

// Where the window's own picture lies under the button's transparent pixels (its rounded
// corners), the look over black and over white tell how much of it shows: the style's
// blend is the same for any picture under it, pixel by pixel.
void RestingButton::paintEvent(QPaintEvent* event) {
    if (!resting) {
        QPushButton::paintEvent(event);
        return;
    }
    QBackingStore* store = window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    const qreal ratio = devicePixelRatioF();
    const QPointF at = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    if (!device || device->devType() != QInternal::Image || at != at.toPoint()) {
        QPushButton::paintEvent(event);
        return;
    }
    if (const Look look = CurrentLook(); look != kept)
        KeepLook(look);
    const QImage& under = *static_cast<const QImage*>(device);
    QImage look = overBlack;
    const QPoint origin = at.toPoint();
    for (int y = 0; y < look.height(); ++y) {
        const int sy = origin.y() + y;
        if (sy < 0 || sy >= under.height())
            continue;
        auto* out = reinterpret_cast<QRgb*>(look.scanLine(y));
        const auto* white = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y));
        const auto* below = reinterpret_cast<const QRgb*>(under.constScanLine(sy));
        for (int x = 0; x < look.width(); ++x) {
            const int sx = origin.x() + x;
            if (out[x] == white[x] || sx < 0 || sx >= under.width())
                continue;
            // The part of the picture that shows through is white's excess over black.
            const QRgb w = white[x], k = out[x], b = below[sx];
            out[x] = qRgb(int(qRed(k) + Scaled(qRed(b), qRed(w) - qRed(k))),
                          int(qGreen(k) + Scaled(qGreen(b), qGreen(w) - qGreen(k))),
                          int(qBlue(k) + Scaled(qBlue(b), qBlue(w) - qBlue(k))));
        }
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), look);
}

} // namespace trivens
