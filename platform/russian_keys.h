// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys by their place on the keyboard, whichever layout is on: the Russian letter that a
// key of the Latin layout carries, so that the underlined letters of the menus and the
// game's letter keys answer with either layout.
#pragma once

#include <QChar>

class QMenuBar;
class QKeyEvent;

namespace trivens::platform {

// The capital Russian letter on the key that gives the Qt key `latinKey` (Qt::Key_B gives
// "И"); a null character for a key that carries none.
QChar RussianLetterOnKey(int latinKey);

// True when `key` is `latinKey` or the Russian letter on the same key.
bool IsKeyInEitherLayout(int key, int latinKey);

// The menus of `bar` take their underlined Russian letters from the Latin layout too:
// inside an open menu the plain key, in the bar Alt with it (see OpenMenuByKey).
void AcceptLatinMnemonics(QMenuBar* bar);

// Opens the menu of `bar` whose underlined letter is on the key of an Alt+key press made
// with the Latin layout; false when no menu has it. For the window's key handler.
bool OpenMenuByKey(QMenuBar* bar, const QKeyEvent* event);

} // namespace trivens::platform
