#include "platform/cursors.h"

#include <QPixmap>

namespace trivens::platform {

QCursor LoadCursorByName(const QString& name) {
    const QPixmap picture(QStringLiteral(":/cursors/%1.png").arg(name));
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(picture, 0, 0);
}

} // namespace trivens::platform
