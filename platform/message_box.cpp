// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/language.h"

namespace trivens::platform {

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Translated(QT_TRANSLATE_NOOP("trivens", "Тривены")), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace trivens::platform
