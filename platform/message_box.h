// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's modal message: the game's title "Тривены" as caption, the text and an OK
// button, over its parent, or in the middle of the screen when the parent is not shown;
// returns when the player has closed it. A text too long for any screen (a long path) is
// shortened in the middle, and whole in the box's details.
#pragma once

#include <QString>

class QWidget;

namespace trivens::platform {

void ShowMessage(QWidget* parent, const QString& text);

// The text as the box shows it: each word too long for a line, and the whole when too
// long, elided in the middle ("…"); a short text as it is.
QString ShownInBox(const QString& text);

} // namespace trivens::platform
