// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/help_panel.h"

#include "screen/form_panels.h"
#include "screen/game_window.h"
#include "ui_game_window.h"

namespace trivens {

HelpPanel::HelpPanel(GameWindow& window) : window(window) {
    QObject::connect(window.form().boardFrame->form.helpPanel->form.helpCloseButton,
                     &QPushButton::clicked, &window, [this] { closeHelp(); });
}

void HelpPanel::toggleHelp() {
    QWidget* help = window.form().boardFrame->form.helpPanel;
    help->setHidden(!help->isHidden());
    // The help text takes the keys, for a screen reader to read it; the board takes them back.
    Ui::BoardPanelForm& board = window.form().boardFrame->form;
    (help->isHidden() ? static_cast<QWidget*>(board.boardView) : board.helpPanel->form.helpText)
        ->setFocus();
}

void HelpPanel::closeHelp() {
    hideHelp();
    window.form().boardFrame->form.boardView->setFocus();
}

void HelpPanel::hideHelp() {
    window.form().boardFrame->form.helpPanel->hide();
}

bool HelpPanel::hasKeys() const {
    return window.focusWidget() == window.form().boardFrame->form.helpPanel->form.helpText;
}

} // namespace trivens
