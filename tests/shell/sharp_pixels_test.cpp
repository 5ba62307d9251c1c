// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel art on screen at the factor this run was started with (QT_SCALE_FACTOR):
// every picture pixel must come out as an exact N × N block, never blended.
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "platform/cursors.h"
#include "screen/game_window.h"
#include "screen/pixel_box.h"
#include "shell/menu_window.h"

using namespace trivens;

namespace {

// The first pixel of `region` (in device pixels of `shown`) that is not its picture
// pixel; empty when all are.
QString FirstBlur(const QImage& shown, const QImage& picture, int factor, const QRect& region) {
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
    const QImage b = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x / factor, y / factor))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x / factor, y / factor), 8, 16);
    return QString();
}

QString FirstBlur(const QImage& shown, const QImage& picture, int factor) {
    return FirstBlur(shown, picture, factor, QRect(QPoint(0, 0), picture.size() * factor));
}

bool Uniform(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return false;
    return true;
}

} // namespace

class SharpPixelsTest : public QObject {
    Q_OBJECT
    int factor = 1;
    SpriteSheets sheets;

private slots:
    void initTestCase() {
        factor = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
        QVERIFY(factor >= 1);
        QCOMPARE(qApp->devicePixelRatio(), qreal(factor));
        sheets = SpriteSheets::FromResources();
    }

    void boardAndHearts() {
        GameWindow game(sheets);
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));
        game.startShowing();
        game.stepFrames();
        for (const char* name : {"boardView", "rightHeart", "leftHeart"}) {
            auto* box = game.findChild<PixelBox*>(name);
            QVERIFY(box);
            const QImage shown = box->grab().toImage();
            QVERIFY(!Uniform(box->picture())); // the comparison sees real art
            QCOMPARE(shown.size(), box->picture().size() * factor);
            QCOMPARE(FirstBlur(shown, box->picture(), factor), QString());
        }
        game.hide();
    }

    void menuBackground() {
        MenuWindow menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.stepBackground();
        const QImage shown = menu.grab().toImage();
        // Above the first button the window shows nothing but the background.
        const int buttonsTop = menu.newGameButton()->y();
        QCOMPARE(FirstBlur(shown, menu.MenuBuffer().image(), factor,
                           QRect(0, 0, menu.width() * factor, buttonsTop * factor)),
                 QString());
        menu.hide();
    }

    void cursors() {
        for (const char* name : {"CURS", "CURSPOLE", "CURSTRV"}) {
            const QImage picture(QStringLiteral(":/cursors/%1.png").arg(name));
            const QCursor cursor = platform::LoadCursorByName(name);
            const QImage shown = cursor.pixmap().toImage();
            QCOMPARE(shown.size(), picture.size() * factor);
            // Wayland shows the picture divided by its ratio: the output's own scale, 1
            // here, leaves the cursor at the game's size.
            const bool wayland = QGuiApplication::platformName().startsWith("wayland");
            QCOMPARE(cursor.pixmap().devicePixelRatio(), wayland ? 1.0 : double(factor));
            QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
            QCOMPARE(FirstBlur(shown, picture, factor), QString());
        }
    }

    void menuIcons() {
        GameWindow game(sheets);
        const std::pair<const char*, const char*> items[] = {
            {"openAction", "load"}, {"saveAction", "save"},   {"exitAction", "exit"},
            {"helpAction", "help"}, {"aboutAction", "about"},
        };
        for (const auto& [item, file] : items) {
            const QImage picture(QStringLiteral(":/menu/%1.png").arg(file));
            const QAction* action = game.findChild<QAction*>(item);
            QVERIFY(action);
            const QImage shown = action->icon().pixmap(picture.size(), factor).toImage();
            QCOMPARE(shown.size(), picture.size() * factor);
            QCOMPARE(FirstBlur(shown, picture, factor), QString());
        }
    }
};

QTEST_MAIN(SharpPixelsTest)
#include "sharp_pixels_test.moc"
