// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/cursors.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>

#include "platform/pixel_art.h"

namespace trivens::platform {

namespace {

// Qt's own factor as the application object found it: the start hands the game's factor
// over through QT_SCALE_FACTOR and takes the variable back right after, before any cursor
// is made.
double toolkitFactor = 1.0;

void NoteToolkitFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    toolkitFactor = ok && factor > 0 ? factor : 1.0;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(NoteToolkitFactor)

int CursorBufferScale(const QString& platformName, int wholeRatio, double factor) {
    // An X server takes a cursor's picture in device pixels, whatever its ratio. A Wayland
    // compositor divides the picture by its ratio and knows only the output's own scale,
    // not Qt's factor: there the ratio must be the output's part alone.
    if (!platformName.startsWith(QLatin1String("wayland")))
        return wholeRatio;
    return std::max(1, int(std::lround(wholeRatio / factor)));
}

QCursor LoadCursorByName(const QString& name) {
    const QImage picture = ReadPng(QStringLiteral(":/cursors/%1.png").arg(name));
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    // On a scaled screen the cursor comes enlarged, like everything else the game draws.
    const int ratio = WholePixelRatio();
    QPixmap enlarged = EnlargedPixmap(picture, ratio);
    enlarged.setDevicePixelRatio(
        CursorBufferScale(QGuiApplication::platformName(), ratio, toolkitFactor));
    return QCursor(enlarged, 0, 0);
}

} // namespace trivens::platform
