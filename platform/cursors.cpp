// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/cursors.h"

#include <QImage>

#include "platform/pixel_art.h"

namespace trivens::platform {

QCursor LoadCursorByName(const QString& name) {
    const QImage picture(QStringLiteral(":/cursors/%1.png").arg(name));
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    // The window system takes a cursor's picture as it is, in device pixels: on a scaled
    // screen it must come enlarged, like everything else the game draws.
    return QCursor(EnlargedPixmap(picture, WholePixelRatio()), 0, 0);
}

} // namespace trivens::platform
