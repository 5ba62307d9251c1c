#include "platform/pixel_art.h"

#include <QAction>
#include <QGuiApplication>
#include <QWidget>

#include <cmath>

namespace trivens::platform {

namespace {
constexpr int ICON_FACTORS = 4;
}

int WholePixelRatio() {
    return std::max(1, int(std::lround(qGuiApp->devicePixelRatio())));
}

QPixmap EnlargedPixmap(const QImage& picture, int factor) {
    QPixmap enlarged = QPixmap::fromImage(
        picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    enlarged.setDevicePixelRatio(factor);
    return enlarged;
}

QIcon PixelArtIcon(const QIcon& icon) {
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        return icon;
    const QImage picture = icon.pixmap(sizes.first()).toImage();
    QIcon sharp;
    for (int factor = 1; factor <= ICON_FACTORS; ++factor)
        sharp.addPixmap(QPixmap::fromImage(picture.scaled(
            picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return sharp;
}

void UsePixelArtIcons(QWidget* root) {
    for (QAction* action : root->findChildren<QAction*>())
        if (!action->icon().isNull())
            action->setIcon(PixelArtIcon(action->icon()));
}

} // namespace trivens::platform
