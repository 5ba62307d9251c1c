// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the game starts in, from the desktop's locale variables, the saved
// choice of the menu "Язык" and --lang: each row starts the game's own start-up in a
// process of its own, with a home folder of its own.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Checks the start-up language by running a small probe program and comparing the window title it
// prints with the expected one. Qt Test calls the data slot first, then runs the test slot once
// for each row, which reads its values back with QFETCH by column name. The rows share no state:
// settings file, home folder and environment are built anew each time, before the probe starts.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void startsInTheLanguageOfItsDesktopAndChoice_data();
    void startsInTheLanguageOfItsDesktopAndChoice();
};

void LanguageTest::startsInTheLanguageOfItsDesktopAndChoice_data() {
    QTest::addColumn<QStringList>("environment");
    // "display/language" of the settings file; empty for no file.
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    // The Russian title is the source text the probe hands to translate(), so it also comes back
    // when no translation is found.
    const QString ru = QStringLiteral("Тривены v1.0"), en = QStringLiteral("Trivens v1.0");
    const QStringList none;
    struct Row {
        const char* name;
        QStringList environment;
        QString saved;
        QStringList arguments;
        QString title;
    };
    // When several sources are set, the row's title shows which one wins. With LANGUAGE=de:ru and
    // LANG=ru_RU.UTF-8 the title is English: the first entry, de, decides, and neither the later
    // ru nor LANG is heeded.
    const Row rows[] = {
        {"ru_RU", {"LANG=ru_RU.UTF-8"}, {}, none, ru},
        {"ru_UA", {"LANG=ru_UA.UTF-8"}, {}, none, ru},
        {"en_US", {"LANG=en_US.UTF-8"}, {}, none, en},
        {"de_DE", {"LANG=de_DE.UTF-8"}, {}, none, en},
        {"C", {"LANG=C"}, {}, none, ru},
        {"C.UTF-8 everywhere", {"LC_ALL=C.UTF-8"}, {}, none, ru},
        {"POSIX", {"LANG=POSIX"}, {}, none, ru},
        {"unset", {}, {}, none, ru},
        {"LANGUAGE before LANG", {"LANGUAGE=de:ru", "LANG=ru_RU.UTF-8"}, {}, none, en},
        {"LANGUAGE Russian first", {"LANGUAGE=ru:en", "LANG=en_US.UTF-8"}, {}, none, ru},
        {"LC_ALL before LANG", {"LC_ALL=en_US.UTF-8", "LANG=ru_RU.UTF-8"}, {}, none, en},
        {"LC_MESSAGES before LANG", {"LC_MESSAGES=ru_RU.UTF-8", "LANG=de_DE.UTF-8"}, {}, none, ru},
        {"saved automatic", {"LANG=de_DE.UTF-8"}, "auto", none, en},
        {"saved English on Russian", {"LANG=ru_RU.UTF-8"}, "en", none, en},
        {"saved English, no locale", {}, "en", none, en},
        {"saved Russian on German", {"LANG=de_DE.UTF-8"}, "ru", none, ru},
        {"saved nonsense is automatic", {"LANG=de_DE.UTF-8"}, "klingon", none, en},
        {"--lang ru over saved English", {"LANG=en_US.UTF-8"}, "en", {"--lang", "ru"}, ru},
        {"--lang en, no locale", {}, {}, {"--lang=en"}, en},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.environment << row.saved << row.arguments << row.title;
}

void LanguageTest::startsInTheLanguageOfItsDesktopAndChoice() {
    QFETCH(QStringList, environment);
    QFETCH(QString, saved);
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QTemporaryDir home;
    // The file object ends with this block, which closes it and flushes the text to disk before
    // the probe reads it.
    if (!saved.isEmpty()) {
        QVERIFY(QDir(home.path()).mkpath(".config/trivens"));
        QFile settings(home.filePath(".config/trivens/trivens.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[display]\nlanguage=" + saved.toUtf8() + "\n");
    }
    // The sanitizers' settings stay; every locale variable of the run is the row's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries does not disturb the loop. The prefix
    // LANG covers LANGUAGE too.
    for (const QString& name : env.keys())
        if (name.startsWith(QLatin1String("LC_")) || name.startsWith(QLatin1String("LANG")))
            env.remove(name);
    // Left set, it would take precedence over HOME/.config and the probe would miss the row's
    // settings file.
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("HOME"), home.path());
    // Splits at the first '=': LANG=ru_RU.UTF-8 gives LANG and ru_RU.UTF-8.
    for (const QString& variable : environment)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(TRIVENS_LANGUAGE_PROBE), arguments);
    // Also false when the probe could not be started.
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), title);
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
