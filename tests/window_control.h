// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A control of a window found by the name that the design gives it (its objectName), so
// that tests drive a window through its controls rather than through its generated form.
#pragma once

#include <QObject>
#include <QWidget>

namespace trivens::testing {

// A name the window lacks ends the test program: every later check would fail with it.
template <class T = QWidget> T* Control(const QObject& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no %s named %s", qPrintable(window.objectName()),
               T::staticMetaObject.className(), name);
    return control;
}

} // namespace trivens::testing
