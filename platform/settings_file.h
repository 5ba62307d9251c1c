// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file's text: INI sections of "key=value" lines, spelled as Qt's own
// settings files spell them, so that the files of earlier versions of the game read the
// same. Only text values are the game's; anything else a file holds stays as written.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <optional>

namespace trivens::platform {

struct SettingValue {
    QString text; // the text; for a value that is not one, the value as the file spells it
    bool isText = true;

    bool operator==(const SettingValue&) const = default;
};

// Keys as "section/name"; a key of no section has no slash.
using SettingsMap = QMap<QString, SettingValue>;

// Nothing for a file that is not a settings file: a line that is neither a section, a
// "key=value" pair nor a comment.
std::optional<SettingsMap> ParseSettings(QByteArrayView bytes);

QByteArray WriteSettings(const SettingsMap& settings);

} // namespace trivens::platform
