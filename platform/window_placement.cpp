// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace trivens::platform {

namespace {

// Null margins mean the frame is not known yet: there is no native window, or it has not been
// framed.
QMargins OwnFrame(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// The window's own frame, else that of any window of ours framed before.
QMargins KnownFrame(const QWidget* window) {
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    // First in the list, so its own frame wins over a borrowed one.
    windows.prepend(const_cast<QWidget*>(window));
    for (const QWidget* w : windows)
        if (const QMargins frame = OwnFrame(w); !frame.isNull())
            return frame;
    return {};
}

void Centre(QWidget* window, const QMargins& frame) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect outer(QPoint(), window->size().grownBy(frame));
    outer.moveCenter(screen->availableGeometry().center());
    // setGeometry places the area inside the frame, hence the shift by its left and top. A 400x300
    // window with margins 4, 30, 4, 4 is 408x334 outside; on a free area of 1920x1040 at 0,0 the
    // frame goes to 756,353 and the contents to 760,383.
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

// Centres at each show with the best guess of the frame, then once more if the real one differs.
// The window owns it as its child.
class Centring : public QObject {
public:
    explicit Centring(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // The window system's own shows, such as a restore from minimised, leave the window
            // where it was.
            if (event->spontaneous())
                break;
            // Sent just before the window reaches the screen, its layout settled.
            assumed_ = KnownFrame(window_);
            awaitingFrame_ = OwnFrame(window_).isNull();
            // Expose goes to the native window, not to the widget; installing the filter again at
            // a later show does not double it.
            if (awaitingFrame_ && window_->windowHandle())
                window_->windowHandle()->installEventFilter(this);
            Centre(window_, assumed_);
            break;
        case QEvent::Expose:
        case QEvent::Move:
            // Once the window manager has framed the window, its frame is known.
            if (const QMargins frame = OwnFrame(window_); awaitingFrame_ && !frame.isNull()) {
                // Cleared before centring, as the move that causes comes back through this filter.
                awaitingFrame_ = false;
                if (frame != assumed_)
                    Centre(window_, frame);
            }
            break;
        case QEvent::Hide:
            awaitingFrame_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* window_;
    QMargins assumed_;
    bool awaitingFrame_ = false;
};

} // namespace

void CentreWhenShown(QWidget* window) {
    new Centring(window);
}

} // namespace trivens::platform
