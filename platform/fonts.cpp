#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace trivens::platform {

void InstallFontSubstitutions() {
    // Comic Neue has no Cyrillic; Comfortaa keeps the informal look with it.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comfortaa"), QStringLiteral("DejaVu Sans")});
    for (const char* mono : {"Courier", "Courier New"})
        QFont::insertSubstitutions(QString::fromLatin1(mono), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

} // namespace trivens::platform
