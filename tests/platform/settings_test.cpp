// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file cannot hurt the game: one far too large is set aside unread, one that
// is not a regular file is never opened, waited on or replaced, and relative XDG folders
// are ignored. The files read and write as Qt's own settings files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "platform/settings.h"
#include "platform/settings_file.h"
#include "tests/deadline.h"
#include "tests/file_contents.h"
#include "tests/refusing_disk.h"
#include "tests/temporary_home.h"

using namespace trivens;

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void aHugeFileIsSetAsideAndTheDefaultsHold();
    void aFileUpToTheLimitIsRead();
    void whatIsNoRegularFileIsNeverOpenedNorReplaced_data();
    void whatIsNoRegularFileIsNeverOpenedNorReplaced();
    void aLinkToARegularFileIsWrittenThrough();
    void aDamagedFileIsNotWrittenOver();
    void valuesReadAsQtWritesThemAndBack();
    void relativeXdgFoldersAreIgnored();
    void aFailedWriteIsToldOnceUntilAWriteSucceeds();
};

namespace {

QString SettingsFile() {
    platform::WaitForSettings();
    return platform::SettingsPath();
}

const QString NAME_KEY = QString::fromLatin1(platform::keys::PLAYER_NAME);

using testing::Node;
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
    for (int run = 1; run <= 2; ++run) {
        platform::WaitForSettings();
        Fill(path, "[player]\nname=Huge\n", 3 * platform::SETTINGS_FILE_MAX);
        QCOMPARE(platform::ReadSetting(QString::fromLatin1(platform::keys::PLAYER_NAME)),
                 std::nullopt);
        QVERIFY(!QFile::exists(path) || QFileInfo(path).size() < 100);
        // Each file set aside stays, beside the one before it.
        const QString aside = path + (run == 1 ? ".too-large" : ".too-large.2");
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

void SettingsTest::whatIsNoRegularFileIsNeverOpenedNorReplaced_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"pipe", "link to a pipe", "device", "link to a device", "folder"})
        QTest::newRow(kind) << kind;
}

