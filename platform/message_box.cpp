// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/language.h"
#include "platform/window_placement.h"

namespace trivens::platform {

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Translated(QT_TRANSLATE_NOOP("trivens", "Тривены")), text,
                    QMessageBox::Ok, parent);
    // Qt puts a box over its parent; over a parent not on screen (the menu while a game
    // named at start is refused) that is the screen's corner, so it goes to the middle.
    if (!parent || !parent->isVisible())
        CentreWhenShown(&box);
    box.exec();
}

} // namespace trivens::platform
