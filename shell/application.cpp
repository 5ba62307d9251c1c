// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/application.h"

#include <QIcon>
#include <QPixmap>
#include <exception>

#include "platform/message_box.h"
#include "platform/pixel_art.h"

namespace trivens {

TrivensApplication::TrivensApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The name the desktop knows the program by: its data folder (~/.local/share/trivens)
    // and its window class. The game's own title captions its message boxes.
    setApplicationName(QStringLiteral("trivens"));
    // Drawn sizes rather than the SVG, so that no image plugin is needed for it; pixmaps
    // rather than files, which the icon would hand every image plugin to identify.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(
            platform::ReadPng(QStringLiteral(":/icons/trivens-%1.png").arg(size))));
    setWindowIcon(icon);
    // Only the menu window ends the program, by being closed; hiding it for a game
    // must not count as closing the last window.
    setQuitOnLastWindowClosed(false);
}

// An exception must not unwind through the toolkit's event loop, so it stops here.
bool TrivensApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportEscapedError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportEscapedError(QString());
    }
    return true;
}

void ReportEscapedError(const QString& message) {
    platform::ShowMessage(nullptr, message);
    QCoreApplication::exit(0);
}

} // namespace trivens
