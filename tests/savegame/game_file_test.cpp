// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include <cctype>
#include <functional>
#include <optional>

#include "played_game.h"
#include "rules/animation.h"
#include "savegame/game_checks.h"
#include "savegame/game_file.h"

namespace trivens::testing {
namespace {

// Pins the saved game format byte by byte and checks that reading takes a good file whole or
// leaves the game as it was. Tests fill the one game held here, write it to bytes in memory,
// change or cut those bytes at known offsets, and read them back into the same game. The offsets
// assume the starting name lengths, so tests which patch bytes first start or play a game with
// those names. The table of corruptions drives one parameterized test, and the later tests go
// through truncations, messages, bounds and a closed device.
class GameFileTest : public ::testing::Test {
protected:
    // A fixed seed makes the games these tests start the same on each run.
    void SetUp() override { game.random.Seed(7); }

    // A failed write is reported with EXPECT, since ASSERT can stand only in a function that
    // returns void; the caller then goes on with whatever bytes there are.
    QByteArray Written() const {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteGameFile(game, buffer));
        return bytes;
    }

    // The bytes come by value because QBuffer wants a QByteArray it may change. The result lands
    // in the fixture's own game, so a test that compares must keep its copy or its bytes before
    // calling this.
    ReadResult Read(QByteArray bytes) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return ReadGameFile(game, buffer);
    }

    // The position is in bytes and need not be a multiple of four: names of odd length shift the
    // fields after them. Four bytes must remain from it.
    static std::int32_t At(const QByteArray& bytes, qsizetype pos) {
        return qFromLittleEndian<std::int32_t>(bytes.constData() + pos);
    }
    // Overwrites four bytes in place, so the file keeps its length and the offsets behind the
    // value stay good.
    static void Put(QByteArray& bytes, qsizetype pos, std::int32_t v) {
        qToLittleEndian(v, bytes.data() + pos);
    }

    Game game;
};

// Offset of organism k's record in a file with the starting names (9, 6, 7, 6, 9).
constexpr int RECORD[ORGANISM_COUNT] = {5184, 5184 + 269, 5184 + 535, 5184 + 802, 5184 + 1068};

// Distinct values go into chosen fields so that a swapped or shifted field shows. A record takes
// 260 bytes plus its name with the closing zero, so organism 1 starts 260 + 9 = 269 bytes after
// organism 0.
TEST_F(GameFileTest, LayoutOfAKnownGame) {
    NewGame(game, "Валеонис");
    game.board[0][0].owner = 3;
    game.board[0][1].owner = 2;
    game.board[1][0].owner = 1;
    game.organisms[2].aminoAcids = 0x01020304;
    game.organisms[PLAYER].captured = 1;
    game.organisms[PLAYER].tentacles[19] = {1, -2};
    game.turn = 12;
    const QByteArray bytes = Written();

    // 36 * 36 owners of 4 bytes make 5184, five records make 5 * 260 + (9 + 6 + 7 + 6 + 9) = 1337,
    // and the turn takes 4: 6525 in all.
    ASSERT_EQ(bytes.size(), 6525);
    EXPECT_EQ(At(bytes, 0), 3);
    EXPECT_EQ(At(bytes, 4), 2);
    // Owners are stored with y running fastest: cell (x, y) is at 4 * (36 * x + y), so (1, 0) is
    // at 144 while (0, 1) is at 4.
    EXPECT_EQ(At(bytes, 144), 1);
    EXPECT_EQ(At(bytes, 5184), 1); // alive of organism 0
    EXPECT_EQ(At(bytes, 5188), 9);
    // Eight letters take one byte each in Windows-1251, and the stored length of 9 counts the
    // closing zero too.
    EXPECT_EQ(bytes.mid(5192, 9), QByteArray("\xC7\xE5\xED\xEE\xEC\xE8\xF3\xF1\0", 9));
    // The least significant byte comes first. The 7 is the length of organism 2's name, which lies
    // between the record's start and this field.
    EXPECT_EQ(bytes.mid(RECORD[2] + 7 + 12, 4), QByteArray("\x04\x03\x02\x01", 4));
    const int player = RECORD[PLAYER], L = 9;
    EXPECT_EQ(bytes.mid(player + 8, L), QByteArray("\xC2\xE0\xEB\xE5\xEE\xED\xE8\xF1\0", 9));
    EXPECT_EQ(At(bytes, player + 8 + L), 0);  // mutated
    EXPECT_EQ(At(bytes, player + 40 + L), 1); // captured
    // A slot is 8 bytes, the active flag and then the progress. Slot 19 is the last of 20, so its
    // flag is 8 * 19 = 152 bytes after slot 0's.
    EXPECT_EQ(At(bytes, player + 56 + L + 8 * 19), 1);
    EXPECT_EQ(At(bytes, player + 60 + L + 8 * 19), -2);
    // The player's record is the last one and ends where the turn begins: 6252 + 260 + 9 = 6521.
    EXPECT_EQ(RECORD[PLAYER] + 260 + L, bytes.size() - 4);
    EXPECT_EQ(At(bytes, bytes.size() - 4), 12);
}

