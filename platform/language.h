// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the game speaks: Russian, the language its texts are written in, or
// English from the translation built into the program. It needs only QtCore, so that the
// tools' command lines speak it too.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace trivens::platform {

enum class Language { Russian, English };

// The player's choice; Automatic follows the desktop.
enum class LanguageChoice { Automatic, Russian, English };

// The desktop's language from its preferred languages, as QLocale::uiLanguages() lists
// them: Russian when the first is Russian or there is none ("C", POSIX, nothing set),
// English for any other.
Language DesktopLanguage(const QStringList& uiLanguages);

// What the choice means on this desktop.
Language LanguageOf(LanguageChoice choice, const QStringList& uiLanguages);

// "auto", "ru" or "en", as the settings and the command line spell a choice; nothing
// for any other text.
std::optional<LanguageChoice> LanguageChoiceNamed(const QString& name);
QString NameOfLanguageChoice(LanguageChoice choice);

// The language of the desktop this program runs on.
Language SystemLanguage();

// Makes every text of the game and of Qt's own dialogs speak the language from now
// on; needs the application object. Called once; a later call replaces the first.
void InstallTranslations(Language language);

// Loads the translations of the language without an application object: Translated()
// speaks it at once, Qt's own texts once InstallTranslations() puts them in place.
void LoadTranslations(Language language);

// The language loaded or installed last, Russian before any.
Language InstalledLanguage();

// A text marked with QT_TR_NOOP outside any class, in the installed language.
QString Translated(const char* text);

} // namespace trivens::platform
