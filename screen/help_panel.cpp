// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/help_panel.h"

#include "screen/UGame.h"
#include "screen/form_panels.h"
#include "ui_UGame.h"

namespace trivens {

HelpPanel::HelpPanel(TFGame& window) : window(window) {
    QObject::connect(window.form().Panel1->form.PHelp->form.BEndHelp, &QPushButton::clicked,
                     &window, [this] { BEndHelpClick(); });
}

void HelpPanel::N10Click() {
    QWidget* help = window.form().Panel1->form.PHelp;
    help->setHidden(!help->isHidden());
}

void HelpPanel::BEndHelpClick() {
    hideHelp();
}

void HelpPanel::hideHelp() {
    window.form().Panel1->form.PHelp->hide();
}

bool HelpPanel::hasKeys() const {
    return window.focusWidget() == window.form().Panel1->form.PHelp->form.Memo1;
}

} // namespace trivens
