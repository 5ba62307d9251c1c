// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The name dialog: the player's name for the next game, kept for the whole run.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class NameDialog;
}
class QLineEdit;

namespace trivens {

class NameDialog : public QDialog {
    Q_OBJECT
public:
    explicit NameDialog(QWidget* parent = nullptr);
    ~NameDialog() override;

    // A new game takes the player's name from here.
    QLineEdit* nameEdit() const;

private:
    void okClicked();

    std::unique_ptr<Ui::NameDialog> ui;
};

} // namespace trivens
