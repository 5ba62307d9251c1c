// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace trivens::platform {

namespace {

struct ChoiceName {
    LanguageChoice choice;
    const char* name;
};
constexpr ChoiceName CHOICE_NAMES[] = {
    {LanguageChoice::Automatic, "auto"},
    {LanguageChoice::Russian, "ru"},
    {LanguageChoice::English, "en"},
};

// The translations live as long as the program: the application only borrows them.
QTranslator& GameTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

Language installed = Language::Russian;

} // namespace

Language DesktopLanguage(const QStringList& uiLanguages) {
    const QString first = uiLanguages.value(0);
    if (first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("POSIX"))
        return Language::Russian;
    return QLocale(first).language() == QLocale::Russian ? Language::Russian : Language::English;
}

Language LanguageOf(LanguageChoice choice, const QStringList& uiLanguages) {
    switch (choice) {
    case LanguageChoice::Russian:
        return Language::Russian;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::Automatic:
        break;
    }
    return DesktopLanguage(uiLanguages);
}

std::optional<LanguageChoice> LanguageChoiceNamed(const QString& name) {
    for (const ChoiceName& row : CHOICE_NAMES)
        if (name == QLatin1String(row.name))
            return row.choice;
    return std::nullopt;
}

QString NameOfLanguageChoice(LanguageChoice choice) {
    for (const ChoiceName& row : CHOICE_NAMES)
        if (row.choice == choice)
            return QString::fromLatin1(row.name);
    return QStringLiteral("auto");
}

Language SystemLanguage() {
    return DesktopLanguage(QLocale::system().uiLanguages());
}

void LoadTranslations(Language language) {
    installed = language;
    // Dates, numbers and file types of Qt's dialogs follow the default locale, which is
    // the system's (English "C" where none is set, as on a minimal Debian) unless set.
    const bool russian = language == Language::Russian;
    const QLocale locale = russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                   : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
    // The game's texts are Russian as written; English comes from the built-in
    // translation. Qt's own texts are English as written; Russian comes from Qt's
    // translations when they are installed.
    if (russian)
        GameTranslator().load(QString());
    else
        GameTranslator().load(QStringLiteral(":/i18n/trivens_en.qm"));
    if (!russian || !QtTranslator().load(QStringLiteral("qtbase_ru"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QtTranslator().load(QString());
}

void InstallTranslations(Language language) {
    QCoreApplication::removeTranslator(&GameTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    LoadTranslations(language);
    QCoreApplication::installTranslator(&GameTranslator());
    QCoreApplication::installTranslator(&QtTranslator());
}

Language InstalledLanguage() {
    return installed;
}

QString Translated(const char* text) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate("trivens", text);
    const QString translated = GameTranslator().translate("trivens", text);
    return translated.isNull() ? QString::fromUtf8(text) : translated;
}

} // namespace trivens::platform
