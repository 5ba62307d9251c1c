// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/name_dialog.h"

#include "platform/window_placement.h"
#include "screen/accessible_names.h"
#include "shell/name_validator.h"
#include "shell/title_bar_room.h"
#include "ui_name_dialog.h"

namespace trivens {

NameDialog::NameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::NameDialog>()) {
    ui->setupUi(this);
    // The window managers' title fonts do not grow with the game's scale: at 1x the
    // design's width cuts the title. A wider dialog keeps its controls in the middle.
    const int designed = width();
    const int wide = DialogWidthForTitle(designed, windowTitle(), devicePixelRatioF());
    for (QWidget* control : std::initializer_list<QWidget*>{ui->nameEdit, ui->okButton})
        control->move(control->x() + (wide - designed) / 2, control->y());
    setFixedSize(wide, height());
    platform::CentreWhenShown(this);
    ui->nameEdit->setValidator(new Windows1251Validator(ui->nameEdit));
    connect(ui->okButton, &QPushButton::clicked, this, &NameDialog::okClicked);
    GiveAccessibleNames(this);
}

NameDialog::~NameDialog() = default;

QLineEdit* NameDialog::nameEdit() const {
    return ui->nameEdit;
}

// Whichever way the dialog is left, the edit box keeps what the player typed.
void NameDialog::okClicked() {
    accept();
}

} // namespace trivens
