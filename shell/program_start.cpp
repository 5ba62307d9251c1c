// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program_start.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <thread>

#include "platform/fonts.h"
#include "platform/settings.h"
#include "savegame/kept_game.h"
#include "shell/language_choice.h"
#include "shell/scale.h"

namespace trivens {

bool QtWritesEnvironmentAsItStarts() {
    // The notices a desktop leaves for a program it starts, which Qt's platforms and GTK
    // (under the GTK theme) take out of the environment as the application object is
    // made. GTK takes the start-up notice out even when there is none, which leaves the
    // environment untouched.
    for (const char* notice :
         {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "DESKTOP_AUTOSTART_ID"})
        if (qEnvironmentVariableIsSet(notice))
            return true;
    return false;
}

std::optional<int> ProgramStart::readCommandLine(int argc, char** argv) {
    platform::IgnoreRelativeXdgFolders();
    return ReadStartOptions(argc, argv, options_);
}

std::unique_ptr<TrivensApplication> ProgramStart::makeApplication(int& argc, char** argv) {
    if (const int factor = StartScale(argc, argv, options_.scale); factor > MIN_SCALE)
        scaleFactor.give(QByteArray::number(factor));
    // A player's own setting is left as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        noSharedMemory.give("1");
    std::unique_ptr<TrivensApplication> app;
    {
        // Fontconfig reads its configuration and font cache, most of what the first text
        // costs, on another core while the application object is made. It reads the
        // environment as it goes, and a read beside a write can crash: so it starts after
        // our variables are given, ends before they are taken back, and waits for the
        // application object when Qt is to write the environment as that is made.
        std::optional<std::jthread> fontconfig;
        if (!QtWritesEnvironmentAsItStarts())
            fontconfig.emplace([] { FcInit(); });
        app = std::make_unique<TrivensApplication>(argc, argv);
    }
    // Qt has read them; the programs the game starts (the browser of the about box) get
    // the player's environment.
    scaleFactor.takeBack();
    noSharedMemory.takeBack();
    platform::InstallGameFonts();
    platform::InstallTranslations(StartLanguage(options_.language));
    // What a write cut short by a crash left in the data folder.
    RemoveStrayTemporaries();
    return app;
}

} // namespace trivens
