// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/name_validator.h"

#include <QStringEncoder>

namespace trivens {

QValidator::State Windows1251Validator::validate(QString& input, int& /*pos*/) const {
    for (const QChar c : input)
        if (c.unicode() < 0x20)
            return Invalid;
    QStringEncoder encoder("windows-1251");
    const QByteArray encoded = encoder.encode(input); // encoding is lazy until converted
    (void)encoded;
    return encoder.hasError() ? Invalid : Acceptable;
}

} // namespace trivens
