// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's name outlives the run: the name dialog starts with the name last left in
// it, and whatever the dialog is left with is remembered.
#pragma once

namespace trivens {

class NameDialog;

// A remembered name that the dialog itself would refuse is ignored.
void RememberPlayerName(NameDialog& dialog);

} // namespace trivens
