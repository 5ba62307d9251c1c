// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Тривены: the program start. The command line is read before the application object
// exists, so --help and --version answer without a display. The four windows are made
// once, in their order, and live until the menu window is closed.
#include <QTimer>
#include <exception>

#include "shell/kept_game_watch.h"
#include "shell/program.h"
#include "shell/program_start.h"

int main(int argc, char** argv) {
    trivens::ProgramStart start;
    if (const std::optional<int> exit = start.readCommandLine(argc, argv))
        return *exit;
    const std::unique_ptr<trivens::TrivensApplication> app = start.makeApplication(argc, argv);
    try {
        const trivens::ProgramWindows windows = trivens::CreateProgramWindows();
        const trivens::KeptGameWatch keeper(windows);
        trivens::Tmenu_triven* menu = windows.menu_triven.get();
        menu->show();
        // From inside the message loop, as a click on "Игра" would come.
        if (const QString& file = start.options().file; !file.isEmpty())
            QTimer::singleShot(0, menu, [menu, file] { menu->OpenGameFile(file); });
        return app->exec();
    } catch (const std::exception& e) {
        trivens::ReportEscapedError(QString::fromUtf8(e.what()));
    } catch (...) {
        trivens::ReportEscapedError(QString());
    }
    return 0;
}
