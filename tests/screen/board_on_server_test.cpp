// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board and the hearts as an X server shows them (tests/on_display.sh starts one), at
// the factor the test runs under: tick after tick the window shows what the boxes' own
// paints show, pixel for pixel; and an expose, which Qt answers from its backing store,
// shows the same.
#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "platform/fonts.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/visibility.h"
#include "screen/game_window.h"
#include "screen/pixel_box.h"
#include "tests/window_control.h"

using namespace trivens;

namespace {

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// What the screen shows of `area` of the top-level `window` (its device pixels), read
// from the root window: a window's own image is refused where it leaves the screen.
QImage OnScreen(QWidget* window, const QRect& area) {
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(window->winId()), screen->root, 0, 0),
            nullptr),
        &std::free);
    if (!at)
        return QImage();
    const QRect onRoot = area.translated(at->dst_x, at->dst_y) &
                         QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          std::int16_t(onRoot.x()), std::int16_t(onRoot.y()),
                                          std::uint16_t(onRoot.width()),
                                          std::uint16_t(onRoot.height()), ~0u),
                            nullptr),
        &std::free);
    if (!image || onRoot.isEmpty())
        return QImage();
    QImage shown(xcb_get_image_data(image.get()), onRoot.width(), onRoot.height(),
                 QImage::Format_RGB32);
    // Where the part read lies within `area`, the rest left white.
    QImage whole(area.size(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    const QPoint offset = onRoot.topLeft() - area.topLeft() - QPoint(at->dst_x, at->dst_y);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            whole.setPixel(offset.x() + x, offset.y() + y, shown.pixel(x, y) | 0xff000000u);
    return whole;
}

} // namespace

class BoardOnServerTest : public QObject {
    Q_OBJECT

    const SpriteSheets sheets = SpriteSheets::FromResources();
    std::unique_ptr<GameWindow> w;

    Game& game() { return w->game(); }
    BoardCursor& cursor() { return w->Pictures().Cursor; }

    int factor() const { return int(w->devicePixelRatioF()); }

    // The first pixel where the screen does not show what the box's own paint shows (a
    // grab); empty when it shows it all. White stands for what lies off the screen, where
    // a large factor leaves a part of the window.
    QString firstMismatch(const char* name) {
        auto* box = testing::Control<PixelBox>(*w, name);
        const QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown =
            OnScreen(w.get(), QRect(box->mapTo(w.get(), QPoint(0, 0)) * factor(), painted.size()));
        if (shown.isNull()) // wholly off the screen, at a large factor
            return QString();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != 0xffffffffu && shown.pixel(x, y) != painted.pixel(x, y))
                    return QStringLiteral("%1: %2, %3 shows %4 for %5")
                        .arg(name)
                        .arg(x)
                        .arg(y)
                        .arg(shown.pixel(x, y), 8, 16)
                        .arg(painted.pixel(x, y), 8, 16);
        return QString();
    }

    QString firstMismatch() {
        for (const char* name : {"boardView", "rightHeart", "leftHeart"})
            if (const QString m = firstMismatch(name); !m.isEmpty())
                return m;
        return QString();
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!sheets.cells.isNull());
        platform::InstallGameFonts();
    }

    void init() {
        w = std::make_unique<GameWindow>(sheets);
        game().random.Seed(5);
        w->move(0, 0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->startShowing();
        w->frameTimer().stop();
        // The whole board in sight.
        game().organisms[PLAYER].alive = 1;
        game().organisms[PLAYER].sensor = 35;
        UpdateVisibility(game());
        // All the window painted and shown once: a later expose has Qt repaint nothing.
        w->repaint();
        QCoreApplication::processEvents();
        auto* board = testing::Control(*w, "boardView");
        QVERIFY(!OnScreen(w.get(), QRect(board->mapTo(w.get(), QPoint(0, 0)) * factor(),
                                         board->size() * factor()))
                     .isNull());
    }

    void cleanup() { w.reset(); }

    void everyTickShowsThePictures() {
        for (int t = 0; t < 120; ++t) {
            // The selection wanders, over whole squares and between them.
            if (t % 10 == 0)
                cursor().frame.x = cursor().frame.y = (t * 7) % 400;
            w->stepFrames();
            if (t % 3 == 0)
                QCOMPARE(firstMismatch(), QString());
        }
    }

    void anExposeShowsThemToo() {
        for (int t = 0; t < 60; ++t)
            w->stepFrames();
        // Qt answers an expose from its backing store and the picture it keeps on the
        // server, not from the window's pixels: paint the window over first.
        xcb_connection_t* c = Connection();
        const auto window = xcb_window_t(w->winId());
        const std::uint32_t red = 0xff0000;
        const xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND, &red);
        const xcb_rectangle_t all{0, 0, std::uint16_t(w->width() * factor()),
                                  std::uint16_t(w->height() * factor())};
        xcb_poly_fill_rectangle(c, window, gc, 1, &all);
        xcb_free_gc(c, gc);
        xcb_clear_area(c, 1, window, 0, 0, 0, 0);
        // The server has sent the expose once it answers; Qt then takes a moment for it.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        QTest::qWait(200);
        QCOMPARE(firstMismatch(), QString());
        // And the ticks after it go on from there.
        for (int t = 0; t < 30; ++t)
            w->stepFrames();
        QCOMPARE(firstMismatch(), QString());
    }
};

QTEST_MAIN(BoardOnServerTest)
#include "board_on_server_test.moc"
