// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus as a screen reader should hear them where Qt's own reading falls short: an
// item with a check mark says whether it is checked, either way; an item that opens a
// submenu says so; a key written after a tab in an item's text is told as its key.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace trivens {

// The interface of a popup menu or of an item in one, for the accessibility factory;
// nullptr for any other object.
QAccessibleInterface* MenuInterface(const QString& className, QObject* object);

} // namespace trivens
