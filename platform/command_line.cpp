// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/command_line.h"

#include <clocale>
#include <cstdio>

#include <langinfo.h>

#include "platform/language.h"

namespace trivens::platform {

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

bool Utf8Characters() {
    const char* codeset = nl_langinfo(CODESET);
    return qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0;
}

// Qt reads and writes names and text in UTF-8 whatever the locale. Where the desktop sets
// no locale, or one of another encoding (a bare system's "C"), the characters are
// C.UTF-8's: Qt 6.8 switches so too, but warns at every start, before the help or the
// usage. A locale chosen for everything (LC_ALL) is left to Qt.
void TakeUtf8Characters() {
    if (!qEnvironmentVariableIsEmpty("LC_ALL") || !std::setlocale(LC_ALL, "") || Utf8Characters())
        return;
    const bool haveUtf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    std::setlocale(LC_ALL, "C");
    if (haveUtf8)
        qputenv("LC_CTYPE", "C.UTF-8");
}

} // namespace

CommandLine::CommandLine(const QString& program, const char* description)
    : standInName(program.toLocal8Bit()), program(program) {
    if (!QCoreApplication::instance()) {
        TakeUtf8Characters();
        LoadTranslations(SystemLanguage());
    }
    parser.setApplicationDescription(Translated(description));
    help.setDescription(Translated(QT_TRANSLATE_NOOP("trivens", "Показать эту справку и выйти.")));
    version.setDescription(Translated(QT_TRANSLATE_NOOP("trivens", "Показать версию и выйти.")));
    parser.addOption(help);
    parser.addOption(version);
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        // Once more with Qt's texts in place: the mistake is told in the desktop's language.
        standInForTheApplication();
        parser.parse(arguments);
        return error(parser.errorText());
    }
    if (parser.isSet(help)) {
        Print(stdout, helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, program + " " + TRIVENS_VERSION + "\n");
        return 0;
    }
    return std::nullopt;
}

int CommandLine::error(const QString& message) {
    Print(stderr, program + ": " + message + "\n" + helpText());
    return 2;
}

CommandLine::~CommandLine() = default;

void CommandLine::standInForTheApplication() {
    if (QCoreApplication::instance())
        return;
    standInArgv[0] = standInName.data();
    standIn = std::make_unique<QCoreApplication>(standInArgc, standInArgv);
    InstallTranslations(InstalledLanguage());
}

// The usage line names the program as it is installed, not the path it was started
// from: the manual pages are made from this text in the build folder. Qt takes the name
// from the application object, the stand-in's where the program has none yet.
QString CommandLine::helpText() {
    standInForTheApplication();
    return parser.helpText();
}

} // namespace trivens::platform
