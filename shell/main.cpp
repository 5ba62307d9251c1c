// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Тривены: the program start. The command line is read before the application object
// exists, so --help and --version answer without a display. The four windows are made
// once, in their order, and live until the menu window is closed.
#include <QTimer>
#include <exception>

#include "platform/command_line.h"
#include "platform/fonts.h"
#include "platform/translations.h"
#include "shell/application.h"
#include "shell/kept_game_watch.h"
#include "shell/program.h"
#include "shell/scale.h"

namespace {

// Qt's own options, which the application object takes out of argv later: a desktop's
// session manager restarts the game with -session, a player may give -style or -platform.
constexpr const char* QT_VALUE_OPTIONS[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "fontengine"};
constexpr const char* QT_FLAG_OPTIONS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AcceptQtOptions(QCommandLineParser& parser) {
    // Qt spells them with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : QT_VALUE_OPTIONS) {
        QCommandLineOption option(name, {}, "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QT_FLAG_OPTIONS) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The saved game to open at start, empty for none; or the exit code when the program
// is to end at once.
std::optional<int> ReadCommandLine(int argc, char** argv, QString& file) {
    trivens::platform::CommandLine commandLine(
        "trivens", "A turn-based strategy game: grow your organism, buy mutations and "
                   "fight four rivals under the fog of war. The interface is in Russian.");
    QCommandLineParser& parser = commandLine.parser;
    // Read again from argv before the application object exists, where Qt's scale is fixed.
    const QCommandLineOption scale(
        "scale", "Show every window N times bigger for this run, N from 1 to 4.", "N");
    parser.addOption(scale);
    parser.addPositionalArgument("FILE", "A saved game (.trv) to open at once.", "[FILE]");
    AcceptQtOptions(parser);
    if (const std::optional<int> exit = commandLine.parse(argc, argv))
        return exit;
    if (parser.isSet(scale)) {
        bool number = false;
        const int n = parser.value(scale).toInt(&number);
        if (!number || n < 1 || n > 4)
            return commandLine.error("--scale takes a whole number from 1 to 4");
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return commandLine.error("only one saved game can be opened");
    file = files.value(0);
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QString file;
    if (const std::optional<int> exit = ReadCommandLine(argc, argv, file))
        return *exit;
    trivens::ApplyScaleBeforeApplication(argc, argv);
    trivens::PreferImagesThroughTheSocket();
    trivens::TrivensApplication app(argc, argv);
    trivens::ForgetScaleAfterApplication();
    trivens::ForgetImagesThroughTheSocket();
    try {
        trivens::platform::InstallGameFonts();
        trivens::platform::InstallRussianTranslations();
        const trivens::ProgramWindows windows = trivens::CreateProgramWindows();
        const trivens::KeptGameWatch keeper(windows);
        trivens::Tmenu_triven* menu = windows.menu_triven.get();
        menu->show();
        // From inside the message loop, as a click on "Игра" would come.
        if (!file.isEmpty())
            QTimer::singleShot(0, menu, [menu, file] { menu->OpenGameFile(file); });
        return app.exec();
    } catch (const std::exception& e) {
        trivens::ReportEscapedError(QString::fromUtf8(e.what()));
    } catch (...) {
        trivens::ReportEscapedError(QString());
    }
    return 0;
}