TEST_F(GameFileTest, FileLengthIsFixedPartPlusNameLengths) {
    // The number is the stored length: characters, not UTF-8 bytes, plus the closing zero. The
    // last name has 15 characters and so takes 16.
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"Я", 2}, {"Bob", 4}, {"Ёжик-15символов", 16}};
    for (const auto& [name, L] : cases) {
        NewGame(game, name);
        const QByteArray bytes = Written();
        EXPECT_EQ(bytes.size(), FIXED_FILE_BYTES + 9 + 6 + 7 + 6 + L) << name;
        // The player's offset holds for any player name, because the names that vary here lie
        // behind it.
        EXPECT_EQ(At(bytes, RECORD[PLAYER] + 4), L) << name;
    }
}

TEST_F(GameFileTest, PlayedGamesRoundTrip) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        PlayGame(game, seed, 150 * int(seed));
        const SavedGame before = CaptureGame(game);
        const QByteArray bytes = Written();
        // The game is wiped first, so that what is compared below can have come only from the
        // bytes.
        game = Game{};
        const ReadResult r = Read(bytes);
        ASSERT_TRUE(r.accepted()) << "seed " << seed << ": " << r.reason();
        EXPECT_EQ(Written(), bytes);
        EXPECT_EQ(game.turn, before.turn);
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y) {
                // The file holds nothing of a cell but its owner. The sprite rows, the mask 12
                // rows further down and the position on screen must be rebuilt from the owner and
                // the coordinates, and visibility starts at 0.
                const Cell& cell = game.board[x][y];
                ASSERT_EQ(cell.owner, before.owner[x][y]);
                EXPECT_EQ(cell.frames[5].imgY, CellSpriteRow(cell.owner));
                EXPECT_EQ(cell.frames[5].maskY, CellSpriteRow(cell.owner) + 12);
                EXPECT_EQ(cell.anim.x, x * CELL_PX);
                EXPECT_EQ(cell.visible, 0);
            }
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            EXPECT_EQ(game.organisms[k].name, before.org[k].name);
            EXPECT_EQ(game.organisms[k].tentacleCount, before.org[k].tentacleCount);
            EXPECT_EQ(game.organisms[k].size, before.org[k].size);
        }
        EXPECT_EQ(game.organisms[PLAYER].captured, before.org[PLAYER].captured);
        EXPECT_EQ(game.organisms[PLAYER].mutated, before.org[PLAYER].mutated);
    }
}

