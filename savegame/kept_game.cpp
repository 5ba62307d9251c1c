// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/kept_game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include "rules/game.h"
#include "savegame/file_lock.h"
#include "savegame/game_file.h"
#include "savegame/history_file.h"
#include "savegame/journal.h"
#include "savegame/safe_write.h"

namespace trivens {

namespace {

// "Игра 2026-12-25 03-10 - Валеонис (2).trv": the word in any of the game's languages, the
// minute the game began, the organism and a number for a second game of that minute.
// Games kept before the organism was named have none, and the one kept file of earlier
// versions of the game counts as a kept game too.
const QRegularExpression& KeptGamePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\p{L}+ \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d( - .+?)?( \\(\\d+\\))?|"
                       "Последняя игра)\\.trv$"));
    return pattern;
}

// The organism's name as a part of a file name: no folder separators or control
// characters, no leading dot that would hide the file, and short enough for any system.
QString NamePart(const QString& organism) {
    constexpr int LONGEST = 40;
    QString part;
    for (const QChar c : organism)
        part += c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c) ? c : QChar(u'_');
    part = part.simplified().left(LONGEST).trimmed();
    while (part.startsWith(QLatin1Char('.')))
        part.remove(0, 1);
    return part;
}

QString Tr(const char* text) {
    return QCoreApplication::translate("trivens", text);
}

bool GameOver(const Game& game) {
    return !game.organisms[PLAYER].alive || !AnyOpponentAlive(game);
}

QString LockPath(const QString& kept) {
    return kept + QStringLiteral(".lock");
}

// A lock that a dead process left, or that holds nothing a lock would, is taken over at
// once; a live one never goes stale. A lock file that is not a regular file is refused,
// never waited on.
std::shared_ptr<FileLock> TryLock(const QString& kept, FileLock::Outcome* outcome = nullptr,
                                  OpenedFile* refusal = nullptr) {
    auto lock = std::make_shared<FileLock>(LockPath(kept));
    const FileLock::Outcome got = lock->tryLock();
    if (outcome)
        *outcome = got;
    if (got == FileLock::Outcome::Locked)
        return lock;
    if (refusal)
        *refusal = {FileHandle(), lock->refusal().failure, lock->refusal().error};
    return nullptr;
}

// The game and everything named after it; its lock is the caller's and goes last.
void RemoveWithCompanions(const QString& kept) {
    const QFileInfo info(kept);
    const QString prefix = info.fileName() + QLatin1Char('.');
    QDir folder = info.dir();
    for (const QString& name :
         folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        if (name != LockPath(info.fileName()))
            folder.remove(name);
    QFile::remove(kept);
}

// The ten most recent stay, `room` of them for games still to be made; a game that
// another window plays stays whatever its age.
void RemoveOldestKeptGames(int room, const QString& current) {
    const QStringList files = KeptGameFiles();
    for (qsizetype i = files.size() - 1; i >= KEPT_GAMES_KEPT - room; --i) {
        if (files[i] == current)
            continue;
        if (const std::shared_ptr<FileLock> lock = TryLock(files[i]))
            RemoveWithCompanions(files[i]);
    }
}

// Why a folder could not be made: the deepest part of it that exists is a file, or
// cannot be written.
QString FolderFailure(const QString& folder) {
    QFileInfo part(folder);
    while (!part.exists() && !part.isRoot() && part.absoluteFilePath() != part.absolutePath())
        part = QFileInfo(part.absolutePath());
    const int error = part.exists() && !part.isDir() ? ENOTDIR : EACCES;
    return DescribeWriteError(error, QDir::toNativeSeparators(part.absoluteFilePath()));
}

QString FailureText(const QString& where, const QString& failure) {
    return Tr(QT_TRANSLATE_NOOP("trivens", "Игру не удаётся сохранить в %1: %2."))
        .arg(QDir::toNativeSeparators(where), failure);
}

} // namespace

QString KeptGameFolder() {
    // Without a home Qt falls back on the root folder, which is nobody's to write into.
    const QDir home = QDir::home();
    if (home.isRoot() || !home.exists())
        return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A folder relative to wherever the program was started would scatter the games.
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

QStringList KeptGameFiles() {
    const QString folder = KeptGameFolder();
    if (folder.isEmpty())
        return {};
    QFileInfoList found;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files))
        if (KeptGamePattern().match(info.fileName()).hasMatch())
            found << info;
    std::stable_sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified() ||
               (a.lastModified() == b.lastModified() && a.fileName() > b.fileName());
    });
    QStringList files;
    for (const QFileInfo& info : found)
        files << info.absoluteFilePath();
    return files;
}

