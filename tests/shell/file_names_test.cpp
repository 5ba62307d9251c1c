// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved game opens whatever bytes its name is made of: a name written on a Windows-1251
// system is not UTF-8, and still leads to its file from the command line.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "rules/game.h"
#include "rules/new_game.h"
#include "savegame/file_names.h"
#include "savegame/game_file.h"
#include "savegame/game_file_commands.h"
#include "shell/start_options.h"

namespace trivens {
namespace {

TEST(FileNames, BytesGoBackAsTheyCame) {
    const QByteArray names[] = {
        "plain.trv",
        "Игра 2026-12-25 03-10.trv",
        "\xcf\xee\xf1\xeb\xe5\xe4\xed\xff\xff \xe8\xe3\xf0\xe0.trv", // Windows-1251
        "\xed\xa0\x80 surrogate, \xc0\xaf overlong, \xf4\x90\x80\x80 past U+10FFFF",
        "cut short \xe2\x82",
        "\xf0\x9f\x8c\xbf four bytes",
    };
    for (const QByteArray& bytes : names)
        EXPECT_EQ(FileNameBytes(FileNameFromBytes(bytes)), bytes) << bytes.toHex().constData();
    EXPECT_EQ(FileNameFromBytes("Игра.trv"), QStringLiteral("Игра.trv"));
}

TEST(FileNames, AWindows1251NameOpensFromTheCommandLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto played = std::make_unique<Game>();
    NewGame(*played, "Валеонис");
    QByteArray game;
    QBuffer buffer(&game);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteGameFile(*played, buffer));
    QByteArray path = QFile::encodeName(dir.path()) + "/\xcf\xee\xf1\xeb\xe5\xe4\xed\xff\xff.trv";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, game.constData(), size_t(game.size())), game.size());
    ::close(fd);

    QByteArray program = "trivens";
    std::vector<char*> argv = {program.data(), path.data(), nullptr};
    StartOptions options;
    ASSERT_FALSE(ReadStartOptions(2, argv.data(), options));
    const auto loaded = std::make_unique<Game>();
    const ReadResult r = LoadGameFromFile(*loaded, options.file);
    EXPECT_TRUE(r.accepted()) << r.reason();
    EXPECT_EQ(loaded->organisms[PLAYER].name, "Валеонис");
}

} // namespace
} // namespace trivens
