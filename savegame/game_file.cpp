// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/game_file.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>

#include "rules/animation.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "savegame/game_checks.h"

namespace trivens {

namespace {

// Converts a game to the bytes of a saved file and back. Saving goes from CaptureGame through
// EncodeGame, where Writer appends the numbers and names; loading goes through ParseGame, which
// checks the layout, reads with Reader, and ends in CheckGame. VisitRecord drives both
// RecordWriter and RecordReader, so one field order serves both directions. Reader does no bounds
// checks of its own, so CheckLayout has to accept the bytes first. Loading fills a separate
// SavedGame, and ApplyGame touches the live game only after acceptance.
constexpr const char* NAME_CODEC = "windows-1251";

std::optional<QByteArray> EncodeName(const std::string& utf8) {
    // ReadName ends a name at its first zero byte, so "a\0b" would come back as "a".
    if (utf8.find('\0') != std::string::npos)
        return std::nullopt;
    QStringEncoder encoder(NAME_CODEC);
    // Bytes that are not UTF-8 become U+FFFD, which Windows-1251 cannot hold.
    QByteArray bytes = encoder.encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    // One byte of MAX_STORED_NAME is kept for the closing zero, which leaves 255 for text.
    if (encoder.hasError() || bytes.size() > MAX_STORED_NAME - 1)
        return std::nullopt;
    return bytes;
}

class Writer {
public:
    void Number(std::int32_t v) {
        char le[4];
        qToLittleEndian(v, le);
        out.append(le, 4);
    }
    // Any nonzero flag is stored as 1, the one value that Reader::Flag takes as set.
    void Flag(std::uint8_t f) { Number(f ? 1 : 0); }
    void Name(const QByteArray& text) {
        // The stored length counts the closing zero: "abc" is written as 4, then four bytes.
        Number(std::int32_t(text.size() + 1));
        out.append(text);
        out.append('\0');
    }
    QByteArray out;
};

// Reads forward through bytes whose layout has been checked to be long enough.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : data(bytes) {}
    std::int32_t Number() {
        const std::int32_t v = qFromLittleEndian<std::int32_t>(data.data() + pos);
        pos += 4;
        return v;
    }
    std::uint8_t Flag() { return Number() == 1 ? 1 : 0; }
    // The result is a view into the data being read, not a copy, so it must not outlive those
    // bytes.
    QByteArrayView Bytes(qsizetype n) {
        const QByteArrayView v = data.sliced(pos, n);
        pos += n;
        return v;
    }

private:
    QByteArrayView data;
    qsizetype pos = 0;
};

// Writes a record's fields as VisitRecord hands them over; the name comes encoded.
struct RecordWriter {
    Writer& out;
    const QByteArray& name;
    void Flag(const char*, std::uint8_t f) { out.Flag(f); }
    // Ignores the record's own UTF-8 name in favour of the encoded one, which must outlive this
    // visitor because it is held by reference.
    void Name(const char*, const std::string&) { out.Name(name); }
    void Number(const char*, std::int32_t v) { out.Number(v); }
    void Tentacles(const char*, const Tentacle (&tentacles)[TENTACLE_SLOTS]) {
        // VisitTentacle calls back into Flag and Number of this same visitor, so a slot takes
        // eight bytes, active first.
        for (const Tentacle& slot : tentacles)
            VisitTentacle(slot, *this);
    }
};

std::int32_t NumberAt(QByteArrayView bytes, qsizetype pos) {
    return qFromLittleEndian<std::int32_t>(bytes.data() + pos);
}

// A saved game opens with the owners of the cells, each free or one of the organisms:
// a file whose first numbers are not is some other file, not a damaged game.
bool BeginsAsSavedGame(QByteArrayView bytes) {
    // A short file is judged by the whole numbers it has. With fewer than four bytes there are
    // none, and it does not count as a saved game.
    const qsizetype owners = std::min<qsizetype>(bytes.size(), OWNERS_BYTES) / NUMBER_BYTES;
    for (qsizetype i = 0; i < owners; ++i)
        if (const std::int32_t o = NumberAt(bytes, NUMBER_BYTES * i);
            o != FREE && (o < 0 || o >= ORGANISM_COUNT))
            return false;
    return owners > 0;
}

ReadResult CheckLengths(QByteArrayView bytes) {
    qsizetype pos = OWNERS_BYTES;
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        // A record opens with the alive flag and the name length, four bytes each; both must be
        // there before the length is read at pos + 4.
        if (bytes.size() < pos + 8)
            return {Refusal::WrongLength,
                    QT_TRANSLATE_NOOP("trivens", "игра повреждена: файл обрывается на записи "
                                                 "организма %1"),
                    {std::to_string(k)}};
        const std::int32_t length = NumberAt(bytes, pos + 4);
        if (length < 1 || length > MAX_STORED_NAME)
            return {Refusal::NameLength,
                    QT_TRANSLATE_NOOP("trivens", "игра повреждена: длина имени организма %1 "
                                                 "равна %2, а бывает от 1 до 256"),
                    {std::to_string(k), std::to_string(length)}};
        // The fixed size already includes those eight bytes: a stored length of 6 moves on by 260
        // + 6 = 266. The limit on the length above also keeps a damaged number from throwing `pos`
        // far off.
        pos += RECORD_FIXED_BYTES + length;
    }
    // The last four bytes are the turn. With five empty names, each stored as length 1, the file
    // must have 6488 + 5 = 6493 bytes; a record cut short after its first eight bytes is caught
    // here at the latest.
    const qsizetype expected = pos + 4;
    if (bytes.size() != expected)
        return {Refusal::WrongLength,
                QT_TRANSLATE_NOOP("trivens", "игра повреждена: длина файла %1, а по длинам "
                                             "имён в нём должна быть %2"),
                {std::to_string(bytes.size()), std::to_string(expected)}};
    return {};
}