TEST_F(GameFileTest, NamesSurviveInWindows1251) {
    // The last name is the longest that fits: 255 bytes and the zero make a length of 256.
    const std::string names[] = {"", "Ёжик №1 «ЪЬЭЮЯ»", "ёъьэюя € ‰ — “”", std::string(255, 'x')};
    for (const std::string& name : names) {
        NewGame(game, name);
        game.organisms[0].name = "Абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
        const QByteArray bytes = Written();
        // Both names are spoiled after the write, so a read that left them alone would fail the
        // comparison.
        game.organisms[PLAYER].name = game.organisms[0].name = "?";
        ASSERT_TRUE(Read(bytes).accepted());
        EXPECT_EQ(game.organisms[PLAYER].name, name);
        EXPECT_EQ(game.organisms[0].name, "Абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    }
    // Any bytes in front of the first zero are a name; the rest of the buffer is ignored.
    NewGame(game, "Валеонис");
    QByteArray bytes = Written();
    // The replacement is 9 bytes as well, so the stored length and the file length still agree. It
    // ends in a zero, as the reader requires, but the name stops at the earlier zero, after three
    // bytes. Byte 0x98 has no letter in Windows-1251 and comes back as U+0098.
    bytes.replace(RECORD[PLAYER] + 8, 9, QByteArray("\x98\x01Z\0\xFF\xFF\xFF\xFF\0", 9));
    ASSERT_TRUE(Read(bytes).accepted());
    EXPECT_EQ(game.organisms[PLAYER].name, "\u0098\u0001Z");
}

TEST_F(GameFileTest, NameThatCannotBeStoredIsNotWritten) {
    // In turn: two names with characters Windows-1251 lacks, a zero inside the name that would end
    // it early, a length of 257 with the closing zero, and bytes that are not valid UTF-8.
    const std::string names[] = {"日本", "Вал😀", std::string("a\0b", 3), std::string(256, 'x'),
                                 "\xC3\x28"};
    for (const std::string& name : names) {
        NewGame(game, name);
        EXPECT_FALSE(NameFitsFile(name));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_FALSE(WriteGameFile(game, buffer));
        // The names have to be checked before the first byte goes out, or a refused write would
        // leave the start of a file behind.
        EXPECT_TRUE(bytes.isEmpty());
    }
    EXPECT_TRUE(NameFitsFile(std::string(255, 'x')));
    EXPECT_TRUE(NameFitsFile("Валеонис"));
}

TEST_F(GameFileTest, FlagOtherThanOneReadsAsClear) {
    NewGame(game, "Валеонис");
    // Organism 1 loses its only cell to organism 0, so that its alive flag is clear.
    for (auto& column : game.board)
        for (Cell& cell : column)
            if (cell.owner == 1)
                cell.owner = 0;
    // The sizes must follow the cell that changed hands, or the read would be refused as
    // inconsistent before the flags could be looked at.
    game.organisms[0].size = 2;
    game.organisms[1].size = 0;
    game.organisms[1].alive = 0;
    game.organisms[PLAYER].captured = game.organisms[PLAYER].mutated = 1;
    QByteArray bytes = Written();
    const int player = RECORD[PLAYER], L = 9;
    Put(bytes, player + 8 + L, 2);   // mutated
    Put(bytes, player + 40 + L, -1); // captured
    Put(bytes, player + 56 + L, 2);  // an inactive slot
    // 257 has 1 as its lowest byte, so this catches a reader that looks at one byte of the flag
    // instead of four.
    Put(bytes, RECORD[1], 256 + 1);  // alive of organism 1
    const ReadResult r = Read(bytes);
    ASSERT_TRUE(r.accepted()) << r.reason();
    EXPECT_EQ(game.organisms[PLAYER].mutated, 0);
    EXPECT_EQ(game.organisms[PLAYER].captured, 0);
    EXPECT_EQ(game.organisms[PLAYER].tentacles[0].active, 0);
    EXPECT_EQ(game.organisms[1].alive, 0);
    EXPECT_EQ(game.organisms[0].alive, 1);
    EXPECT_EQ(game.organisms[PLAYER].alive, 1);
}

// A corrupted copy of a played game, and the reason it must be refused for: the rule of
// consistency it breaks, if that is the reason.
struct Corruption {
    const char* what;
    std::function<void(QByteArray&)> damage;
    Refusal expected;
    // Set just for rows refused as inconsistent; elsewhere it stays empty, and the test expects
    // the result to name no rule either.
    std::optional<Invariant> broken = {};
};

// Offsets in the file of the played game below, whose names have the starting lengths.
int Field(int k, int offset) {
    // The offset is counted as if the name took no room, and the name length is added here, so it
    // suits fields behind the name. Field(2, 48) is 5184 + 535 + 48 + 7 = 5774.
    return RECORD[k] + offset + (k == 0 || k == 4 ? 9 : k == 2 ? 7 : 6);
}

// The owner of the first cell that is not free: an organism alive in the file.
int FirstOwner(const QByteArray& b) {
    // The loop has no end of its own: the bytes must hold at least one owned cell.
    for (int cell = 0;; ++cell)
        if (const std::int32_t o = qFromLittleEndian<std::int32_t>(b.constData() + 4 * cell);
            o != FREE)
            return o;
}

// That organism loses every cell and its size, yet stays flagged alive.
void AliveWithoutCells(QByteArray& b) {
    const int k = FirstOwner(b);
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell)
        if (qFromLittleEndian<std::int32_t>(b.constData() + 4 * cell) == k)
            qToLittleEndian<std::int32_t>(FREE, b.data() + 4 * cell);
    // The size goes to 0 along with the cells, so that size and cells still agree and the alive
    // flag is the one rule broken.
    qToLittleEndian<std::int32_t>(0, b.data() + Field(k, 32));
}

// A row should break a single rule, since the test compares the exact reason. Rows that set one
// byte change the lowest byte of a little-endian number, which is enough for small values.
const Corruption CORRUPTIONS[] = {
    {"one byte too many", [](QByteArray& b) { b.append('\0'); }, Refusal::WrongLength},
    {"one byte too few", [](QByteArray& b) { b.chop(1); }, Refusal::WrongLength},
    {"longer last name length", [](QByteArray& b) { b[RECORD[4] + 4] = 10; }, Refusal::WrongLength},
    {"empty file", [](QByteArray& b) { b.clear(); }, Refusal::NotSavedGame},
    {"a picture", [](QByteArray& b) { b = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(100, 7); },
     Refusal::NotSavedGame},
    {"a text", [](QByteArray& b) { b = "Тривены: заметки к игре\n"; }, Refusal::NotSavedGame},
    {"far too long", [](QByteArray& b) { b.append(QByteArray(100000, 'x')); },
     Refusal::WrongLength},
    {"name length 0", [](QByteArray& b) { b[RECORD[0] + 4] = 0; }, Refusal::NameLength},
    {"name length 257",
     [](QByteArray& b) { qToLittleEndian<std::int32_t>(257, b.data() + RECORD[1] + 4); },
     Refusal::NameLength},
    {"negative name length",
     [](QByteArray& b) { qToLittleEndian<std::int32_t>(-9, b.data() + RECORD[4] + 4); },
     Refusal::NameLength},
    {"huge name length",
     [](QByteArray& b) { qToLittleEndian<std::int32_t>(INT32_MAX, b.data() + RECORD[2] + 4); },
     Refusal::NameLength},
    {"name without zero", [](QByteArray& b) { b[RECORD[1] + 8 + 5] = 'x'; },
     Refusal::NameUnterminated},
    {"owner -1", [](QByteArray& b) { qToLittleEndian<std::int32_t>(-1, b.data() + 8); },
     Refusal::Inconsistent, Invariant::OwnerExists},
    {"owner 6", [](QByteArray& b) { b[4 * 1295] = 6; }, Refusal::Inconsistent,
     Invariant::OwnerExists},
    {"kolschup one short", [](QByteArray& b) { b[Field(2, 48)] = b[Field(2, 48)] - 1; },
     Refusal::Inconsistent, Invariant::TentaclesAreSlots},
    {"kolschup 21",
     [](QByteArray& b) {
         // With all 20 slots active the count could rightly be 20 at most, so 21 cannot match
         // whatever the played game held.
         for (int i = 0; i < 20; ++i)
             b[Field(3, 56 + 8 * i)] = 1;
         b[Field(3, 48)] = 21;
     },
     Refusal::Inconsistent, Invariant::TentaclesAreSlots},
    {"size one more", [](QByteArray& b) { b[Field(0, 32)] = b[Field(0, 32)] + 1; },
     Refusal::Inconsistent, Invariant::SizeIsCellsOwned},
    {"alive 0 on its cells", [](QByteArray& b) { b[RECORD[FirstOwner(b)]] = 0; },
     Refusal::Inconsistent, Invariant::AliveOwnsCells},
    {"alive 2 on its cells, read as dead", [](QByteArray& b) { b[RECORD[FirstOwner(b)]] = 2; },
     Refusal::Inconsistent, Invariant::AliveOwnsCells},
    {"alive without cells", AliveWithoutCells, Refusal::Inconsistent, Invariant::AliveOwnsCells},
    {"opponent captured", [](QByteArray& b) { b[Field(2, 40)] = 1; }, Refusal::Inconsistent,
     Invariant::OpponentFlagsClear},
    {"opponent mutated", [](QByteArray& b) { b[Field(0, 8)] = 1; }, Refusal::Inconsistent,
     Invariant::OpponentFlagsClear},
    {"negative progress",
     [](QByteArray& b) { qToLittleEndian<std::int32_t>(-1, b.data() + Field(1, 60 + 8 * 7)); },
     Refusal::Value},
    {"negative Turn", [](QByteArray& b) { b[b.size() - 1] = char(0x80); }, Refusal::Value},
    {"Turn beyond its bound",
     [](QByteArray& b) { qToLittleEndian<std::int32_t>(TURN_MAX + 1, b.data() + b.size() - 4); },
     Refusal::Value},
};

class Refused : public GameFileTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(Refused, LeavesTheGameUntouched) {
    PlayGame(game, 11, 300);
    // Leaves organism 2 with exactly one tentacle, for the row that lowers its count by one. From
    // a count of 0 that row would put 0xFF in the byte and make 255 instead of one too few.
    game.organisms[2].tentacleCount = 0;
    for (Tentacle& slot : game.organisms[2].tentacles)
        slot = {};
    AddTentacle(game, 2);
    const QByteArray before = Written();
    // The animation and sprite state is not in the file, so comparing written bytes could not show
    // a change to it; this copy can.
    const Cell cell = game.board[17][17];
    QByteArray bytes = before;
    GetParam().damage(bytes);
    const ReadResult r = Read(bytes);
    EXPECT_FALSE(r.accepted()) << GetParam().what;
    EXPECT_EQ(r.refusal, GetParam().expected) << GetParam().what << ": " << r.reason();
    EXPECT_EQ(r.broken, GetParam().broken) << GetParam().what;
    EXPECT_FALSE(r.reason().empty());
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(game.board[17][17].anim.frame, cell.anim.frame);
    EXPECT_EQ(game.board[17][17].frames[0].imgY, cell.frames[0].imgY);
}

INSTANTIATE_TEST_SUITE_P(Table, Refused, ::testing::ValuesIn(CORRUPTIONS),
                         [](const ::testing::TestParamInfo<Corruption>& info) {
                             // GoogleTest takes letters, digits and underscores in these names, so
                             // "owner -1" becomes "owner__1". Two labels must not become the same
                             // name.
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(GameFileTest, TruncatedAtEveryLengthIsRefused) {
    PlayGame(game, 5, 100);
    const QByteArray bytes = Written();
    const QByteArray before = bytes;
    // Each proper prefix is tried, from no bytes to one short of the whole. The game is compared
    // once at the end, which is enough, as a change made by one refused read would still be there.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const ReadResult r = Read(bytes.first(n));
        ASSERT_FALSE(r.accepted()) << n;
        // Under four bytes not even the first owner is there to tell a saved game.
        if (n < 4)
            ASSERT_EQ(r.refusal, Refusal::NotSavedGame) << n;
        else
            ASSERT_TRUE(r.refusal == Refusal::WrongLength || r.refusal == Refusal::NameLength) << n;
    }
    EXPECT_EQ(Written(), before);
}

// What the player reads: the kind of file, or which value of the game is wrong and what
// it may be.
TEST_F(GameFileTest, RefusalsSayWhyInPlainWords) {
    PlayGame(game, 7, 40);
    const QByteArray played = Written();
    const struct {
        std::function<void(QByteArray&)> damage;
        std::string says;
    } cases[] = {
        {[](QByteArray& b) { b.clear(); }, "это не сохранённая игра Тривенов"},
        {[](QByteArray& b) { b.chop(1); },
         "игра повреждена: длина файла " + std::to_string(played.size() - 1) +
             ", а по длинам имён в нём должна быть " + std::to_string(played.size())},
        {[](QByteArray& b) { b.truncate(OWNERS_BYTES + 4); },
         "игра повреждена: файл обрывается на записи организма 0"},
        {[](QByteArray& b) { qToLittleEndian<std::int32_t>(-1, b.data() + 8); },
         "игра повреждена: владелец клетки (0, 2) равен -1, а бывает от 0 до 5"},
        {[](QByteArray& b) { qToLittleEndian<std::int32_t>(-1, b.data() + Field(2, 20)); },
         "игра повреждена: vital организма 2 равно -1, а бывает от 0 до 100000000"},
        {[](QByteArray& b) {
             // The turn is the last four bytes of the file, whatever the names, and one past the
             // bound gives the 400000001 in the message.
             qToLittleEndian<std::int32_t>(TURN_MAX + 1, b.data() + b.size() - 4);
         },
         "игра повреждена: номер хода равен 400000001, а бывает от 0 до 400000000"},
        {AliveWithoutCells, "игра повреждена: организм " + std::to_string(FirstOwner(played)) +
                                " отмечен живым, а клеток у него нет"},
    };
    for (const auto& c : cases) {
        // Damage is done to a fresh copy, so that one case's change does not carry over into the
        // next message.
        QByteArray bytes = played;
        c.damage(bytes);
        EXPECT_EQ(Read(bytes).reason(), c.says);
    }
}

// Every bound of the table is the edge between accepted and refused, for every organism.
TEST_F(GameFileTest, BoundsAreEnforcedExactly) {
    PlayGame(game, 3, 50);
    const SavedGame played = CaptureGame(game);
    for (const ValueBound& b : RECORD_BOUNDS) {
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            // The values are 64 bits wide so that one below and one above a bound cannot overflow.
            // For a range of 0 to 100000000 they are -1, 0, 100000000 and 100000001, of which the
            // middle two must be accepted.
            for (const std::int64_t v : {std::int64_t(b.min) - 1, std::int64_t(b.min),
                                         std::int64_t(b.max), std::int64_t(b.max) + 1}) {
                // Starting from the played game, one field differs at a time. This works for
                // fields no consistency rule ties to others: a size at its bound, say, would be
                // refused for not matching the cells.
                SavedGame g = played;
                g.org[k].*b.member = std::int32_t(v);
                SavedGame read;
                // Encoding must yield bytes for values out of range too, as the result is used
                // without a check; refusing them is left to the reader.
                const ReadResult r = ParseGame(*EncodeGame(g), read);
                const bool inside = v >= b.min && v <= b.max;
                EXPECT_EQ(r.accepted(), inside) << b.field << " = " << v << ": " << r.reason();
                if (!inside) {
                    EXPECT_EQ(r.refusal, Refusal::Value);
                }
            }
        }
    }
    SavedGame g = played;
    // The turn and a slot's progress are not plain members of a record, so the loop above does not
    // reach them.
    g.turn = TURN_MAX;
    g.org[1].tentacles[4].progress = TURN_MAX;
    SavedGame read;
    EXPECT_TRUE(ParseGame(*EncodeGame(g), read).accepted());
}

TEST_F(GameFileTest, FailedDeviceIsReported) {
    NewGame(game, "Валеонис");
    // Never opened, so both directions fail at the device. The name can be stored, which leaves
    // the device as the cause of the failed write, and the read must not be taken for an empty
    // file, which is refused as no saved game.
    QBuffer closed;
    EXPECT_FALSE(WriteGameFile(game, closed));
    EXPECT_EQ(ReadGameFile(game, closed).refusal, Refusal::Unreadable);
}

} // namespace
} // namespace trivens::testing
