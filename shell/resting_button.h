// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A push button over a moving picture. While nothing of the button itself changes, a
// repaint that the picture under it asks for lays the button's kept look over the new
// picture instead of drawing the button again through the style, which lays out and
// shapes its text every time.
#pragma once

#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QString>

#include <optional>

namespace trivens {

class RestingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // Off, every repaint draws the button through the style, as a plain push button does.
    void setResting(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the style draws the button from; another one means another look.
    struct Look {
        int state = 0;
        int features = 0;
        QString text;
        QSize size;
        qreal ratio = 0;
        qint64 palette = 0;
        QFont font;
        const QStyle* style = nullptr;
        qint64 icon = 0;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;
    // The look as the style draws it over black and over white, in screen pixels.
    void KeepLook(const Look& look);

    std::optional<Look> kept;
    QImage overBlack;
    QImage overWhite;
    bool resting = true;
};

} // namespace trivens
