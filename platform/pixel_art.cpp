// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pixel_art.h"

#include <QAction>
#include <QGuiApplication>
#include <QImageReader>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace trivens::platform {

namespace {

constexpr int ICON_FACTORS = 4;

// Fast transformation samples the nearest pixel: whole factors give exact blocks.
QImage Enlarged(const QImage& picture, int factor) {
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

int WholePixelRatio() {
    return std::max(1, int(std::lround(qGuiApp->devicePixelRatio())));
}

QPixmap EnlargedPixmap(const QImage& picture, int factor) {
    QPixmap enlarged = QPixmap::fromImage(Enlarged(picture, factor));
    enlarged.setDevicePixelRatio(factor);
    return enlarged;
}

QIcon PixelArtIcon(const QImage& picture) {
    if (picture.isNull())
        return QIcon();
    QIcon sharp;
    for (int factor = 1; factor <= ICON_FACTORS; ++factor)
        sharp.addPixmap(QPixmap::fromImage(Enlarged(picture, factor)));
    return sharp;
}

void UsePixelArtIcons(QWidget* root) {
    for (QAction* action : root->findChildren<QAction*>())
        if (const QVariant picture = action->property(PIXEL_ART_ICON); picture.isValid())
            action->setIcon(PixelArtIcon(ReadPng(picture.toString())));
}

} // namespace trivens::platform
