// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settings.h"

#include <QSettings>

namespace trivens::platform {

std::unique_ptr<QSettings> OpenSettings() {
    return std::make_unique<QSettings>(QStringLiteral("trivens"), QStringLiteral("trivens"));
}

std::optional<QString> ReadSetting(const QString& key) {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    // A damaged file may still parse in part; none of it is trusted.
    if (settings->status() != QSettings::NoError || !settings->contains(key))
        return std::nullopt;
    // The file keeps text; a list or a stored object under one of our keys is nonsense.
    const QVariant value = settings->value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void WriteSetting(const QString& key, const QString& value) {
    OpenSettings()->setValue(key, value);
}

} // namespace trivens::platform
