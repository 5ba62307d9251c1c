// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The name dialog: the player's name for the next game, kept for the whole run.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFNastroiki;
}
class QLineEdit;

namespace trivens {

class TFNastroiki : public QDialog {
    Q_OBJECT
public:
    explicit TFNastroiki(QWidget* parent = nullptr);
    ~TFNastroiki() override;

    // A new game takes the player's name from here.
    QLineEdit* EName() const;

private:
    void Button1Click();

    std::unique_ptr<Ui::TFNastroiki> ui;
};

} // namespace trivens
