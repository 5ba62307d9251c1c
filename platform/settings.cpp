// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace trivens::platform {

namespace {

const QString APPLICATION = QStringLiteral("trivens");

// Where QSettings keeps the file of the user scope on this desktop.
QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + APPLICATION + QLatin1Char('/') + APPLICATION +
           QStringLiteral(".conf");
}

// A file that large would take seconds and gigabytes to parse at every reading.
void SetAsideWhenTooLarge(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= SETTINGS_FILE_MAX)
        return;
    const QString aside = path + QStringLiteral(".too-large");
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? aside : aside + QLatin1Char('.') + QString::number(n);
        if (!QFileInfo::exists(name) && QFile::rename(path, name))
            return;
    }
}

} // namespace

std::unique_ptr<QSettings> OpenSettings() {
    SetAsideWhenTooLarge(SettingsPath());
    return std::make_unique<QSettings>(APPLICATION, APPLICATION);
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

void IgnoreRelativeXdgFolders() {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty() && !value.startsWith('/'))
            qunsetenv(variable);
    }
}

} // namespace trivens::platform
