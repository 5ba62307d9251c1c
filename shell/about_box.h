// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box: the version, the credits and two links that the desktop opens.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>

namespace Ui {
class AboutBox;
}

namespace trivens {

// The project's own addresses; placeholders that belong to nobody.
inline constexpr char MAKER_MAIL[] = "team@trivens.example";

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    ~AboutBox() override;

    // Hands an address to the desktop's default program; tests put a recorder here.
    // Whether a program could open it is not reported to the player.
    std::function<void(const QUrl&)> OpenUrl;

    void openWebLink();
    void openMailLink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::AboutBox> ui;
};

} // namespace trivens
