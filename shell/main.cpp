// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Тривены: the program start. The command line is read before the application object
// exists, so --help and --version answer without a display. The four windows are made
// once, in their order, and live until the menu window is closed; the first window on
// screen is there before the others are made.
#include <QTimer>
#include <exception>
#include <optional>

#include "screen/board_accessibility.h"
#include "shell/kept_game_watch.h"
#include "shell/program.h"
#include "shell/program_start.h"

int main(int argc, char** argv) {
    trivens::ProgramStart start;
    if (const std::optional<int> exit = start.readCommandLine(argc, argv))
        return *exit;
    const std::unique_ptr<trivens::TrivensApplication> app = start.makeApplication(argc, argv);
    // Before any window, whose accessible role is fixed as it is made.
    trivens::InstallAccessibleRoles();
    try {
        trivens::ProgramWindows windows;
        windows.menuWindow = std::make_unique<trivens::MenuWindow>();
        trivens::MenuWindow* menu = windows.menuWindow.get();
        std::optional<trivens::KeptGameWatch> keeper;
        const auto setUpTheGameWindow = [&windows, &keeper, &start] {
            trivens::CreateGameWindow(windows);
            if (start.options().mute)
                windows.gameWindow->menus().setSoundChoice(false);
            keeper.emplace(windows);
        };
        const auto createTheDialogs = [&windows] {
            if (!windows.nameDialog)
                trivens::CreateDialogs(windows);
        };
        // Whichever window the player sees first, the rest is made while it is on screen,
        // before anything the player does reaches it.
        const auto once = Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection);
        if (const QString& file = start.options().file; file.isEmpty()) {
            QObject::connect(
                menu, &trivens::MenuWindow::firstPainted, menu,
                [=] {
                    setUpTheGameWindow();
                    createTheDialogs();
                },
                once);
            menu->show();
        } else {
            // The game window opens with the file, as after "Игра" and "Загрузить"; the
            // menu shows only when the game window closes or the file is refused.
            setUpTheGameWindow();
            trivens::AfterFirstPaint(windows.gameWindow.get(), createTheDialogs);
            QObject::connect(menu, &trivens::MenuWindow::firstPainted, menu, createTheDialogs,
                             once);
            QTimer::singleShot(0, menu, [menu, file] { menu->OpenGameFile(file); });
        }
        return app->exec();
    } catch (const std::exception& e) {
        trivens::ReportEscapedError(QString::fromUtf8(e.what()));
    } catch (...) {
        trivens::ReportEscapedError(QString());
    }
    return 0;
}
