// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/remembered_name.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QValidator>

#include "platform/settings.h"
#include "shell/name_dialog.h"

namespace trivens {

namespace {

bool DialogWouldTake(const QLineEdit& edit, QString name) {
    int pos = 0;
    return name.size() <= edit.maxLength() &&
           (!edit.validator() || edit.validator()->validate(name, pos) == QValidator::Acceptable);
}

} // namespace

void RememberPlayerName(NameDialog& dialog) {
    QLineEdit* edit = dialog.nameEdit();
    if (const std::optional<QString> name =
            platform::ReadSetting(QLatin1String(platform::keys::PLAYER_NAME));
        name && DialogWouldTake(*edit, *name))
        edit->setText(*name);
    const auto remember = [edit] {
        platform::WriteSetting(QLatin1String(platform::keys::PLAYER_NAME), edit->text());
    };
    QObject::connect(&dialog, &QDialog::finished, edit, remember);
    // The program may end while the dialog is open, and then the dialog never finishes.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, edit, remember);
}

} // namespace trivens
