// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/UNastroiki.h"

#include "platform/window_placement.h"
#include "screen/accessible_names.h"
#include "shell/name_validator.h"
#include "shell/title_bar_room.h"
#include "ui_UNastroiki.h"

namespace trivens {

TFNastroiki::TFNastroiki(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TFNastroiki>()) {
    ui->setupUi(this);
    // The window managers' title fonts do not grow with the game's scale: at 1x the
    // design's width cuts the title. A wider dialog keeps its controls in the middle.
    const int designed = width();
    const int wide = DialogWidthForTitle(designed, windowTitle(), devicePixelRatioF());
    for (QWidget* control : std::initializer_list<QWidget*>{ui->EName, ui->Button1})
        control->move(control->x() + (wide - designed) / 2, control->y());
    setFixedSize(wide, height());
    platform::CentreWhenShown(this);
    ui->EName->setValidator(new Windows1251Validator(ui->EName));
    connect(ui->Button1, &QPushButton::clicked, this, &TFNastroiki::Button1Click);
    GiveAccessibleNames(this);
}

TFNastroiki::~TFNastroiki() = default;

QLineEdit* TFNastroiki::EName() const {
    return ui->EName;
}

// Whichever way the dialog is left, the edit box keeps what the player typed.
void TFNastroiki::Button1Click() {
    accept();
}

} // namespace trivens
