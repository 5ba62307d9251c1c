// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A data folder that refuses the kept games while the object lives: read-only, or on a
// disk too full for a saved game (a file size limit of 4 KB, with SIGXFSZ ignored). Root
// writes into any folder, so a read-only test run as root acts as nobody meanwhile; a
// root that may not do so leaves the folder as it was, and refuses() says false.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace trivens::testing {

class RefusingDisk {
public:
    enum class Kind { ReadOnly, Full };

    RefusingDisk(Kind kind, const QString& folder) : kind(kind), folder(folder) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (kind == Kind::Full) {
            rlimit small = oldLimit;
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
            return;
        }
        // Nobody must reach the folder to be refused in it; nobody keeps root's group, so
        // the group's access counts for it, not the others'.
        const QFileDevice::Permissions reach =
            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        const QString home = QDir::homePath();
        for (QString p = folder; p.startsWith(home) && p.size() >= home.size();
             p = p.left(p.lastIndexOf(QLatin1Char('/'))))
            QFile::setPermissions(p, QFile::permissions(p) | reach);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | reach);
        asNobody = geteuid() == 0;
        if (asNobody && seteuid(65534) != 0) {
            asNobody = false;
            end();
            refusing = false;
        }
    }
    ~RefusingDisk() { end(); }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    // The rows of a test of the refusals, under its columns "refusal" (a QString that
    // KindOf() reads) and "reason" (what the game's message says of it).
    static void AddRows() {
        QTest::newRow("read-only data folder")
            << QStringLiteral("read-only") << QStringLiteral(" только для чтения");
        QTest::newRow("full disk")
            << QStringLiteral("full") << QStringLiteral("файл больше, чем разрешено");
    }
    static Kind KindOf(const QString& refusal) {
        return refusal == QLatin1String("full") ? Kind::Full : Kind::ReadOnly;
    }

    bool refuses() const { return refusing; }

    // The folder writable again; for a check of what follows within the test.
    void end() {
        if (ended)
            return;
        ended = true;
        if (asNobody && seteuid(0) != 0)
            std::abort();
        if (kind == Kind::ReadOnly)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    Kind kind;
    QString folder;
    rlimit oldLimit{};
    void (*oldHandler)(int) = nullptr;
    bool asNobody = false;
    bool refusing = true;
    bool ended = false;
};

} // namespace trivens::testing
