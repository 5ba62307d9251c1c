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

#include <functional>
#include <initializer_list>
#include <span>

namespace trivens::platform {
class ServerPictures;
}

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
    // Called before the box reads its picture to paint it (a repaint, a grab, copyInto),
    // for a picture that parts are composed into only when they are to be read.
    void setBeforePaint(std::function<void()> complete);

    // Writes the part (box pixels) of its picture itself into `device`, where the box
    // lies at `offset` (as redirected() gives it): false, with nothing written, where only
    // a painter can draw it (no picture, a factor between whole ones).
    bool copyInto(QPaintDevice* device, QPoint offset, const QRegion& part) const;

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
    std::function<void()> beforePaint;
};

// Where the window system finds a rectangle of a box's picture: `to` (box pixels) is the
// part at `from` of a picture it keeps, or of the box's own picture, sent, for SENT.
struct ServerCopy {
    static constexpr int SENT = -1;
    int picture; // a number of platform::ServerPictures::keep, or SENT
    QPoint from;
    QRect to;
};

// A part of a box's picture, in its pixels, that changed since it was last shown, and,
// where known, the copies that show it, which cover it exactly.
struct ChangedPart {
    PixelBox* box;
    QRegion part;
    std::span<const ServerCopy> copies = {};
};

// Paints the changed parts of boxes of one window and hands them to the window system
// at once: one paint and one transfer for all of them, within the call. Where nothing
// else of the window is painted there, the pixels go straight to the backing store,
// without a paint event; and where `server` keeps the window's pictures (and fits) and
// every part names its copies, the server makes those instead of receiving the pixels,
// and the backing store gets them later.
void RepaintNow(std::initializer_list<ChangedPart> parts,
                platform::ServerPictures* server = nullptr);

// Brings `part` (the window's pixels) of the backing store of the window of `boxes` up to
// what the boxes show, without handing it to the window system: straight where nothing
// lies over them, through their repaint otherwise. For ServerPictures' parts left for
// later.
void StoreBoxes(std::span<PixelBox* const> boxes, const QRegion& part);

} // namespace trivens
