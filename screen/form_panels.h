// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's panels that hold panels of their own, each built from its own form:
// the board's panel (the board, the font samples and the help panel) and the status panel
// (its two groups of values, the amino acids, the mutation button and the key legend).
#pragma once

#include <QFrame>

#include "screen/form_parts.h"
#include "screen/form_widget.h"
#include "ui_board_panel.h"
#include "ui_stats_panel.h"

namespace trivens {

using BoardPanelView = FormWidget<Ui::BoardPanelForm, QFrame>;
using StatsPanelView = FormWidget<Ui::StatsPanelForm, QFrame>;

} // namespace trivens
