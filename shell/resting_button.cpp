// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/resting_button.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace trivens {

void RestingButton::setResting(bool on) {
    resting = on;
    kept.reset();
    update();
}

RestingButton::Look RestingButton::LookOf(const QStyleOptionButton& option) const {
    return Look{int(option.state),     int(option.features),      option.text, size(),
                devicePixelRatioF(),   option.palette.cacheKey(), font(),      style(),
                option.icon.cacheKey()};
}

// The painter is set up as a paint of the widget sets it up: the widget's pen, background
// and font.
void RestingButton::KeepLook(const QStyleOptionButton& option) {
    const qreal ratio = devicePixelRatioF();
    look = QImage(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)),
                  QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setFont(QFont(font(), this));
    painter.setLayoutDirection(layoutDirection());
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

// The style lays the face of its button, drawn once over nothing, over what lies under
// it, and shapes the text over the face: the kept look laid over the picture gives the
// same pixels, at a whole factor, where the button starts at a whole screen pixel of a
// premultiplied picture (the backing store of an X11 or Wayland window). Over a picture
// without alpha the raster engine rounds a stroke over the face its own way, and at a
// fractional factor the edges of a part repainted fall within screen pixels.
bool RestingButton::LooksAlike() const {
    const qreal ratio = devicePixelRatioF();
    const QPointF place = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    QPoint offset;
    const QPaintDevice* device = redirected(&offset);
    return ratio == std::floor(ratio) && place == QPointF(place.toPoint()) && device &&
           device->devType() == QInternal::Image &&
           static_cast<const QImage*>(device)->format() == QImage::Format_ARGB32_Premultiplied;
}

void RestingButton::paintEvent(QPaintEvent* event) {
    if (!resting || !LooksAlike()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    if (const Look now = LookOf(option); now != kept) {
        KeepLook(option);
        kept = now;
    }
    QPainter(this).drawImage(QPoint(0, 0), look);
}

} // namespace trivens
