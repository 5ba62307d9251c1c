// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cursors of the program's resources, named as in the design: "CURS" is the picture
// ":/cursors/CURS.png", with its hot spot at the top-left pixel.
#pragma once

#include <QCursor>
#include <QString>

namespace trivens::platform {

// The ratio a cursor's enlarged picture carries on the platform named, for the whole
// pixel ratio of the screen and Qt's own scale factor (QT_SCALE_FACTOR).
int CursorBufferScale(const QString& platformName, int wholeRatio, double factor);

// The arrow cursor when the resource is missing, so a window never goes without one.
QCursor LoadCursorByName(const QString& name);

} // namespace trivens::platform
