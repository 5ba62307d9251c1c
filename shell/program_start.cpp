// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program_start.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "savegame/kept_game.h"
#include "shell/language_choice.h"
#include "shell/scale.h"

namespace trivens {

namespace {

// What Qt says while the application object is made. Qt ends the program with a fatal
// message there when no windowing system answers; the player reads one line of ours
// instead of Qt's account, and the program ends with NO_DISPLAY_EXIT_CODE. Otherwise what
// was held back goes on to the usual handler once the object exists.
class StartMessages {
public:
    explicit StartMessages(const std::optional<QString>& language) {
        StartMessages::language = language;
        previous = qInstallMessageHandler(&StartMessages::hold);
    }
    ~StartMessages() {
        qInstallMessageHandler(previous);
        for (const Held& m : held)
            previous(m.type,
                     QMessageLogContext(m.file.constData(), m.line, m.function.constData(),
                                        m.category.constData()),
                     m.text);
        held.clear();
    }
    StartMessages(const StartMessages&) = delete;
    StartMessages& operator=(const StartMessages&) = delete;

private:
    struct Held {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtFatalMsg) {
            held.push_back(
                {type, context.file, context.function, context.category, context.line, text});
            return;
        }
        platform::LoadTranslations(StartLanguage(language));
        const QByteArray line =
            "trivens: " +
            platform::Translated(QT_TRANSLATE_NOOP("trivens",
                                                   "нет экрана для окна игры: запустите её в "
                                                   "графическом сеансе (X11 или Wayland)"))
                .toLocal8Bit() +
            '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
        _exit(NO_DISPLAY_EXIT_CODE);
    }

    static inline QtMessageHandler previous = nullptr;
    static inline std::vector<Held> held;
    static inline std::optional<QString> language;
};

} // namespace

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
    // The measure of the screen may need an application object of its own already.
    const StartMessages messages(options_.language);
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
