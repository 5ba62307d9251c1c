// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts as the game does, with the language of its environment, settings and --lang,
// and prints the menu window's title in the language it would show.
#include <QCoreApplication>
#include <QTextStream>

#include "shell/language_choice.h"
#include "shell/start_options.h"

int main(int argc, char** argv) {
    trivens::StartOptions options;
    if (const std::optional<int> exit = trivens::ReadStartOptions(argc, argv, options))
        return *exit;
    QCoreApplication app(argc, argv);
    trivens::platform::InstallTranslations(trivens::StartLanguage(options.language));
    QTextStream(stdout) << QCoreApplication::translate("MenuWindow", "Тривены v1.0") << '\n';
    return 0;
}
