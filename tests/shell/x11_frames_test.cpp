// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Animation frames put straight onto X11 windows (Xvfb, started by on_display.sh, at the
// factor of QT_SCALE_FACTOR): what the server shows is the window's backing store, after
// the ticks of the menu and again once another window over it has gone, when the server is
// given back what Qt keeps; for the board, whose backing store gets the cells the server
// copies only when Qt is to show them, what the window paints.
#include <QBackingStore>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/pixel_art.h"
#include "platform/x11_frames.h"
#include "screen/UGame.h"
#include "shell/UMenu.h"

using namespace trivens;

namespace {

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

QImage InStore(QWidget* window) {
    return static_cast<QImage*>(window->backingStore()->paintDevice())
        ->convertToFormat(QImage::Format_RGB32);
}

// The part of the window on the screen, in its screen pixels: the server reads back no
// other.
QRect OnScreen(QWidget* window) {
    const int n = int(window->devicePixelRatio());
    const QRect screen(-window->mapToGlobal(QPoint(0, 0)) * n,
                       window->screen()->geometry().size() * n);
    return screen & QRect(QPoint(0, 0), window->size() * n);
}

// That part of the window's pixels as the server holds them.
QImage OnServer(QWidget* window, const QRect& part) {
    const auto cookie =
        xcb_get_image(Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(window->winId()),
                      std::int16_t(part.x()), std::int16_t(part.y()), std::uint16_t(part.width()),
                      std::uint16_t(part.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(Connection(), cookie, nullptr);
    if (!reply)
        return QImage();
    const QImage shown = QImage(xcb_get_image_data(reply), part.width(), part.height(),
                                part.width() * 4, QImage::Format_RGB32)
                             .copy();
    std::free(reply);
    return shown;
}

// The first pixel where the server and `screen` (the window's screen pixels) differ, empty
// where none does.
QString FirstDifference(QWidget* window, const QImage& screen) {
    const QRect part = OnScreen(window);
    const QImage shown = OnServer(window, part),
                 kept = screen.convertToFormat(QImage::Format_RGB32).copy(part);
    if (part.isEmpty() || shown.size() != kept.size())
        return QStringLiteral("the server shows %1 × %2 pixels")
            .arg(shown.width())
            .arg(shown.height());
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            if ((shown.pixel(x, y) & 0xffffff) != (kept.pixel(x, y) & 0xffffff))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(part.x() + x)
                    .arg(part.y() + y)
                    .arg(shown.pixel(x, y) & 0xffffff, 6, 16)
                    .arg(kept.pixel(x, y) & 0xffffff, 6, 16);
    return QString();
}

// The same against the backing store.
QString FirstDifference(QWidget* window) {
    // Whatever Qt still has to paint and hand over, first.
    QCoreApplication::processEvents();
    return FirstDifference(window, InStore(window));
}

// Another window over this one, taken away again: the server asks for what it showed
// under it, which Qt hands over from what it keeps, without painting it again.
void CoverAndUncover(QWidget* window) {
    QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover.setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    QTest::qWait(100);
}

} // namespace

class X11FramesTest : public QObject {
    Q_OBJECT
    SpriteSheets sheets;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        sheets = SpriteSheets::FromResources();
    }

    // A part written into the backing store goes onto the window by the straight path,
    // not by Qt's flush, at the screen pixels of the factor.
    void aPartGoesOntoTheWindow() {
        QWidget window;
        window.resize(60, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int n = int(window.devicePixelRatio());
        const QRegion part = QRegion(5, 6, 20, 10) + QRegion(30, 20, 7, 9);
        QRegion screenPart;
        for (const QRect& r : part)
            screenPart += QRect(r.topLeft() * n, r.size() * n);
        const auto paint = [&](QPaintDevice* device) {
            auto& picture = *static_cast<QImage*>(device);
            for (const QRect& r : screenPart)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, 99));
            return true;
        };
        QVERIFY(platform::PaintStraight(&window, part, paint));
        QCOMPARE(FirstDifference(&window), QString());
        QVERIFY(platform::PutOntoX11Window(window.windowHandle(), InStore(&window), screenPart));
        QCOMPARE(FirstDifference(&window), QString());
    }

    void theMenuAfterItsTicks() {
        Tmenu_triven menu;
        menu.Timer.stop();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        for (int tick = 0; tick < 300; ++tick)
            menu.TimerTimer();
        QCOMPARE(FirstDifference(&menu), QString());
        CoverAndUncover(&menu);
        QCOMPARE(FirstDifference(&menu), QString());
        for (int tick = 0; tick < 100; ++tick)
            menu.TimerTimer();
        QCOMPARE(FirstDifference(&menu), QString());
    }

    void theBoardAfterItsTicks() {
        TFGame game(sheets);
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));
        game.FormActivate();
        for (int tick = 0; tick < 300; ++tick)
            game.Tim_GameTimer();
        // The server copies the board's cells itself, and the backing store gets them only
        // when Qt is to show them itself: the window shows what it paints.
        QCoreApplication::processEvents();
        QCOMPARE(FirstDifference(&game, game.grab().toImage()), QString());
        CoverAndUncover(&game);
        QCOMPARE(FirstDifference(&game, game.grab().toImage()), QString());
    }
};

QTEST_MAIN(X11FramesTest)
#include "x11_frames_test.moc"
