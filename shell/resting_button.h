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
#include <QRegion>
#include <QString>

#include <optional>
#include <vector>

namespace trivens {

class RestingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // Off, every repaint draws the button through the style, as a plain push button does.
    void setResting(bool on);
    // The part of the button, in its own pixels, that its look as last painted covers
    // whole: the window's picture under it never shows, so a repaint of the window can
    // leave it out. Empty unless the button rests, is shown at a whole factor and still
    // has that look.
    QRegion Covered() const;
    // Lays the kept look over what the picture being painted shows under the button,
    // within `part` (in the button's pixels): `device` at `offset`, as redirected() gives
    // them for the button. False, with nothing written, unless the button rests with its
    // look kept and at a whole factor, and the device is a 32-bit picture at its ratio.
    bool LayKeptLookOnto(QPaintDevice* device, QPoint offset, const QRegion& part) const;

protected:
    bool event(QEvent* event) override;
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
    // The look as the style draws it over black and over white, in screen pixels, and
    // where the two differ: the pixels through which the picture under the button shows.
    void KeepLook(const Look& look);
    // What of the kept look hides the picture under it whole, at a whole factor.
    void CoverWithin(qreal ratio);
    // The kept look over what the window painted under the button, into the picture being
    // painted, within `part`; false where only a painter can do it.
    bool LayKeptLook(const QRegion& part);
    // The look is kept and is still the button's look, as far as a paint need not ask
    // the style again.
    bool KeptLookHolds() const;
    // A see-through pixel of the look over the picture's pixel under it.
    QRgb Through(QPoint p, QRgb under) const;
    // At a whole factor: the kept look into a 32-bit picture at the button's ratio.
    bool CopyKeptLook(QImage& target, QPoint offset, const QRegion& part) const;

    std::optional<Look> kept;
    // Any event but a paint may change the look; a paint alone needs no new look unless
    // the text or the pressed state was changed from the program.
    bool lookStale = true;
    // The look's pixels row by row: unbroken runs of those the picture under the button
    // does not show through, and the pixels it shows through, each in order of x.
    struct Run {
        int from, to; // columns, both included
    };
    std::vector<Run> solid;
    std::vector<int> seeThrough;
    // Where each row's runs and see-through pixels start in the two lists; one more
    // entry than rows.
    std::vector<int> solidRows;
    std::vector<int> seeThroughRows;
    QImage overBlack;
    QImage overWhite;
    QRegion covered;
    bool resting = true;
};

} // namespace trivens