// Read, then written: neither waits, and what is there stays as it was. The device is
// one of the test's own (a null device's numbers), which only root may make.
void SettingsTest::whatIsNoRegularFileIsNeverOpenedNorReplaced() {
    QFETCH(QString, kind);
    const QString path = SettingsFile();
    QFile::remove(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QTemporaryDir aside;
    const QString target = kind.startsWith("link") ? aside.filePath("target") : path;
    const QByteArray name = QFile::encodeName(target);
    if (kind.endsWith("pipe"))
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    else if (kind.endsWith("device") &&
             ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("only root makes a device");
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    if (target != path)
        QVERIFY(QFile::link(target, path));
    const QByteArray before = Node(path) + Node(target);
    const auto read = testing::WithDeadline([] { return platform::ReadSetting(NAME_KEY); });
    QVERIFY2(read.has_value(), "the read waited");
    QCOMPARE(*read, std::nullopt);
    const auto written = testing::WithDeadline([] {
        platform::WriteSetting(NAME_KEY, QStringLiteral("Валеонис"));
        platform::WaitForSettings();
        return true;
    });
    QVERIFY2(written.has_value(), "the write waited");
    QCOMPARE(Node(path) + Node(target), before);
    if (kind == "folder")
        QVERIFY(QDir().rmdir(path));
    QFile::remove(path);
}

void SettingsTest::aLinkToARegularFileIsWrittenThrough() {
    const QString path = SettingsFile();
    QFile::remove(path);
    QTemporaryDir aside;
    const QString target = aside.filePath("trivens.conf");
    QVERIFY(testing::Put(target, "[display]\nscale=2\n"));
    QVERIFY(QFile::link(target, path));
    platform::WriteSetting(NAME_KEY, QStringLiteral("Валеонис"));
    platform::WaitForSettings();
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(testing::Contents(target),
             QByteArray("[display]\nscale=2\n\n[player]\nname=Валеонис\n"));
    QFile::remove(path);
}

// A file that is no settings file may be the player's own: it stays, and the game
// remembers nothing meanwhile.
void SettingsTest::aDamagedFileIsNotWrittenOver() {
    const QString path = SettingsFile();
    const QByteArray damaged = "[player]\nname=Валеонис\nthis line is no setting\n";
    QVERIFY(testing::Put(path, damaged));
    QCOMPARE(platform::ReadSetting(NAME_KEY), std::nullopt);
    platform::WriteSetting(NAME_KEY, QStringLiteral("Другое"));
    platform::WaitForSettings();
    QCOMPARE(testing::Contents(path), damaged);
    QFile::remove(path);
}

// Written by Qt's own settings and read by the game's, then written by the game's and
// read by Qt's: every text comes back as it was, whatever it holds.
void SettingsTest::valuesReadAsQtWritesThemAndBack() {
    const std::pair<const char*, QString> values[] = {
        {"player/name", QStringLiteral("Валеонис")},
        {"folders/save", QStringLiteral("/home/игрок/a, b; c = d/#e")},
        {"folders/open", QStringLiteral("  blanks around  ")},
        {"a/at", QStringLiteral("@at")},
        {"a/two at", QStringLiteral("@@two")},
        {"a/escapes", QStringLiteral("back\\slash \"quoted\" tab\tline\nend\r")},
        {"a/controls", QString::fromUtf16(u"\u0001a\u0000b\u007f9")},
        {"a/empty", QString()},
        {"a/emoji", QStringLiteral("😀")},
        {"top", QStringLiteral("no section")},
        {"deep/er/key", QStringLiteral("[not a section]")},
        {"Раздел/ключ", QStringLiteral("x")},
    };
    QTemporaryDir dir;
    const QString qtFile = dir.filePath("qt.conf");
    {
        QSettings qt(qtFile, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            qt.setValue(QString::fromUtf8(key), value);
    }
    const std::optional<platform::SettingsMap> read =
        platform::ParseSettings(testing::Contents(qtFile));
    QVERIFY(read.has_value());
    QCOMPARE(read->size(), qsizetype(std::size(values)));
    for (const auto& [key, value] : values) {
        QCOMPARE(read->value(QString::fromUtf8(key)).text, value);
        QVERIFY(read->value(QString::fromUtf8(key)).isText);
    }
    const QString ownFile = dir.filePath("own.conf");
    QVERIFY(testing::Put(ownFile, platform::WriteSettings(*read)));
    const QSettings qt(ownFile, QSettings::IniFormat);
    QCOMPARE(qt.status(), QSettings::NoError);
    for (const auto& [key, value] : values)
        QCOMPARE(qt.value(QString::fromUtf8(key)).toString(), value);
    // What is no text (a list, a stored object) is no setting of the game's, and stays as
    // it is written.
    const QByteArray others = "[display]\nlanguage=@Variant(\\0\\0\\0\\x7f)\nscale=1, 2\n";
    const std::optional<platform::SettingsMap> kept = platform::ParseSettings(others);
    QVERIFY(kept.has_value());
    QVERIFY(!kept->value("display/scale").isText);
    QVERIFY(!kept->value("display/language").isText);
    QCOMPARE(platform::WriteSettings(*kept), others);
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

// Told with the file and the reason once the write has ended, once for a run of
// failures, and again once a write has succeeded in between.
void SettingsTest::aFailedWriteIsToldOnceUntilAWriteSucceeds() {
    QStringList told;
    platform::TellSettingsFailures([&told](const QString& text) { told << text; });
    const auto forget = qScopeGuard([] { platform::TellSettingsFailures({}); });
    const QString path = SettingsFile();
    QFile::remove(path);
    const QString folder = QFileInfo(path).path();
    QVERIFY(QDir().mkpath(folder));
    const auto write = [](const char* name) {
        platform::WriteSetting(NAME_KEY, QString::fromUtf8(name));
        platform::WaitForSettings();
        QCoreApplication::processEvents();
    };
    const QString expected = QStringLiteral("Настройки не удаётся сохранить в %1: ").arg(path);
    for (int run = 1; run <= 2; ++run) {
        {
            testing::RefusingDisk disk(testing::RefusingDisk::Kind::ReadOnly, folder);
            if (!disk.refuses())
                QSKIP("this root writes into a read-only folder");
            write("Валеонис");
            write("Другое");
        }
        QCOMPARE(told.size(), run);
        QVERIFY2(told.last().startsWith(expected) && told.last().endsWith(QLatin1Char('.')),
                 qPrintable(told.last()));
        QVERIFY2(told.last().contains(QStringLiteral("только для чтения")),
                 qPrintable(told.last()));
        write("Третье");
        QCOMPARE(platform::ReadSetting(NAME_KEY), QStringLiteral("Третье"));
        QCOMPARE(told.size(), run);
    }
    QFile::remove(path);
}

int main(int argc, char** argv) {
    // Declared first, so it is set up before the application and destroyed after it.
    const testing::TemporaryHome home;
    QCoreApplication app(argc, argv);
    SettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "settings_test.moc"
