// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/file_names.h"

namespace trivens {

namespace {

// Turns file names from the system's bytes into QString and back. On the way in, well-formed UTF-8
// is decoded sequence by sequence, and a byte that starts no such sequence becomes one code unit
// counted from this base; FileNameBytes turns those units back into single bytes. They lie in
// U+DC80 to U+DCFF, since a byte below 0x80 is a sequence by itself.
constexpr char16_t STRAY_BYTE_BASE = 0xDC00;

bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0: overlong forms, surrogates
// and code points past U+10FFFF are not text.
qsizetype SequenceLength(QByteArrayView b, qsizetype at) {
    // Past the end this gives 0, which lies outside the ranges below, so a sequence cut off by the
    // end of the name is refused.
    const auto byte = [&](qsizetype i) { return at + i < b.size() ? (unsigned char)b[at + i] : 0; };
    const unsigned char c = byte(0);
    if (c < 0x80)
        return 1;
    unsigned char low = 0x80, high = 0xBF;
    qsizetype length = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // E0 80 would begin an overlong form and ED A0 a surrogate, so the second byte has a
        // narrower range here.
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (!Continuation(byte(i)))
            return 0;
    return length;
}

} // namespace

QString FileNameFromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        if (const qsizetype length = SequenceLength(bytes, at)) {
            name += QString::fromUtf8(bytes.sliced(at, length));
            at += length;
        } else {
            name += QChar(char16_t(STRAY_BYTE_BASE + (unsigned char)bytes[at]));
            ++at;
        }
    }
    return name;
}

QString FileNameArgument(int argc, char** argv, const QString& parsed) {
    // Searched from the back and without argv[0]: of two arguments that decode alike, the later
    // gives the bytes.
    for (int i = argc - 1; i > 0; --i)
        if (QString::fromLocal8Bit(argv[i]) == parsed)
            return FileNameFromBytes(argv[i]);
    return parsed;
}

QByteArray FileNameBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Pairs are tested first: U+1F480 is D83D DC80, and its second half alone would pass for
        // the stray byte 0x80.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            bytes += name.sliced(i, 2).toUtf8();
            ++i;
        } else if (c >= STRAY_BYTE_BASE + 0x80 && c <= STRAY_BYTE_BASE + 0xFF) {
            bytes += char(c - STRAY_BYTE_BASE);
        } else {
            bytes += QString(QChar(c)).toUtf8();
        }
    }
    return bytes;
}

} // namespace trivens