// The name lengths decide where everything after them lies, so they are checked first.
ReadResult CheckLayout(QByteArrayView bytes) {
    ReadResult result = CheckLengths(bytes);
    // The owners are looked at only to choose the message once the lengths have failed. A file
    // with fitting lengths passes here whatever its owners are, and CheckGame judges them.
    if (!result.accepted() && !BeginsAsSavedGame(bytes))
        return {Refusal::NotSavedGame,
                QT_TRANSLATE_NOOP("trivens", "это не сохранённая игра Тривенов")};
    return result;
}

ReadResult ReadName(Reader& in, int k, std::string& name) {
    // Takes the whole stored length even if the text ends sooner, so that the next field is read
    // from its right place; bytes after the first zero are ignored.
    const QByteArrayView stored = in.Bytes(in.Number());
    const qsizetype end = stored.indexOf('\0');
    if (end < 0)
        return {
            Refusal::NameUnterminated,
            QT_TRANSLATE_NOOP("trivens", "игра повреждена: имя организма %1 без завершающего нуля"),
            {std::to_string(k)}};
    QStringDecoder decoder(NAME_CODEC);
    const QString text = decoder.decode(stored.first(end));
    if (decoder.hasError())
        return {Refusal::NameNotText,
                QT_TRANSLATE_NOOP("trivens", "игра повреждена: имя организма %1 — не текст в "
                                             "кодировке Windows-1251"),
                {std::to_string(k)}};
    name = text.toStdString();
    return {};
}

// Reads a record's fields as VisitRecord asks for them; the name may refuse the file.
struct RecordReader {
    Reader& in;
    int k;
    // Starts out accepted, and only Name can change it. After a refused name the visit still runs
    // through the rest of the record, so the caller must look here afterwards.
    ReadResult result;
    void Flag(const char*, std::uint8_t& f) { f = in.Flag(); }
    void Name(const char*, std::string& name) { result = ReadName(in, k, name); }
    void Number(const char*, std::int32_t& v) { v = in.Number(); }
    void Tentacles(const char*, Tentacle (&tentacles)[TENTACLE_SLOTS]) {
        for (Tentacle& slot : tentacles)
            VisitTentacle(slot, *this);
    }
};

} // namespace

