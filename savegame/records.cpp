// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "savegame/background_writer.h"
#include "savegame/file_lock.h"
#include "savegame/kept_game.h"
#include "savegame/safe_write.h"

namespace trivens {

namespace {

// Far beyond twenty entries; a larger file is not a table of ours.
constexpr qint64 MAX_RECORDS_BYTES = 1 << 20;

// Fewer turns win and cells only break a tie: 12 turns with 30 cells goes ahead of 12 with 25, and
// 11 turns with 1 cell goes ahead of both. Two results equal in both are neither better than the
// other, as the search in AddRecord needs.
bool Better(const GameRecord& a, const GameRecord& b) {
    if (a.turns != b.turns)
        return a.turns < b.turns;
    return a.cells > b.cells;
}

QJsonObject ToJson(const GameRecord& r) {
    return {{"name", r.name},
            {"date", r.date.toString(Qt::ISODateWithMs)},
            {"turns", r.turns},
            {"cells", r.cells},
            {"victory", r.victory}};
}

std::optional<GameRecord> FromJson(const QJsonValue& value) {
    const QJsonObject o = value.toObject();
    // A number that is missing, of another type or not whole becomes -1 here, so the check for
    // negative values below refuses it too.
    const QJsonValue turns = o.value("turns"), cells = o.value("cells");
    GameRecord r{o.value("name").toString(),
                 QDateTime::fromString(o.value("date").toString(), Qt::ISODate), turns.toInt(-1),
                 cells.toInt(-1), o.value("victory").toBool()};
    // The types are asked for explicitly because toString and toBool turn a wrong type into an
    // empty name or false, which would pass for real data.
    if (!value.isObject() || !o.value("name").isString() || !r.date.isValid() || r.turns < 0 ||
        r.cells < 0 || !o.value("victory").isBool())
        return std::nullopt;
    return r;
}

// One bad entry refuses the whole list, so a damaged table is never taken up in part. An empty
// array is a valid list.
std::optional<QList<GameRecord>> ListFromJson(const QJsonValue& value) {
    if (!value.isArray() || value.toArray().size() > RECORDS_KEPT)
        return std::nullopt;
    QList<GameRecord> list;
    for (const QJsonValue& entry : value.toArray()) {
        std::optional<GameRecord> r = FromJson(entry);
        if (!r)
            return std::nullopt;
        list.append(*r);
    }
    return list;
}

// Puts the game in, and returns where it entered the victories, -1 when it did not.
int Insert(RecordTable& table, const GameRecord& game) {
    table.recent.prepend(game);
    if (table.recent.size() > RECORDS_KEPT)
        table.recent.resize(RECORDS_KEPT);
    if (!game.victory)
        return -1;
    // An equal result set earlier keeps its place ahead of the new one.
    const auto at = std::upper_bound(table.best.begin(), table.best.end(), game, Better);
    const int place = int(at - table.best.begin());
    if (place >= RECORDS_KEPT)
        return -1;
    table.best.insert(place, game);
    if (table.best.size() > RECORDS_KEPT)
        table.best.resize(RECORDS_KEPT);
    return place;
}

// The records are written away from the window, one game after the other.
BackgroundWriter& Writer() {
    static BackgroundWriter writer;
    return writer;
}

// The writer's own: whether its last write of the records failed and was told.
FailureRun& Failures() {
    static FailureRun run;
    return run;
}

// Keeps the damaged file for whoever wants to look at it, under a name not yet taken.
void SetAside(const QString& path) {
    // The first free name is taken: ".damaged", then ".damaged-2", ".damaged-3".
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1").arg(n);
    QFile::rename(path, aside);
}

} // namespace

std::optional<RecordTable> ParseRecords(QByteArrayView bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const std::optional<QList<GameRecord>> best = ListFromJson(document.object().value("best"));
    const std::optional<QList<GameRecord>> recent = ListFromJson(document.object().value("recent"));
    if (!best || !recent ||
        std::any_of(best->begin(), best->end(), [](const GameRecord& r) { return !r.victory; }))
        return std::nullopt;
    return RecordTable{*best, *recent};
}

QByteArray WriteRecords(const RecordTable& table) {
    QJsonArray best, recent;
    for (const GameRecord& r : table.best)
        best.append(ToJson(r));
    for (const GameRecord& r : table.recent)
        recent.append(ToJson(r));
    return QJsonDocument(QJsonObject{{"best", best}, {"recent", recent}}).toJson();
}

QString RecordsPath() {
    const QString folder = KeptGameFolder();
    return folder.isEmpty() ? QString()
                            : QDir(folder).filePath(QString::fromUtf8(RECORDS_FILE_NAME));
}

RecordTable ReadRecords(const QString& path) {
    const FileContents file = ReadFileSafely(path, MAX_RECORDS_BYTES);
    if (file.ok())
        if (const std::optional<RecordTable> table = ParseRecords(file.bytes))
            return *table;
    // Only a regular file that is no table is set aside; a pipe or a device in its
    // place stays as it is, and the table starts empty.
    if (file.ok() || file.failure == OpenFailure::TooLarge)
        SetAside(path);
    return {};
}

AddedRecord AddRecord(const QString& path, const GameRecord& game) {
    AddedRecord added;
    // Without a folder to keep it in, the game is still shown among the records.
    const bool kept = !path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath());
    // Another program ending its game now waits here rather than write over this entry;
    // a lock file that is no regular file is not waited for: the table is then shown but
    // not written.
    FileLock lock(path + QStringLiteral(".lock"));
    const FileLock::Outcome locking =
        kept ? lock.lock(std::chrono::seconds(10)) : FileLock::Outcome::Refused;
    if (kept)
        added.table = ReadRecords(path);
    added.bestPlace = Insert(added.table, game);
    if (path.isEmpty())
        return added;
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (!kept)
        added.failure = DescribeWriteError(EACCES, folder);
    else if (locking == FileLock::Outcome::HeldElsewhere)
        added.failure =
            QCoreApplication::translate("trivens", "файл занят другой запущенной игрой");
    else if (locking == FileLock::Outcome::Refused)
        added.failure = DescribeOpenFailure(lock.refusal(), folder);
    else
        added.failure = WriteFileSafely(path, WriteRecords(added.table));
    added.saved = added.failure.isEmpty();
    return added;
}

AddedRecord AddRecordAway(const QString& path, const GameRecord& game,
                          std::function<void(const QString& text)> tell) {
    AddedRecord added;
    if (!path.isEmpty())
        added.table = ReadRecords(path);
    added.bestPlace = Insert(added.table, game);
    Writer().post([path, game, tell = std::move(tell)] {
        const WriteFailure failure = AddRecord(path, game).failure;
        // Without a records file no run of writes begins or ends.
        FailureRun unchanged = Failures();
        FailureRun& run = path.isEmpty() ? unchanged : Failures();
        run.note(failure, [tell, path, failure] {
            if (tell)
                tell(
                    QCoreApplication::translate("trivens", "Рекорды не удаётся сохранить в %1: %2.")
                        .arg(QDir::toNativeSeparators(path), failure));
        });
    });
    return added;
}

void WaitForRecords() {
    Writer().wait();
}

} // namespace trivens
