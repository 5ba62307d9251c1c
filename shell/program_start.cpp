// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program_start.h"

#include "platform/fonts.h"
#include "platform/settings.h"
#include "savegame/kept_game.h"
#include "shell/language_choice.h"
#include "shell/scale.h"

namespace trivens {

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
    auto app = std::make_unique<TrivensApplication>(argc, argv);
    // Qt has read them; the programs the game starts (the browser of the about box) get
    // the player's environment.
    scaleFactor.takeBack();
    noSharedMemory.takeBack();
    // Fontconfig loads here, on this thread, not beside the making of the application
    // object: it reads the environment, which we and Qt (taking DESKTOP_STARTUP_ID away)
    // write meanwhile, and the two at once can crash.
    platform::InstallGameFonts();
    platform::InstallTranslations(StartLanguage(options_.language));
    // What a write cut short by a crash left in the data folder.
    RemoveStrayTemporaries();
    return app;
}

} // namespace trivens
