// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Тривены: the program start. The command line is read before the application object
// exists, so --help and --version answer without a display. The four windows are made
// once, in their order, and live until the menu window is closed.
#include <QTimer>
#include <exception>

#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "shell/application.h"
#include "shell/kept_game_watch.h"
#include "shell/language_choice.h"
#include "shell/program.h"
#include "shell/scale.h"
#include "shell/start_options.h"

int main(int argc, char** argv) {
    trivens::platform::IgnoreRelativeXdgFolders();
    trivens::StartOptions options;
    if (const std::optional<int> exit = trivens::ReadStartOptions(argc, argv, options))
        return *exit;
    trivens::ApplyScaleBeforeApplication(argc, argv, options.scale);
    trivens::PreferImagesThroughTheSocket();
    trivens::TrivensApplication app(argc, argv);
    trivens::ForgetScaleAfterApplication();
    trivens::ForgetImagesThroughTheSocket();
    try {
        trivens::platform::InstallGameFonts();
        trivens::platform::InstallTranslations(trivens::StartLanguage(options.language));
        const trivens::ProgramWindows windows = trivens::CreateProgramWindows();
        const trivens::KeptGameWatch keeper(windows);
        trivens::Tmenu_triven* menu = windows.menu_triven.get();
        menu->show();
        // From inside the message loop, as a click on "Игра" would come.
        if (!options.file.isEmpty())
            QTimer::singleShot(0, menu, [menu, file = options.file] { menu->OpenGameFile(file); });
        return app.exec();
    } catch (const std::exception& e) {
        trivens::ReportEscapedError(QString::fromUtf8(e.what()));
    } catch (...) {
        trivens::ReportEscapedError(QString());
    }
    return 0;
}