SavedGame CaptureGame(const Game& game) {
    SavedGame saved;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            saved.owner[x][y] = game.board[x][y].owner;
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        saved.org[k] = game.organisms[k];
    saved.turn = game.turn;
    return saved;
}

// The reset comes first, since the loop sets sprites only for owned cells and leaves free ones as
// ResetBoard made them. The history comes last because it starts from the turn and records just
// copied in.
void ApplyGame(Game& game, const SavedGame& saved) {
    ResetBoard(game);
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const std::int32_t owner = saved.owner[x][y];
            game.board[x][y].owner = owner;
            if (owner != FREE)
                SetCellSprites(game, game.board[x][y], owner);
        }
    }
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        game.organisms[k] = saved.org[k];
    game.turn = saved.turn;
    game.history.Start(game.turn, game.organisms);
}

bool NameFitsFile(const std::string& utf8) {
    return EncodeName(utf8).has_value();
}

std::optional<QByteArray> EncodeGame(const SavedGame& game) {
    QByteArray names[ORGANISM_COUNT];
    // All names are encoded before any output, so one that does not fit ends the call without a
    // partial file.
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        std::optional<QByteArray> name = EncodeName(game.org[k].name);
        if (!name)
            return std::nullopt;
        names[k] = *name;
    }
    Writer w;
    w.out.reserve(MAX_FILE_BYTES);
    // Cells go out with x as the outer index and y as the inner; ParseGame fills them in the same
    // order, and changing one side alone would transpose the board.
    for (const auto& column : game.owner)
        for (const std::int32_t owner : column)
            w.Number(owner);
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        RecordWriter record{w, names[k]};
        VisitRecord(game.org[k], record);
    }
    w.Number(game.turn);
    return w.out;
}

ReadResult ParseGame(QByteArrayView bytes, SavedGame& game) {
    if (ReadResult r = CheckLayout(bytes); !r.accepted())
        return r;
    Reader in(bytes);
    for (auto& column : game.owner)
        for (std::int32_t& owner : column)
            owner = in.Number();
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        RecordReader record{in, k, {}};
        VisitRecord(game.org[k], record);
        if (!record.result.accepted())
            return record.result;
    }
    game.turn = in.Number();
    return CheckGame(game);
}

bool WriteGameFile(const Game& game, QIODevice& device) {
    const std::optional<QByteArray> bytes = EncodeGame(CaptureGame(game));
    // A write that takes fewer bytes than given counts as a failure too.
    return bytes && device.write(*bytes) == bytes->size();
}

ReadResult ParseDevice(QIODevice& device, SavedGame& game) {
    // One byte more than the longest file is enough to tell that a file is too long.
    QByteArray bytes(MAX_FILE_BYTES + 1, Qt::Uninitialized);
    qsizetype got = 0;
    // A device may hand over less than was asked, so reading goes on until the buffer is full or a
    // read gives nothing. The buffer has 6488 + 5 * 256 + 1 = 7769 bytes, a length that
    // CheckLengths cannot accept.
    while (got < bytes.size()) {
        const qint64 n = device.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return {Refusal::Unreadable, QT_TRANSLATE_NOOP("trivens", "файл не удается прочитать")};
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    // Cuts off the uninitialized tail, which would otherwise be parsed as part of the file.
    bytes.truncate(got);
    return ParseGame(bytes, game);
}

ReadResult ApplyWhenAccepted(Game& game, ReadResult result, const SavedGame& saved) {
    if (result.accepted())
        ApplyGame(game, saved);
    return result;
}

ReadResult ReadGameFile(Game& game, QIODevice& device) {
    // A refused parse may leave this partly filled, which is why it is not read straight into the
    // game.
    SavedGame saved;
    // The parse fills `saved` before the call looks at it.
    return ApplyWhenAccepted(game, ParseDevice(device, saved), saved);
}

} // namespace trivens
