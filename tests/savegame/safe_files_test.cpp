// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way to the game's files: only regular files are opened, read, appended to or
// replaced, whatever is planted in their place, and no call waits on what it refuses;
// locks that no crash can wedge. Every call that a planted pipe could block runs with a
// deadline.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "savegame/file_lock.h"
#include "savegame/safe_write.h"
#include "tests/deadline.h"
#include "tests/file_contents.h"

namespace trivens::testing {
namespace {

// Every kind of file that is not a regular one, each also behind a symbolic link, in a
// folder of the test's own. The device is made here (a null device's numbers), never a
// system one; only root may make it.
class PlantedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(mkfifo(Encoded("fifo"), 0600), 0);
        // A pipe with a writer that keeps it open: a reader waiting for its end would
        // wait for ever.
        ASSERT_EQ(mkfifo(Encoded("fed fifo"), 0600), 0);
        Keep(::open(Encoded("fed fifo"), O_RDWR | O_NONBLOCK));
        ASSERT_EQ(::write(fds.back(), "12345", 5), 5);
        Keep(socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = Encoded("socket");
        ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        ASSERT_EQ(bind(fds.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
        kinds = {"fifo", "fed fifo", "socket", "folder"};
        if (::mknod(Encoded("device"), S_IFCHR | 0600, makedev(1, 3)) == 0)
            kinds.push_back("device");
        const std::vector<std::string> plain = kinds;
        for (const std::string& kind : plain) {
            ASSERT_TRUE(QFile::link(At(kind), At(kind + " link")));
            kinds.push_back(kind + " link");
        }
    }
    void TearDown() override {
        for (const int fd : fds)
            ::close(fd);
    }

    QString At(const std::string& name) const { return dir.filePath(QString::fromStdString(name)); }
    QByteArray Encoded(const std::string& name) const { return QFile::encodeName(At(name)); }
    void Keep(int fd) {
        ASSERT_GE(fd, 0) << std::strerror(errno);
        fds.push_back(fd);
    }
    std::map<std::string, QByteArray> Nodes() const {
        std::map<std::string, QByteArray> nodes;
        for (const QString& name :
             QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            nodes[name.toStdString()] = Node(dir.filePath(name));
        return nodes;
    }

    QTemporaryDir dir;
    std::vector<std::string> kinds;
    std::vector<int> fds;
};

// Read, opened for appending (made when missing) or replaced: each refused at once, and
// what was planted stays exactly as it was.
TEST_F(PlantedFiles, NothingButARegularFileIsOpenedOrReplaced) {
    const std::map<std::string, QByteArray> before = Nodes();
    for (const std::string& kind : kinds) {
        const QString path = At(kind);
        const auto read = WithDeadline([path] { return ReadFileSafely(path, 1000); });
        ASSERT_TRUE(read.has_value()) << kind << ": the read blocked";
        EXPECT_EQ(read->failure, OpenFailure::NotRegularFile) << kind;
        EXPECT_TRUE(read->bytes.isEmpty()) << kind;
        const auto append = WithDeadline(
            [path] { return OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT).failure; });
        ASSERT_TRUE(append.has_value()) << kind << ": the open for appending blocked";
        EXPECT_EQ(*append, OpenFailure::NotRegularFile) << kind;
        const auto written = WithDeadline([path] { return WriteFileSafely(path, "new"); });
        ASSERT_TRUE(written.has_value()) << kind << ": the write blocked";
        EXPECT_EQ(*written, kind == "folder" ? QStringLiteral("на месте файла папка")
                                             : QStringLiteral("на месте файла не обычный файл"))
            << kind;
    }
    EXPECT_EQ(Nodes(), before);
}

TEST_F(PlantedFiles, ALinkIsFollowedToARegularFileOnly) {
    ASSERT_TRUE(Put(At("regular"), "old"));
    ASSERT_TRUE(QFile::link(At("regular"), At("regular link")));
    ASSERT_TRUE(QFile::link(At("gone"), At("dangling link")));
    EXPECT_EQ(ReadFileSafely(At("regular link"), 100).bytes, "old");
    {
        OpenedFile appended = OpenRegularFile(At("regular link"), O_WRONLY | O_APPEND | O_CREAT);
        ASSERT_TRUE(appended.file.isOpen());
        ASSERT_EQ(::write(appended.file.fd(), "+", 1), 1);
    }
    EXPECT_EQ(Contents(At("regular")), "old+");
    // A link that leads nowhere is missing for a reader, and nothing is made where it
    // points.
    EXPECT_EQ(ReadFileSafely(At("dangling link"), 100).failure, OpenFailure::Missing);
    EXPECT_EQ(OpenRegularFile(At("dangling link"), O_WRONLY | O_CREAT).failure,
              OpenFailure::NotRegularFile);
    EXPECT_FALSE(QFile::exists(At("gone")));
    // A missing file is made with the access asked for, as the umask leaves it.
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(OpenRegularFile(At("new"), O_WRONLY | O_CREAT, 0640).file.isOpen());
    ::umask(mask);
    EXPECT_EQ(QFile::permissions(At("new")) & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ReadUser | QFile::WriteUser |
                                                          QFile::ReadGroup);
    EXPECT_EQ(ReadFileSafely(At("missing"), 100).failure, OpenFailure::Missing);
    EXPECT_EQ(ReadFileSafely(At("regular/inside"), 100).failure, OpenFailure::Missing);
}

TEST_F(PlantedFiles, AReadStopsAtItsLimit) {
    ASSERT_TRUE(Put(At("ten"), "0123456789"));
    EXPECT_EQ(ReadFileSafely(At("ten"), 10).bytes, "0123456789");
    const FileContents over = ReadFileSafely(At("ten"), 9);
    EXPECT_EQ(over.failure, OpenFailure::TooLarge);
    EXPECT_TRUE(over.bytes.isEmpty());
    ASSERT_TRUE(Put(At("empty"), ""));
    const FileContents empty = ReadFileSafely(At("empty"), 0);
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.bytes.isEmpty());
}

// Whatever a crash or a power cut left in a lock file, no process holds it: it is taken.
TEST_F(PlantedFiles, ALockNoProcessHoldsIsTakenWhateverItHolds) {
    const std::pair<const char*, QByteArray> left[] = {
        {"no lock file", {}},
        {"an empty lock file", ""},
        {"garbage", QByteArray("\x01\xff garbage\n\n", 13)},
        {"a process that is not running", "40000\ntrivens\nhost\n"},
        {"this very process, from a lock file copied over",
         QByteArray::number(getpid()) + "\ntrivens\nhost\n"},
    };
    for (const auto& [what, contents] : left) {
        const QString path = At("game.trv.lock");
        QFile::remove(path);
        if (!contents.isNull()) {
            ASSERT_TRUE(Put(path, contents));
        }
        FileLock lock(path);
        EXPECT_EQ(lock.tryLock(), FileLock::Outcome::Locked) << what;
        EXPECT_TRUE(Contents(path).startsWith(QByteArray::number(getpid()) + '\n')) << what;
        FileLock other(path);
        EXPECT_EQ(other.tryLock(), FileLock::Outcome::HeldElsewhere) << what;
        lock.unlock();
        EXPECT_FALSE(QFile::exists(path)) << what;
        EXPECT_EQ(other.tryLock(), FileLock::Outcome::Locked) << what;
    }
}

// A holder that runs keeps the lock, whatever program it is (Qt's own lock files, of
// earlier versions of the game, included); once it is killed the lock is free.
TEST_F(PlantedFiles, ALockHeldByARunningProcessIsNotTakenUntilItDies) {
    const QString path = At("game.trv.lock");
    {
        QLockFile earlier(path);
        ASSERT_TRUE(earlier.tryLock(0));
        FileLock lock(path);
        EXPECT_EQ(lock.tryLock(), FileLock::Outcome::HeldElsewhere);
    }
    ASSERT_TRUE(Put(path, "1\n"));
    QProcess holder;
    holder.start("flock",
                 {"--exclusive", "--no-fork", path, "sh", "-c", "echo held; exec sleep 60"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    FileLock lock(path);
    const auto held = WithDeadline([&lock] { return lock.lock(std::chrono::milliseconds(300)); });
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(*held, FileLock::Outcome::HeldElsewhere);
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    EXPECT_EQ(lock.tryLock(), FileLock::Outcome::Locked);
}

// A lock file that is a pipe, a device, a socket or a folder cannot be a lock: refused
// at once, even by a lock that would wait for a holder, and left where it is.
TEST_F(PlantedFiles, ALockThatIsNoRegularFileIsRefusedAtOnce) {
    const std::map<std::string, QByteArray> before = Nodes();
    for (const std::string& kind : kinds) {
        const QString path = At(kind);
        const auto outcome = WithDeadline([path] {
            FileLock lock(path);
            return std::pair(lock.lock(std::chrono::seconds(60)), lock.refusal().failure);
        });
        ASSERT_TRUE(outcome.has_value()) << kind << ": the lock waited";
        EXPECT_EQ(outcome->first, FileLock::Outcome::Refused) << kind;
        EXPECT_EQ(outcome->second, OpenFailure::NotRegularFile) << kind;
    }
    EXPECT_EQ(Nodes(), before);
}

TEST_F(PlantedFiles, AReadOnlyFolderIsSaidToBeOne) {
    const QString folder = At("folder");
    EXPECT_EQ(DescribeWriteError(EACCES, folder), "нет доступа к папке " + folder);
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(DescribeWriteError(EACCES, folder), "папка " + folder + " только для чтения");
    EXPECT_EQ(DescribeWriteError(EROFS, folder), "папка " + folder + " только для чтения");
    ASSERT_TRUE(
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace
} // namespace trivens::testing
