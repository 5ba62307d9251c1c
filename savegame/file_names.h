// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// File names as the system has them: bytes, most often UTF-8. A name that is not valid
// UTF-8 (one written on a Windows-1251 system, say) keeps each stray byte as a code unit
// of its own, U+DC00 plus the byte, so that the name still leads to the same file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace trivens {

QString FileNameFromBytes(QByteArrayView bytes);
QByteArray FileNameBytes(const QString& name);

// A file named on the command line, which a parser has as text with the bytes that are
// not UTF-8 replaced: taken again from its own bytes in argv, so that a name written on
// another system still names the file. `parsed` is the parser's text of the argument.
QString FileNameArgument(int argc, char** argv, const QString& parsed);

} // namespace trivens
