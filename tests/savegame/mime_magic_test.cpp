// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop tells a saved game by its content as well as by its name: the package's
// MIME type, read by Qt's own MIME database, knows the committed saved games without
// their extension, from the first 4 KB alone as the file managers read them, and leaves
// other files alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

namespace {

const char* const TYPE = "application/x-trivens-save";

class MimeMagic : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The database is read at its first use, from the data folders of that moment.
        folder = new QTemporaryDir;
        ASSERT_TRUE(QDir(folder->path()).mkpath("mime/packages"));
        ASSERT_TRUE(QFile::copy(TRIVENS_MIME_XML, folder->path() + "/mime/packages/trivens.xml"));
        qputenv("XDG_DATA_DIRS", (folder->path() + ":/usr/share").toLocal8Bit());
    }
    static void TearDownTestSuite() { delete folder; }

    static QString TypeOf(const QByteArray& bytes) {
        return QMimeDatabase().mimeTypeForData(bytes).name();
    }
    static QByteArray Seed(const char* name) {
        QFile f(QString(TRIVENS_CORPUS) + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    static inline QTemporaryDir* folder = nullptr;
};

// The file managers of GIO read no more than the first 4 KB of a file.
constexpr int SNIFFED = 4096;

TEST_F(MimeMagic, KnowsSavedGamesByTheirFirstKilobytes) {
    for (const char* seed : {"new_game", "midgame", "at_bounds"}) {
        EXPECT_EQ(TypeOf(Seed(seed)).toStdString(), TYPE) << seed;
        EXPECT_EQ(TypeOf(Seed(seed).left(SNIFFED)).toStdString(), TYPE) << seed;
    }
}

TEST_F(MimeMagic, LeavesOtherFilesAlone) {
    // An owner no game has, in each stretch of cells the rule reads.
    QList<QByteArray> cases;
    for (const int at : {0, 1024 + 60, 2048 + 4, 3072 + 32, SNIFFED - 4}) {
        QByteArray game = Seed("midgame").left(SNIFFED);
        game[at] = 9;
        cases << game;
    }
    cases << Seed("midgame").left(SNIFFED - 4) // shorter than the rule
          << QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(6000, '\0') << QByteArray(6000, 'a');
    for (const QByteArray& bytes : cases)
        EXPECT_NE(TypeOf(bytes).toStdString(), TYPE) << bytes.size();
}

} // namespace
