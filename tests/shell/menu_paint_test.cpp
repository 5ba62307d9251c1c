// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu window composes and repaints only what its background's ticks changed: frame
// after frame its picture must be the one composed whole and its backing store must hold
// what a repaint of the whole window gives with its buttons drawn through the style, in
// every state the buttons take; a button that keeps its look asks the style for nothing
// while the picture moves under it; a tick that changes nothing paints nothing.
#include <algorithm>
#include <cmath>
#include <iterator>

#include <QBackingStore>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>

#include "screen/board_drawing.h"
#include "scripted_random.h"
#include "shell/menu_window.h"
#include "shell/resting_button.h"

using namespace trivens;

namespace {

// The window as it stands in its backing store, in screen pixels.
QImage Store(QWidget& w) {
    QPaintDevice* device = w.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    return static_cast<const QImage*>(device)->copy();
}

// The picture as a tick composes it whole, from the state before its step: the texture,
// then every wanderer and spark over it.
QImage WholePicture(const MenuWindow& menu) {
    platform::Canvas picture(MENU_BUFFER_W, MENU_BUFFER_H);
    picture.setBrushPattern(menu.Sheets().texture);
    picture.fillRect(QRect(0, 0, MENU_BUFFER_W, MENU_BUFFER_H));
    for (int i = 0; i < WANDERER_COUNT; ++i) {
        const MenuWanderer& w = menu.Wanderer(i);
        DrawSprite(w.frames[w.anim.frame], menu.Sheets(), picture, w.anim.x, w.anim.y);
    }
    for (int k = 0; k < SPARK_COUNT; ++k) {
        const MenuSpark& s = menu.Spark(k);
        DrawSprite(s.frames[s.anim.frame], menu.Sheets(), picture, s.anim.x, s.anim.y);
    }
    return picture.image();
}

QString FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QString("%1, %2").arg(x).arg(y);
    return QString();
}

RestingButton* Resting(QPushButton* b) {
    return qobject_cast<RestingButton*>(b);
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A style that counts what it is asked to draw.
class CountingStyle : public QProxyStyle {
public:
    mutable int draws = 0;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        ++draws;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        ++draws;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

class MenuPaintTest : public QObject {
    Q_OBJECT

private slots:
    void everyFrameIsTheWholeRepaint();
    void restingButtonsLeaveTheStyleAlone();
    void aQuietTickPaintsNothing();
};

void MenuPaintTest::everyFrameIsTheWholeRepaint() {
    MenuWindow menu;
    menu.backgroundTimer.stop();
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCoreApplication::processEvents();
    RestingButton* buttons[] = {Resting(menu.newGameButton()), Resting(menu.settingsButton()),
                                Resting(menu.exitButton())};
    for (RestingButton* b : buttons)
        QVERIFY(b);
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    int framesThatChanged = 0;
    for (int tick = 0; tick < 600; ++tick) {
        // The buttons change too: the pointer goes over each in turn and the focus moves
        // on, so hover and focus looks meet the background as it moves.
        // On X the pointer's crossings come back from the server as events of their own,
        // a few ticks later on a busy machine: there each move waits until the buttons
        // know where the pointer is and show it, so that no look changes within a tick.
        if (tick % 50 == 10) {
            RestingButton* target = buttons[(tick / 50) % 3];
            QTest::mouseMove(target, QPoint(20, 10));
            if (onX)
                QTRY_VERIFY(target->underMouse());
            QCoreApplication::processEvents();
        }
        if (tick % 50 == 30) {
            QTest::mouseMove(&menu, QPoint(5, 5));
            if (onX)
                QTRY_VERIFY(std::none_of(std::begin(buttons), std::end(buttons),
                                         [](const RestingButton* b) { return b->underMouse(); }));
            QCoreApplication::processEvents();
        }
        if (tick % 120 == 60)
            QTest::keyClick(&menu, Qt::Key_Tab);
        const QImage before = Store(menu);
        const QImage picture = WholePicture(menu);
        menu.stepBackground();
        QCoreApplication::processEvents();
        if (menu.MenuBuffer().image() != picture)
            QFAIL(qPrintable(QString("tick %1 composed another picture").arg(tick)));
        const QImage ticked = Store(menu);
        QVERIFY(!ticked.isNull());
        framesThatChanged += ticked != before ? 1 : 0;
        // The reference: the whole window, its buttons drawn through the style.
        for (RestingButton* b : buttons)
            b->setResting(false);
        menu.repaint();
        const QImage whole = Store(menu);
        for (RestingButton* b : buttons)
            b->setResting(true);
        if (ticked != whole)
            QFAIL(qPrintable(QString("tick %1 differs from a whole repaint at %2")
                                 .arg(tick)
                                 .arg(FirstDifference(ticked, whole))));
        // A grab paints into a picture of its own, where the window and the buttons
        // draw through a painter and the style: the same pixels as the backing store.
        if (tick % 25 == 0) {
            const QImage grabbed = menu.grab().toImage().convertToFormat(ticked.format());
            if (grabbed != ticked)
                QFAIL(qPrintable(QString("tick %1 differs from a grab at %2")
                                     .arg(tick)
                                     .arg(FirstDifference(grabbed, ticked))));
        }
    }
    // The comparison saw a moving picture.
    QVERIFY2(framesThatChanged > 300, qPrintable(QString::number(framesThatChanged)));
}

void MenuPaintTest::restingButtonsLeaveTheStyleAlone() {
    CountingStyle style;
    MenuWindow menu;
    menu.backgroundTimer.stop();
    for (QPushButton* b : {menu.newGameButton(), menu.settingsButton(), menu.exitButton()})
        b->setStyle(&style);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    if (Store(menu).format() != QImage::Format_ARGB32_Premultiplied)
        QSKIP("a button keeps its look only over a premultiplied backing store");
    if (const qreal ratio = menu.devicePixelRatioF(); ratio != std::floor(ratio))
        QSKIP("a button keeps its look only at a whole factor");
    menu.stepBackground();
    QCoreApplication::processEvents();
    PaintCounter button(menu.settingsButton());
    style.draws = 0;
    for (int tick = 0; tick < 200; ++tick) {
        menu.stepBackground();
        QCoreApplication::processEvents();
    }
    QVERIFY(button.paints > 10);
    QCOMPARE(style.draws, 0);
}

void MenuPaintTest::aQuietTickPaintsNothing() {
    MenuWindow menu;
    testing::ScriptedRandom random(menu.Draws());
    // Every wanderer and spark at the slowest pace: none changes frame for 16 ticks.
    for (int i = 0; i < WANDERER_COUNT; ++i)
        random.Script({(i * 37) % 200, (i * 53) % 230, i % 6, 799, i % 6});
    for (int k = 0; k < SPARK_COUNT; ++k)
        random.Script({20 + k * 50, 200, k, 349});
    menu.PlaceBackground();
    menu.backgroundTimer.stop();
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.stepBackground();
    QCoreApplication::processEvents();
    const QImage shown = Store(menu);
    PaintCounter window(&menu);
    PaintCounter button(menu.newGameButton());
    for (int tick = 1; tick < 7; ++tick) {
        menu.stepBackground();
        QCoreApplication::processEvents();
    }
    QCOMPARE(window.paints, 0);
    QCOMPARE(button.paints, 0);
    QCOMPARE(Store(menu), shown);
    QVERIFY(random.Exhausted());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MenuPaintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "menu_paint_test.moc"
