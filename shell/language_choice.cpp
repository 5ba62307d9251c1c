// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/language_choice.h"

#include <QLocale>

#include "platform/language.h"
#include "platform/settings.h"

namespace trivens {

QString SavedLanguage() {
    const QString saved =
        platform::ReadSetting(QLatin1String(platform::keys::LANGUAGE)).value_or(QString());
    // A missing setting goes through the same check as a stored one, so callers get either a
    // recognised choice or the automatic one.
    return platform::IsLanguageChoice(saved) ? saved
                                             : QString::fromLatin1(platform::AUTOMATIC_LANGUAGE);
}

// The choice is not checked here; SavedLanguage does that when reading it back.
void SaveLanguage(const QString& choice) {
    platform::WriteSetting(QLatin1String(platform::keys::LANGUAGE), choice);
}

QString StartLanguage(const std::optional<QString>& commandLine) {
    // The saved setting is read even when the command line wins, and nothing is written back.
    return platform::LanguageOf(commandLine.value_or(SavedLanguage()),
                                QLocale::system().uiLanguages());
}

} // namespace trivens
