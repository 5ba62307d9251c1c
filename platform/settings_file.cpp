// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settings_file.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace trivens::platform {

namespace {

// Keys of no section go under this one, as Qt has them.
const QString GENERAL = QStringLiteral("General");

bool IsSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QStringView Trimmed(QStringView s) {
    while (!s.isEmpty() && IsSpace(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && IsSpace(s.back()))
        s.chop(1);
    return s;
}

int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The line up to its comment: a semicolon outside quotes begins one.
QStringView WithoutComment(QStringView line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\')
            ++i;
        else if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u';' && !quoted)
            return line.first(i);
    }
    return line;
}

// Keys and sections: "\" stands for "/", "%XX" and "%UXXXX" for any other character.
QString DecodedKey(QStringView key) {
    QString out;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const auto hex = [&](qsizetype at, int digits) {
            int value = 0;
            for (int d = 0; d < digits; ++d) {
                const int v = at + d < key.size() ? HexValue(key[at + d]) : -1;
                if (v < 0)
                    return -1;
                value = value * 16 + v;
            }
            return value;
        };
        if (key[i] == u'\\') {
            out += u'/';
        } else if (key[i] == u'%' && i + 1 < key.size() && key[i + 1] == u'U' &&
                   hex(i + 2, 4) >= 0) {
            out += QChar(char16_t(hex(i + 2, 4)));
            i += 5;
        } else if (key[i] == u'%' && hex(i + 1, 2) >= 0) {
            out += QChar(char16_t(hex(i + 1, 2)));
            i += 2;
        } else {
            out += key[i];
        }
    }
    return out;
}

QByteArray EncodedKey(QStringView key) {
    QByteArray out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == '/')
            out += '\\';
        else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                 u == '_' || u == '-' || u == '.')
            out += char(u);
        else if (u <= 0xFF)
            out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return out;
}

// One escape after a backslash at `at`, which moves past it.
QChar Unescaped(QStringView raw, qsizetype& at) {
    const QChar e = raw[at++];
    switch (e.unicode()) {
    case 'a':
        return u'\a';
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    case 'v':
        return u'\v';
    case 'x': {
        int value = 0, digits = 0;
        for (; digits < 4 && at < raw.size() && HexValue(raw[at]) >= 0; ++digits)
            value = value * 16 + HexValue(raw[at++]);
        return digits ? QChar(char16_t(value)) : e;
    }
    default:
        if (e >= u'0' && e <= u'7') {
            int value = e.unicode() - '0';
            for (int digits = 1;
                 digits < 6 && at < raw.size() && raw[at] >= u'0' && raw[at] <= u'7'; ++digits)
                value = value * 8 + (raw[at++].unicode() - '0');
            return QChar(char16_t(value));
        }
        return e; // \" \' \? \\ and the rest stand for themselves
    }
}

// A value's items: commas outside quotes part them, blanks outside quotes around them go.
QStringList UnescapedItems(QStringView raw) {
    QStringList items;
    QString item;
    qsizetype kept = 0; // the item's length up to its last character that is no outer blank
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size();) {
        const QChar c = raw[i++];
        if (c == u'"') {
            quoted = !quoted;
            kept = item.size();
        } else if (c == u'\\') {
            if (i < raw.size()) {
                item += Unescaped(raw, i);
                kept = item.size();
            }
        } else if (c == u',' && !quoted) {
            item.truncate(kept);
            items << item;
            item.clear();
            kept = 0;
        } else if (IsSpace(c) && !quoted) {
            if (kept > 0 || !item.isEmpty())
                item += c;
        } else {
            item += c;
            kept = item.size();
        }
    }
    item.truncate(kept);
    items << item;
    return items;
}

SettingValue ValueOf(QStringView raw) {
    const QStringList items = UnescapedItems(raw);
    // A text that begins with "@" is written with one more; any other "@" is a stored
    // object, which the game never writes.
    if (items.size() != 1 || (items[0].startsWith(u'@') && !items[0].startsWith(u"@@")))
        return {raw.toString(), false};
    return {items[0].startsWith(u'@') ? items[0].mid(1) : items[0], true};
}

QByteArray EscapedText(const QString& text) {
    const QString s = text.startsWith(u'@') ? u'@' + text : text;
    QByteArray out;
    bool needsQuotes = s.startsWith(u' ') || s.endsWith(u' ');
    // A hex digit right after a numeric escape would be read as part of it.
    bool afterNumber = false;
    const auto number = [&](char16_t u) {
        out += "\\x" + QByteArray::number(u, 16);
        afterNumber = true;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u == ';' || u == ',' || u == '=')
            needsQuotes = true;
        if (afterNumber && HexValue(s[i]) >= 0) {
            number(u);
            continue;
        }
        afterNumber = false;
        static constexpr struct {
            char16_t character;
            const char* escape;
        } NAMED[] = {{'\a', "\\a"}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"},
                     {'\t', "\\t"}, {'\v', "\\v"}, {'"', "\\\""}, {'\\', "\\\\"}};
        const auto named = std::find_if(std::begin(NAMED), std::end(NAMED),
                                        [u](const auto& n) { return n.character == u; });
        if (named != std::end(NAMED)) {
            out += named->escape;
        } else if (u == 0) {
            out += "\\0";
            afterNumber = true;
        } else if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out += s.sliced(i, 2).toUtf8();
            ++i;
        } else if (u < 0x20 || u == 0x7F || QChar::isSurrogate(u)) {
            // A lone surrogate is a byte of a file name that is not UTF-8: kept as it is.
            number(u);
        } else {
            out += QString(QChar(u)).toUtf8();
        }
    }
    return needsQuotes ? '"' + out + '"' : out;
}

} // namespace

std::optional<SettingsMap> ParseSettings(QByteArrayView bytes) {
    SettingsMap settings;
    QString section;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = Trimmed(line);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        // A semicolon begins a comment, in a value only outside quotes.
        const qsizetype equals = line.indexOf(u'=');
        const qsizetype comment = line.indexOf(u';');
        if (line.startsWith(u'[')) {
            line = Trimmed(line.first(comment < 0 ? line.size() : comment));
            if (line.size() < 2 || !line.endsWith(u']'))
                return std::nullopt;
            section = DecodedKey(line.sliced(1, line.size() - 2));
            if (section == GENERAL)
                section.clear();
            continue;
        }
        if (equals < 0 || (comment >= 0 && comment < equals))
            return std::nullopt;
        const QString key = DecodedKey(Trimmed(line.first(equals)));
        if (key.isEmpty())
            return std::nullopt;
        settings[section.isEmpty() ? key : section + u'/' + key] =
            ValueOf(Trimmed(WithoutComment(line.sliced(equals + 1))));
    }
    return settings;
}

QByteArray WriteSettings(const SettingsMap& settings) {
    // Each key in its section; a key that a section cannot hold ("General/…", one of no
    // name after its section) stays whole in the general one.
    QMap<QString, QList<std::pair<QString, const SettingValue*>>> sections;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        QString section = slash > 0 ? it.key().first(slash) : QString();
        QString name = slash > 0 ? it.key().sliced(slash + 1) : it.key();
        if (section == GENERAL || name.isEmpty()) {
            section.clear();
            name = it.key();
        }
        sections[section].append({name, &it.value()});
    }
    QByteArray out;
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + EncodedKey(it.key().isEmpty() ? GENERAL : it.key()) + "]\n";
        for (const auto& [name, value] : it.value())
            out += EncodedKey(name) + '=' +
                   (value->isText ? EscapedText(value->text) : value->text.toUtf8()) + '\n';
    }
    return out;
}

} // namespace trivens::platform
