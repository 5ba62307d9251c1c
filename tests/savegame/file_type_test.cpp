// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading from a path reads regular files only: a pipe, a socket, a device or a folder is
// refused at once, and each read has a deadline, so that a reader that blocks fails the
// test instead of hanging it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "played_game.h"
#include "savegame/game_file_commands.h"

namespace trivens::testing {
namespace {

using namespace std::chrono_literals;

QByteArray Written(const Game& played) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteGameFile(played, buffer));
    return bytes;
}

// The load in a thread of its own. On a block the thread is left behind (the process
// ends with the test run) and the result is nothing.
// The game it loads into stays with a thread left behind.
std::optional<ReadResult> LoadWithDeadline(const std::shared_ptr<Game>& into, const QString& path) {
    auto load = std::make_shared<std::packaged_task<ReadResult()>>(
        [into, path] { return LoadGameFromFile(*into, path); });
    std::future<ReadResult> done = load->get_future();
    std::thread([load] { (*load)(); }).detach();
    if (done.wait_for(5s) != std::future_status::ready)
        return std::nullopt;
    return done.get();
}

class FileTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        PlayGame(*played, 3, 40);
        game = Written(*played);
    }
    void TearDown() override {
        for (const int fd : fds)
            ::close(fd);
    }

    QString At(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray Encoded(const char* name) const { return QFile::encodeName(At(name)); }

    void Keep(int fd) {
        ASSERT_GE(fd, 0) << std::strerror(errno);
        fds.push_back(fd);
    }

    // Every kind of file that is not a regular one, each also behind a symlink.
    void MakeEveryKind() {
        ASSERT_EQ(mkfifo(Encoded("fifo.trv"), 0600), 0);
        // A writer that has sent a whole good game and keeps the pipe open: a reader
        // that waited for the end of the data would wait for ever.
        ASSERT_EQ(mkfifo(Encoded("fed.trv"), 0600), 0);
        Keep(::open(Encoded("fed.trv"), O_RDWR | O_NONBLOCK));
        ASSERT_EQ(::write(fds.back(), game.constData(), size_t(game.size())), ssize_t(game.size()));
        const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
        Keep(sock);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = Encoded("socket.trv");
        ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(sock, 1), 0);
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder.trv"));
        for (const char* name : {"fifo.trv", "fed.trv", "socket.trv", "folder.trv"})
            ASSERT_TRUE(QFile::link(At(name), At(name) + ".link"));
        for (const char* device : {"/dev/null", "/dev/zero"})
            ASSERT_TRUE(QFile::link(device, dir.filePath(QFileInfo(device).fileName())));
    }

    QTemporaryDir dir;
    std::shared_ptr<Game> played = std::make_shared<Game>();
    QByteArray game;
    std::vector<int> fds;
};

TEST_F(FileTypeTest, OnlyRegularFilesAreRead) {
    MakeEveryKind();
    const QString refused[] = {
        At("fifo.trv"),     At("fifo.trv.link"),   At("fed.trv"),
        At("fed.trv.link"), At("socket.trv"),      At("socket.trv.link"),
        At("folder.trv"),   At("folder.trv.link"), "/dev/null",
        At("null"),         "/dev/zero",           At("zero"),
    };
    for (const QString& path : refused) {
        const std::optional<ReadResult> r = LoadWithDeadline(played, path);
        ASSERT_TRUE(r.has_value()) << path.toStdString() << ": the reader blocked";
        EXPECT_EQ(r->refusal, Refusal::NotRegularFile) << path.toStdString() << ": " << r->reason();
        EXPECT_EQ(r->reason(), "это не файл, а папка, устройство или канал");
        EXPECT_EQ(Written(*played), game) << path.toStdString();
    }
}

TEST_F(FileTypeTest, RegularFilesAndLinksToThemAreRead) {
    QFile file(At("game.trv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(game), game.size());
    file.close();
    ASSERT_TRUE(QFile::link(At("game.trv"), At("link.trv")));
    for (const char* name : {"game.trv", "link.trv"}) {
        *played = Game{};
        const std::optional<ReadResult> r = LoadWithDeadline(played, At(name));
        ASSERT_TRUE(r.has_value()) << name;
        EXPECT_TRUE(r->accepted()) << name << ": " << r->reason();
        EXPECT_EQ(Written(*played), game) << name;
    }
    // A file that is not there, or a link to nothing, or behind a file taken for a
    // folder, is missing.
    ASSERT_TRUE(QFile::link(At("gone.trv"), At("dangling.trv")));
    for (const char* name : {"gone.trv", "dangling.trv", "game.trv/inside.trv"}) {
        const std::optional<ReadResult> r = LoadWithDeadline(played, At(name));
        ASSERT_TRUE(r.has_value()) << name;
        EXPECT_EQ(r->refusal, Refusal::Missing) << name << ": " << r->reason();
        EXPECT_EQ(r->reason(), "такого файла нет");
    }
}

// A file the player may not read says so; root reads every file, so the test needs a
// user account.
TEST_F(FileTypeTest, AFileWithoutReadAccessSaysSo) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may read any file";
    QFile file(At("locked.trv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(game), game.size());
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::WriteOwner));
    const std::optional<ReadResult> r = LoadWithDeadline(played, At("locked.trv"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->refusal, Refusal::NoAccess) << r->reason();
    EXPECT_EQ(r->reason(), "нет прав на чтение этого файла");
    EXPECT_EQ(Written(*played), game);
}

} // namespace
} // namespace trivens::testing
