// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's panels that hold no other panel, each built from its own form: the
// help panel, the two hint lines, the title with the hearts, the status bar, and the two
// groups of values of the status panel.
#pragma once

#include <QFrame>
#include <QWidget>

#include "screen/form_widget.h"
#include "ui_help_panel.h"
#include "ui_hint_lines.h"
#include "ui_organism_values.h"
#include "ui_status_bar.h"
#include "ui_title_panel.h"
#include "ui_weapon_values.h"

namespace trivens {

using HelpPanelView = FormWidget<Ui::HelpPanelForm, QFrame>;
using HintLinesView = FormWidget<Ui::HintLinesForm, QFrame>;
using TitlePanelView = FormWidget<Ui::TitlePanelForm, QFrame>;
using StatusBarView = FormWidget<Ui::StatusBarForm, QFrame>;
// The organism's name and values down to the battles won.
using OrganismValuesView = FormWidget<Ui::OrganismValuesForm, QWidget>;
// The levels of the weapons and the defences.
using WeaponValuesView = FormWidget<Ui::WeaponValuesForm, QWidget>;

} // namespace trivens
