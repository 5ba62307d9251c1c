// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the game speaks, by its code: "ru", the language its texts are written
// in, or one whose translation is built into the program (translations/trivens_CODE.ts,
// "en" among them). It needs only QtCore, so that the tools' command lines speak it too.
#pragma once

#include <QString>
#include <QStringList>

namespace trivens::platform {

inline constexpr char RUSSIAN[] = "ru";
inline constexpr char ENGLISH[] = "en";
// The player's choice that follows the desktop; any other choice is a language's code.
inline constexpr char AUTOMATIC_LANGUAGE[] = "auto";

// "ru", then the codes of the translations built in, in their order.
QStringList AvailableLanguages();

// The desktop's language from its preferred languages, as QLocale::uiLanguages() lists
// them: Russian when the first is Russian or there is none ("C", POSIX, nothing set); the
// first one's translation where there is one; English for any other.
QString DesktopLanguage(const QStringList& uiLanguages);

// What a choice (AUTOMATIC_LANGUAGE or a code) means on this desktop.
QString LanguageOf(const QString& choice, const QStringList& uiLanguages);

// AUTOMATIC_LANGUAGE or a code of AvailableLanguages().
bool IsLanguageChoice(const QString& choice);

// The language's own name for itself: "Русский", "English".
QString NameOfLanguage(const QString& language);

// The language of the desktop this program runs on.
QString SystemLanguage();

// Makes every text of the game and of Qt's own dialogs speak the language from now
// on; needs the application object. Called once; a later call replaces the first.
void InstallTranslations(const QString& language);

// Loads the translations of the language without an application object: Translated()
// speaks it at once, Qt's own texts once InstallTranslations() puts them in place.
void LoadTranslations(const QString& language);

// The language loaded or installed last, Russian before any.
QString InstalledLanguage();

// A text marked with QT_TRANSLATE_NOOP("trivens", ...), in the installed language.
QString Translated(const char* text);

} // namespace trivens::platform
