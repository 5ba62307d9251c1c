// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/start_options.h"

#include "platform/command_line.h"

namespace trivens {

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

} // namespace

std::optional<int> ReadStartOptions(int argc, char** argv, StartOptions& options) {
    platform::CommandLine commandLine(
        "trivens", "A turn-based strategy game: grow your organism, buy mutations and "
                   "fight four rivals under the fog of war. The interface is in Russian.");
    QCommandLineParser& parser = commandLine.parser;
    const QCommandLineOption scale(
        "scale", "Show every window N times bigger for this run, N from 1 to 4.", "N");
    parser.addOption(scale);
    const QCommandLineOption language(
        "lang", "Speak LANG for this run: ru for Russian, en for English.", "LANG");
    parser.addOption(language);
    parser.addPositionalArgument("FILE", "A saved game (.trv) to open at once.", "[FILE]");
    AcceptQtOptions(parser);
    if (const std::optional<int> exit = commandLine.parse(argc, argv))
        return exit;
    options.scale = AUTOMATIC_SCALE;
    if (parser.isSet(scale)) {
        const std::optional<int> factor = ScaleFactorOf(parser.value(scale));
        if (!factor)
            return commandLine.error("--scale takes a whole number from 1 to 4");
        options.scale = *factor;
    }
    options.language.reset();
    if (parser.isSet(language)) {
        const QString name = parser.value(language);
        options.language = platform::LanguageChoiceNamed(name);
        if (name == QLatin1String("auto") || !options.language)
            return commandLine.error("--lang takes ru or en");
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return commandLine.error("only one saved game can be opened");
    options.file = files.value(0);
    return std::nullopt;
}

} // namespace trivens
