// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/start_options.h"

#include "platform/command_line.h"
#include "platform/language.h"
#include "savegame/file_names.h"

namespace trivens {

namespace {

// Qt's own options, which the application object takes out of argv later: a desktop's
// session manager restarts the game with -session, a player may give -style or -platform.
constexpr const char* QT_VALUE_OPTIONS[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "fontengine"};
constexpr const char* QT_FLAG_OPTIONS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Registers Qt's options with the parser so that it knows them when it meets them; their values
// are not read here. The dash mode set first holds for the whole parser, so the game's own options
// work with one dash too: -mute is read as --mute, not as a cluster of one-letter options.
void AcceptQtOptions(QCommandLineParser& parser) {
    // Qt spells them with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : QT_VALUE_OPTIONS) {
        // The value name makes the option consume the word after it. Without it, "-platform xcb"
        // would leave "xcb" as a positional argument, to be taken for the saved game.
        QCommandLineOption option(name, {}, "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QT_FLAG_OPTIONS) {
        // No value name here, so in "-reverse game.trv" the second word stays positional and is
        // still the FILE.
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

// Every option has to be added before the parse, and the fields of `options` are filled only after
// it. A later mistake returns with the fields before it already written, so `options` counts only
// when the result is empty.
std::optional<int> ReadStartOptions(int argc, char** argv, StartOptions& options) {
    using platform::Translated;
    platform::CommandLine commandLine(
        "trivens", QT_TRANSLATE_NOOP("trivens", "Пошаговая стратегия: растите свой организм, "
                                                "покупайте мутации и сражайтесь с четырьмя "
                                                "соперниками в тумане войны."));
    QCommandLineParser& parser = commandLine.parser;
    const QCommandLineOption scale(
        "scale",
        Translated(QT_TRANSLATE_NOOP(
            "trivens", "Показывать каждое окно в N раз крупнее в этом запуске, N от 1 до 4.")),
        "N");
    parser.addOption(scale);
    // The codes are put in after the translation, because the marked literal, with its %1, is the
    // text to look up.
    const QCommandLineOption language(
        "lang",
        Translated(QT_TRANSLATE_NOOP("trivens", "Язык этого запуска, по его коду: %1."))
            .arg(platform::AvailableLanguages().join(QStringLiteral(", "))),
        "LANG");
    parser.addOption(language);
    const QCommandLineOption mute(
        "mute", Translated(QT_TRANSLATE_NOOP("trivens", "Без звука в этом запуске.")));
    parser.addOption(mute);
    parser.addPositionalArgument(
        "FILE",
        Translated(QT_TRANSLATE_NOOP("trivens", "Сохранённая игра (.trv), которую открыть сразу.")),
        "[FILE]");
    AcceptQtOptions(parser);
    // Tests whether there is a code, not its value: the 0 after --help must end the start as well.
    if (const std::optional<int> exit = commandLine.parse(argc, argv))
        return exit;
    options.scale = AUTOMATIC_SCALE;
    if (parser.isSet(scale)) {
        const std::optional<int> factor = ScaleFactorOf(parser.value(scale));
        if (!factor)
            return commandLine.error(Translated(
                QT_TRANSLATE_NOOP("trivens", "--scale принимает целое число от 1 до 4")));
        options.scale = *factor;
    }
    options.mute = parser.isSet(mute);
    options.language.reset();
    if (parser.isSet(language)) {
        options.language = parser.value(language);
        // The code must match a listed one exactly, case included.
        if (!platform::AvailableLanguages().contains(*options.language))
            return commandLine.error(
                Translated(QT_TRANSLATE_NOOP("trivens", "--lang принимает код языка: %1"))
                    .arg(platform::AvailableLanguages().join(QStringLiteral(", "))));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return commandLine.error(
            Translated(QT_TRANSLATE_NOOP("trivens", "можно открыть только одну сохранённую игру")));
    // Without a FILE the field keeps what the caller had in it, empty by default.
    if (!files.isEmpty())
        options.file = FileNameArgument(argc, argv, files.constFirst());
    return std::nullopt;
}

} // namespace trivens
