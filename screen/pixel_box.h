// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A box that shows a composed pixel-art picture at its own size, scaled with nearest
// neighbours on high-density screens so that the pixels stay sharp. The picture is the
// caller's; the box repaints the parts that the caller says have changed.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <initializer_list>

namespace trivens {

class PixelBox : public QWidget {
    Q_OBJECT
public:
    explicit PixelBox(QWidget* parent = nullptr);

    // Shows `picture` (RGB32, the box's size), which must outlive the box or be replaced
    // before it goes; nullptr shows black. Repaints the whole box.
    void showPicture(const QImage* picture);
    // A null picture when none is shown.
    const QImage& picture() const;

signals:
    // Positions in the box's own pixels; outside the box while a button is held.
    void mousePressed(QPoint pos);
    void mouseMoved(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QImage* picture_ = nullptr;
};

// A part of a box's picture, in its pixels, that changed since it was last shown.
struct ChangedPart {
    PixelBox* box;
    QRegion part;
};

// Paints the changed parts of boxes of one window and hands them to the window system
// at once: one paint and one transfer for all of them, within the call.
void RepaintNow(std::initializer_list<ChangedPart> parts);

} // namespace trivens
