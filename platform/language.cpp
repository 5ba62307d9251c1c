// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace trivens::platform {

namespace {

// The translations live as long as the program: the application only borrows them.
QTranslator& GameTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

QString installed = QString::fromLatin1(RUSSIAN);

QString TranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/trivens_%1.qm").arg(language);
}

//: The name of the language of this translation, in that language itself, for the
//: menu of languages.
const char* const LANGUAGE_NAME = QT_TRANSLATE_NOOP("trivens", "Русский");

// Loading no file empties a translator, and the texts stay as written.
void Empty(QTranslator& translator) {
    static_cast<void>(translator.load(QString()));
}

} // namespace

QStringList AvailableLanguages() {
    QStringList languages{QString::fromLatin1(RUSSIAN)};
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("trivens_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(int(qstrlen("trivens_")), file.size() - int(qstrlen("trivens_.qm")));
    return languages;
}

QString DesktopLanguage(const QStringList& uiLanguages) {
    const QString first = uiLanguages.value(0);
    if (first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("POSIX"))
        return QString::fromLatin1(RUSSIAN);
    // "de-AT" and "de_AT" speak "de".
    const QString code = QLocale(first).name().section('_', 0, 0);
    if (AvailableLanguages().contains(code))
        return code;
    return QString::fromLatin1(ENGLISH);
}

QString LanguageOf(const QString& choice, const QStringList& uiLanguages) {
    if (choice != QLatin1String(AUTOMATIC_LANGUAGE) && AvailableLanguages().contains(choice))
        return choice;
    return DesktopLanguage(uiLanguages);
}

bool IsLanguageChoice(const QString& choice) {
    return choice == QLatin1String(AUTOMATIC_LANGUAGE) || AvailableLanguages().contains(choice);
}

QString NameOfLanguage(const QString& language) {
    QTranslator translator;
    if (language == QLatin1String(RUSSIAN) || !translator.load(TranslationFile(language)))
        return QString::fromUtf8(LANGUAGE_NAME);
    return translator.translate("trivens", LANGUAGE_NAME);
}

QString SystemLanguage() {
    return DesktopLanguage(QLocale::system().uiLanguages());
}

void LoadTranslations(const QString& language) {
    installed = language;
    // Dates, numbers and file types of Qt's dialogs follow the default locale, which is
    // the system's (English "C" where none is set, as on a minimal Debian) unless set.
    QLocale::setDefault(QLocale(language));
    // The game's texts are written in Russian; other languages come from the built-in
    // translations. Qt's own texts come from Qt's translations when they are installed.
    if (language == QLatin1String(RUSSIAN) || !GameTranslator().load(TranslationFile(language)))
        Empty(GameTranslator());
    if (!QtTranslator().load(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Empty(QtTranslator());
}

void InstallTranslations(const QString& language) {
    QCoreApplication::removeTranslator(&GameTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    LoadTranslations(language);
    QCoreApplication::installTranslator(&GameTranslator());
    QCoreApplication::installTranslator(&QtTranslator());
}

QString InstalledLanguage() {
    return installed;
}

// The game's texts are all in its own translator, installed in the application object or
// not (yet): also while that object is being made.
QString Translated(const char* text) {
    const QString translated = GameTranslator().translate("trivens", text);
    return translated.isNull() ? QString::fromUtf8(text) : translated;
}

} // namespace trivens::platform
