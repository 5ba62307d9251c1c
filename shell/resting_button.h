// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A push button over a moving picture. While nothing of the button itself changes, a
// repaint that the picture under it asks for draws the look the style drew last, kept as
// a picture with its transparency, instead of drawing the button again through the style,
// which lays out and shapes its text every time.
#pragma once

#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QString>

#include <optional>

class QStyleOptionButton;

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
    Look LookOf(const QStyleOptionButton& option) const;
    // The look as the style draws it over nothing, in screen pixels.
    void KeepLook(const QStyleOptionButton& option);
    // The kept look, laid over the picture being painted, shows what the style draws.
    bool LooksAlike() const;

    std::optional<Look> kept;
    QImage look;
    bool resting = true;
};

} // namespace trivens
