// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs an action from inside whatever modal run is in progress, once a condition holds.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace trivens::testing {

// A condition that never comes true fails the test and ends every loop, so nothing hangs.
inline void WhenReady(std::function<bool()> ready, std::function<void()> action) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (ready()) {
            timer->deleteLater();
            timer->stop();
            action();
        } else if (clock->elapsed() > 5000) {
            timer->deleteLater();
            timer->stop();
            QTest::qFail("the awaited state never came", __FILE__, __LINE__);
            QCoreApplication::exit(1);
        }
    });
    timer->start(5);
}

} // namespace trivens::testing
