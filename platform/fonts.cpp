// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace trivens::platform {

void InstallGameFonts() {
    // Trivens Comic (Comic Relief with its Cyrillic spacing mended) is drawn to the
    // metrics of "Comic Sans MS" and has Cyrillic; it comes with the program, so the
    // design's widths hold on every desktop.
    for (const char* file : {":/fonts/TrivensComic-Regular.ttf", ":/fonts/TrivensComic-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Trivens Comic"), QStringLiteral("DejaVu Sans")});
    for (const char* mono : {"Courier", "Courier New"})
        QFont::insertSubstitutions(QString::fromLatin1(mono), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

} // namespace trivens::platform
