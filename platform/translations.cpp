// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace trivens::platform {

void InstallRussianTranslations() {
    // Dates, numbers and file types of Qt's dialogs follow the default locale, which is
    // the system's (English "C" where none is set, as on a minimal Debian) unless set.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Lives as long as the program; without the translation files Qt stays in English.
    static QTranslator qtbase;
    if (qtbase.load(QStringLiteral("qtbase_ru"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtbase);
}

} // namespace trivens::platform