QString MostRecentKeptGame(const QString& except) {
    for (const QString& file : KeptGameFiles())
        if (except.isEmpty() || QFileInfo(file) != QFileInfo(except))
            return file;
    return {};
}

bool IsKeptGame(const QString& path) {
    const QString folder = KeptGameFolder();
    const QFileInfo info(path);
    return !folder.isEmpty() && KeptGamePattern().match(info.fileName()).hasMatch() &&
           QFileInfo(info.absolutePath()).canonicalFilePath() ==
               QFileInfo(folder).canonicalFilePath();
}

QString KeptGameName(const QDateTime& begun, const QString& organism, int n) {
    QString name = Tr(QT_TRANSLATE_NOOP("trivens", "Игра %1"))
                       .arg(begun.toString(QStringLiteral("yyyy-MM-dd HH-mm")));
    if (const QString part = NamePart(organism); !part.isEmpty())
        name += QStringLiteral(" - ") + part;
    if (n > 1)
        name += QStringLiteral(" (%1)").arg(n);
    return name + QStringLiteral(".trv");
}

void RemoveStrayTemporaries() {
    const QString folder = KeptGameFolder();
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // Earlier versions of the game wrote their one kept file through "<file>.XXXXXX".
        static const QRegularExpression earlier(
            QStringLiteral("^Последняя игра\\.trv\\.[A-Za-z0-9]{6}$"));
        const bool ours = IsTemporaryName(name);
        if (!ours && !earlier.match(name).hasMatch())
            continue;
        const QString kept = dir.filePath(name.left(name.lastIndexOf(QLatin1Char('.'))));
        // A window that plays the game may be writing it right now.
        if (const std::shared_ptr<FileLock> lock = TryLock(kept))
            dir.remove(name);
    }
}

KeptGame::KeptGame(QObject* parent) : QObject(parent), begun(QDateTime::currentDateTime()) {}

KeptGame::~KeptGame() {
    release();
}

void KeptGame::beginGame() {
    release();
    begun = QDateTime::currentDateTime();
    ++game;
    failedInGame = false;
    failing = false;
    companionsRestarted = true;
}

void KeptGame::followJournal(const Journal& followed) {
    journal = &followed;
    journalRestarted = true;
    connect(journal, &Journal::wasReset, this, [this] { journalRestarted = true; });
}

void KeptGame::beginNewGame() {
    beginGame();
}

bool KeptGame::beginLoadedGame(const QString& path) {
    // The game of this window loaded again goes on where it is.
    if (!current.isEmpty() && QFileInfo(path) == QFileInfo(current)) {
        const QString same = current;
        const std::shared_ptr<FileLock> held = lock;
        lock.reset(); // kept from the release
        beginGame();
        current = same;
        lock = held;
        return true;
    }
    beginGame();
    if (!IsKeptGame(path))
        return true;
    lock = TryLock(path);
    if (!lock)
        return false;
    current = QFileInfo(path).absoluteFilePath();
    return true;
}

void KeptGame::release() {
    current.clear();
    // The lock goes only after the writes handed in before: until then this window
    // still writes the file.
    if (lock)
        writer.post([lock = std::move(lock)] { lock->unlock(); });
    lock.reset();
}

bool KeptGame::chooseFile(const QString& organism, QString& failure) {
    const QString folder = KeptGameFolder();
    if (folder.isEmpty()) {
        failure = FailureText(Tr(QT_TRANSLATE_NOOP("trivens", "папке игры")),
                              Tr(QT_TRANSLATE_NOOP("trivens", "нет домашней папки")));
        return false;
    }
    if (!QDir().mkpath(folder)) {
        failure = FailureText(folder, FolderFailure(folder));
        return false;
    }
    RemoveOldestKeptGames(1, current);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = QDir(folder).filePath(KeptGameName(begun, organism, n));
        if (QFileInfo::exists(candidate))
            continue;
        FileLock::Outcome outcome = FileLock::Outcome::Locked;
        OpenedFile refusal;
        std::shared_ptr<FileLock> claimed = TryLock(candidate, &outcome, &refusal);
        if (!claimed) {
            // Another window's new game, or a lock file that is none of ours.
            if (outcome == FileLock::Outcome::HeldElsewhere ||
                refusal.failure == OpenFailure::NotRegularFile)
                continue;
            failure = FailureText(folder, DescribeOpenFailure(refusal, folder));
            return false;
        }
        if (QFileInfo::exists(candidate))
            continue;
        current = candidate;
        lock = std::move(claimed);
        return true;
    }
    failure = FailureText(folder, Tr(QT_TRANSLATE_NOOP("trivens", "нет свободного имени файла")));
    return false;
}

