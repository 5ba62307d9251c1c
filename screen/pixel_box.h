// A box that shows a composed pixel-art picture at its own size, scaled with nearest
// neighbours on high-density screens so that the pixels stay sharp. Only the part of
// the picture that changed since the last one is repainted.
#pragma once

#include <QImage>
#include <QWidget>

namespace trivens {

class PixelBox : public QWidget {
    Q_OBJECT
public:
    explicit PixelBox(QWidget* parent = nullptr);

    // Copies the picture (RGB32, the box's size) into the box.
    void showPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    // Positions in the box's own pixels; outside the box while a button is held.
    void mousePressed(QPoint pos);
    void mouseMoved(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace trivens
