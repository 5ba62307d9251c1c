#include "platform/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace trivens::platform {

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace trivens::platform
