// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/language_choice.h"

#include <QLocale>

#include "platform/settings.h"

namespace trivens {

platform::LanguageChoice SavedLanguage() {
    const std::optional<QString> saved =
        platform::ReadSetting(QLatin1String(platform::keys::LANGUAGE));
    return platform::LanguageChoiceNamed(saved.value_or(QString()))
        .value_or(platform::LanguageChoice::Automatic);
}

void SaveLanguage(platform::LanguageChoice choice) {
    platform::WriteSetting(QLatin1String(platform::keys::LANGUAGE),
                           platform::NameOfLanguageChoice(choice));
}

platform::Language StartLanguage(std::optional<platform::LanguageChoice> commandLine) {
    return platform::LanguageOf(commandLine.value_or(SavedLanguage()),
                                QLocale::system().uiLanguages());
}

} // namespace trivens
