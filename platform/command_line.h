// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line shared by the game and its tools: --help and --version answer on
// standard output, a mistake is answered with the usage on standard error, in the
// desktop's language. It needs no display, so that the manual pages can be made from
// --help at build time.
#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <optional>

namespace trivens::platform {

class CommandLine {
public:
    // `program` is the name the program is installed under; --help and --version are
    // its first options. The description is a text marked for translation, as every
    // text given to the parser must be translated (platform::Translated).
    CommandLine(const QString& program, const char* description);
    ~CommandLine();

    // The program's own options and arguments go here before parse().
    QCommandLineParser parser;

    // Returns the exit code when the program is to end at once: 0 after --help or
    // --version, 2 after an unknown option or a missing value.
    std::optional<int> parse(int argc, char** argv);

    // A mistake found in the values after parsing: the message and the usage on
    // standard error. Returns the exit code, 2.
    int error(const QString& message);

private:
    QString helpText();

    // Qt's own texts ("Usage:", "Unknown option") in the desktop's language and the
    // usage line's program name need an application object: when the program has none
    // yet, one stands in, only for the help and for a mistake, so a start that goes on
    // makes none.
    void standInForTheApplication();

    QByteArray standInName;
    char* standInArgv[2] = {};
    int standInArgc = 1;
    std::unique_ptr<QCoreApplication> standIn;
    QString program;
    QCommandLineOption help{{"h", "help"}};
    QCommandLineOption version{{"v", "version"}};
};

} // namespace trivens::platform
