// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>
#include <utility>

#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/settings_file.h"
#include "savegame/background_writer.h"
#include "savegame/safe_write.h"

namespace trivens::platform {

namespace {

const QString APPLICATION = QStringLiteral("trivens");

// A file that large would take seconds and gigabytes to parse at every reading.
void SetAside(const QString& path) {
    const QString aside = path + QStringLiteral(".too-large");
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? aside : aside + QLatin1Char('.') + QString::number(n);
        if (!QFileInfo::exists(name) && QFile::rename(path, name))
            return;
    }
}

// The writes go to the disk away from the window, in order; until the last one is there,
// what it writes is what the file holds for every reader.
struct SettingsWrites {
    std::mutex mutex;
    std::optional<QByteArray> pending;
    quint64 handedIn = 0;
    FailureRun failures;
    BackgroundWriter writer;
};

// Only the event loop's thread reads or changes it.
std::function<void(const QString&)>& Teller() {
    static std::function<void(const QString&)> tell = [](const QString& text) {
        // A program without windows has only the warning.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            ShowMessage(QApplication::activeWindow(), text);
    };
    return tell;
}

// On the event loop's thread, as the settings' teller says.
void TellFailure(const QString& path, const QString& failure) {
    if (Teller())
        Teller()(
            Translated(QT_TRANSLATE_NOOP("trivens", "Настройки не удаётся сохранить в %1: %2."))
                .arg(QDir::toNativeSeparators(path), failure));
}

SettingsWrites& Writes() {
    static SettingsWrites writes;
    return writes;
}

// The settings as they stand; nothing when the file cannot be read as settings (a pipe
// or a device in its place, a damaged file), which is then also never written over.
std::optional<SettingsMap> CurrentSettings() {
    {
        SettingsWrites& writes = Writes();
        const std::lock_guard guard(writes.mutex);
        if (writes.pending)
            return ParseSettings(*writes.pending);
    }
    const QString path = SettingsPath();
    const FileContents file = ReadFileSafely(path, SETTINGS_FILE_MAX);
    if (file.failure == OpenFailure::TooLarge) {
        SetAside(path);
        return SettingsMap();
    }
    if (file.failure == OpenFailure::Missing)
        return SettingsMap();
    if (!file.ok())
        return std::nullopt;
    return ParseSettings(file.bytes);
}

void Change(const QString& key, const std::optional<QString>& value) {
    std::optional<SettingsMap> settings = CurrentSettings();
    if (!settings)
        return;
    if (value)
        settings->insert(key, {*value, true});
    else if (!settings->remove(key))
        return;
    const QByteArray bytes = WriteSettings(*settings);
    SettingsWrites& writes = Writes();
    const std::lock_guard guard(writes.mutex);
    writes.pending = bytes;
    writes.writer.post([&writes, bytes, turn = ++writes.handedIn, path = SettingsPath()] {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const WriteFailure failure = WriteFileSafely(path, bytes);
        if (!failure.isEmpty())
            qWarning("%s: %s", qPrintable(QDir::toNativeSeparators(path)), qPrintable(failure));
        writes.failures.note(failure, [path, failure] { TellFailure(path, failure); });
        const std::lock_guard guard(writes.mutex);
        if (writes.handedIn == turn)
            writes.pending.reset();
    });
}

} // namespace

QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + APPLICATION + QLatin1Char('/') + APPLICATION +
           QStringLiteral(".conf");
}

std::optional<QString> ReadSetting(const QString& key) {
    const std::optional<SettingsMap> settings = CurrentSettings();
    // The file keeps text; a list or a stored object under one of our keys is nonsense.
    if (!settings || !settings->contains(key) || !settings->value(key).isText)
        return std::nullopt;
    return settings->value(key).text;
}

void WriteSetting(const QString& key, const QString& value) {
    Change(key, value);
}

void RemoveSetting(const QString& key) {
    Change(key, std::nullopt);
}

void WaitForSettings() {
    Writes().writer.wait();
}

void TellSettingsFailures(std::function<void(const QString& text)> tell) {
    Teller() = std::move(tell);
}

void IgnoreRelativeXdgFolders() {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty() && !value.startsWith('/'))
            qunsetenv(variable);
    }
}

} // namespace trivens::platform
