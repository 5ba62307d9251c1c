// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start benchmark: the least a Qt widgets program does to show a
// window of the menu's size, with an empty timer at the board's 40 ms beat.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(192, 203);
    window.show();
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [] {});
    beat.start(40);
    return app.exec();
}