void KeptGame::keep(const Game& played) {
    if (GameOver(played)) {
        if (!current.isEmpty())
            writer.post([this, path = current] {
                QFile::remove(path);
                RemoveHistoryBeside(path);
                QFile::remove(JournalPathFor(path));
                companions.forget();
            });
        release();
        return;
    }
    if (played.turn == 0)
        return;
    const std::optional<QByteArray> bytes = EncodeGame(CaptureGame(played));
    QString failure;
    if (!bytes)
        failure = FailureText(KeptGameFolder(),
                              Tr(QT_TRANSLATE_NOOP("trivens", "имя не записывается в файл")));
    else if (current.isEmpty())
        chooseFile(QString::fromStdString(played.organisms[PLAYER].name), failure);
    if (!failure.isEmpty()) {
        // Told from the event loop, as a failed write is, never from inside the caller.
        QMetaObject::invokeMethod(
            this, [this, g = game, failure] { report(g, {}, failure); }, Qt::QueuedConnection);
        return;
    }
    // The history and the journal go beside the game, their news named after exactly these
    // bytes; written before the game, they are never behind it. The digest and the pieces
    // are made by the writer: the window only copies what is new.
    writer.post([this, g = game, path = current, bytes = *bytes,
                 news = takeNews(played.history)]() mutable {
        const QByteArray digest = DigestOf(bytes);
        companions.write(path, std::move(news), digest);
        const WriteFailure failed = WriteFileSafely(path, bytes);
        if (failed.isEmpty())
            companions.gameWritten(digest);
        QMetaObject::invokeMethod(
            this, [this, g, path, failed] { report(g, path, failed); }, Qt::QueuedConnection);
    });
}

CompanionNews KeptGame::takeNews(const GameHistory& history) {
    const auto& turns = history.Turns();
    const auto& events = history.Events();
    CompanionNews news;
    news.historyRestarted = companionsRestarted || history.FirstTurn() != historyFirstPosted ||
                            turns.size() < turnsPosted || events.size() < eventsPosted;
    if (news.historyRestarted)
        turnsPosted = eventsPosted = 0;
    news.firstTurn = history.FirstTurn();
    news.turns.assign(turns.begin() + std::ptrdiff_t(turnsPosted), turns.end());
    news.events.assign(events.begin() + std::ptrdiff_t(eventsPosted), events.end());
    historyFirstPosted = history.FirstTurn();
    turnsPosted = turns.size();
    eventsPosted = events.size();
    if (journal) {
        const QList<JournalEntry>& entries = journal->entries();
        news.withJournal = true;
        news.journalRestarted = companionsRestarted || journalRestarted;
        const qint64 fresh =
            news.journalRestarted
                ? entries.size()
                : std::min<qint64>(journal->addedSinceReset() - journalPosted, entries.size());
        news.journal = entries.sliced(entries.size() - qsizetype(fresh));
        if (news.journalRestarted)
            news.journalCarried =
                entries.size() - std::min<qint64>(journal->addedSinceReset(), entries.size());
        journalPosted = journal->addedSinceReset();
        journalRestarted = false;
    }
    companionsRestarted = false;
    return news;
}

void KeptGame::report(int g, const QString& where, const QString& failure) {
    if (g != game)
        return;
    if (failure.isEmpty()) {
        if (failing) {
            failing = false;
            emit keepingRecovered();
        }
        return;
    }
    failing = true;
    const bool first = !failedInGame;
    failedInGame = true;
    emit keepingFailed(where.isEmpty() ? failure : FailureText(where, failure), first);
}

void KeptGame::waitForWrites() {
    writer.wait();
}

} // namespace trivens
