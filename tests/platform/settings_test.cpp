// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file cannot hurt the game: one far too large is set aside unread, and
// relative XDG folders are ignored.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "platform/settings.h"
#include "tests/temporary_home.h"

using namespace trivens;

// Drives the platform's settings functions through real files: each size test builds a settings
// file of a chosen length, then reads the player name back to tell whether the file was used. The
// path comes from the platform itself, so the tests write where it will look. Qt Test runs the
// slots in the order declared, in one process, so the file and the environment carry over from one
// to the next.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void aHugeFileIsSetAsideAndTheDefaultsHold();
    void aFileUpToTheLimitIsRead();
    void relativeXdgFoldersAreIgnored();
};

namespace {

QString SettingsFile() {
    return platform::OpenSettings()->fileName();
}

// Replaces whatever is at the path, since WriteOnly truncates. `size` is the whole length, head
// included, so it must not be less than the head's.
void Fill(const QString& path, const QByteArray& head, qint64 size) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(head);
    f.write(QByteArray(size - head.size(), '#'));
}

} // namespace

void SettingsTest::aHugeFileIsSetAsideAndTheDefaultsHold() {
    const QString path = SettingsFile();
    // The second run finds the first's ".too-large" already there, so it must get the name with
    // ".2".
    for (int run = 1; run <= 2; ++run) {
        Fill(path, "[player]\nname=Huge\n", 3 * platform::SETTINGS_FILE_MAX);
        // The head does hold a name, so no value here means it was not taken from the file.
        QCOMPARE(platform::ReadSetting(QString::fromLatin1(platform::keys::PLAYER_NAME)),
                 std::nullopt);
        QVERIFY(!QFile::exists(path) || QFileInfo(path).size() < 100);
        // Each file set aside stays, beside the one before it.
        const QString aside = path + (run == 1 ? ".too-large" : ".too-large.2");
        // The full size shows that the file was moved whole, not cut down.
        QCOMPARE(QFileInfo(aside).size(), 3 * platform::SETTINGS_FILE_MAX);
        platform::WriteSetting(QString::fromLatin1(platform::keys::PLAYER_NAME),
                               QStringLiteral("Валеонис"));
        QCOMPARE(platform::ReadSetting(QString::fromLatin1(platform::keys::PLAYER_NAME)),
                 QStringLiteral("Валеонис"));
    }
}

void SettingsTest::aFileUpToTheLimitIsRead() {
    const QString path = SettingsFile();
    QFile::remove(path);
    // Exactly the limit, to the byte: the largest size that must still be read.
    Fill(path, "[player]\nname=Large\n", platform::SETTINGS_FILE_MAX);
    QCOMPARE(platform::ReadSetting(QString::fromLatin1(platform::keys::PLAYER_NAME)),
             QStringLiteral("Large"));
}

void SettingsTest::relativeXdgFoldersAreIgnored() {
    qputenv("XDG_DATA_HOME", "relative/data");
    qputenv("XDG_CONFIG_HOME", "./config");
    qputenv("XDG_CACHE_HOME", "/absolute/cache");
    platform::IgnoreRelativeXdgFolders();
    QVERIFY(!qEnvironmentVariableIsSet("XDG_DATA_HOME"));
    QVERIFY(!qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QCOMPARE(qgetenv("XDG_CACHE_HOME"), QByteArray("/absolute/cache"));
    // The other two are already unset by now; this one would outlast the test.
    qunsetenv("XDG_CACHE_HOME");
}

int main(int argc, char** argv) {
    // Declared first, so it is set up before the application and destroyed after it.
    const testing::TemporaryHome home;
    QCoreApplication app(argc, argv);
    SettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "settings_test.moc"
