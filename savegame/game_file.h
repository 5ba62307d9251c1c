// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game file: the owners of the cells, the five organism records and Turn, in a
// fixed little-endian layout with Windows-1251 names. Reading checks the whole file first.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "rules/game_state.h"
#include "savegame/saved_game.h"

namespace trivens {

// The numbers of a record in the order of the file, in the three runs that the flag
// `captured` and the tentacle slots split them into.
struct RecordNumber {
    const char* key;
    std::int32_t Organism::*field;
};
inline constexpr RecordNumber NUMBERS_BEFORE_CAPTURED[] = {
    {"amin", &Organism::aminoAcids},   {"live", &Organism::life},   {"vital", &Organism::vitality},
    {"reg", &Organism::regeneration},  {"speed", &Organism::speed}, {"size", &Organism::size},
    {"agsize", &Organism::aggression},
};
inline constexpr RecordNumber NUMBERS_BEFORE_TENTACLES[] = {{"sensor", &Organism::sensor},
                                                            {"kolschup", &Organism::tentacleCount},
                                                            {"urschup", &Organism::tentacleLevel}};
inline constexpr RecordNumber NUMBERS_AFTER_TENTACLES[] = {
    {"bitv", &Organism::battlesWon},
    {"schip", &Organism::spike},
    {"lezvie", &Organism::blades},
    {"kleschni", &Organism::claws},
    {"hvost", &Organism::tail},
    {"spory", &Organism::spores},
    {"Zschip", &Organism::spikeProtection},
    {"Zlezvie", &Organism::bladesProtection},
    {"Zkleschni", &Organism::clawsProtection},
    {"Zhvost", &Organism::tailProtection},
    {"Zspory", &Organism::sporesProtection},
};

// Hands the fields of a record (an Organism, const or not) to `v` in the order of the file:
// v.Flag(key, alive), v.Name(key, name), v.Flag(key, mutated), v.Number(key, field) for
// each of the first run of numbers, v.Flag(key, captured), the second run, then
// v.Tentacles(key, tentacles), which visits each slot with VisitTentacle, and the last run.
template <typename Record, typename Visitor> void VisitRecord(Record& g, Visitor& v) {
    const auto numbers = [&](std::span<const RecordNumber> run) {
        for (const RecordNumber& n : run)
            v.Number(n.key, g.*n.field);
    };
    v.Flag("alive", g.alive);
    v.Name("name", g.name);
    v.Flag("mutated", g.mutated);
    numbers(NUMBERS_BEFORE_CAPTURED);
    v.Flag("captured", g.captured);
    numbers(NUMBERS_BEFORE_TENTACLES);
    v.Tentacles("schup", g.tentacles);
    numbers(NUMBERS_AFTER_TENTACLES);
}

// The fields of one tentacle slot in the order of the file.
template <typename Slot, typename Visitor> void VisitTentacle(Slot& slot, Visitor& v) {
    v.Flag("active", slot.active);
    v.Number("progress", slot.progress);
}

// Every number and flag of the file takes four bytes.
constexpr int NUMBER_BYTES = 4;
constexpr int OWNERS_BYTES = NUMBER_BYTES * BOARD_SIZE * BOARD_SIZE;
// A record apart from its name's text: the flags alive, mutated and captured, the name's
// length, the numbers, and a flag and a number for each tentacle slot.
constexpr int RECORD_FIXED_BYTES =
    NUMBER_BYTES *
    int(4 + std::size(NUMBERS_BEFORE_CAPTURED) + std::size(NUMBERS_BEFORE_TENTACLES) +
        2 * TENTACLE_SLOTS + std::size(NUMBERS_AFTER_TENTACLES));
static_assert(RECORD_FIXED_BYTES == 260, "saved games already written rely on this size");
// Bytes of a file apart from the five names, Turn last; each name adds its stored length.
constexpr int FIXED_FILE_BYTES = OWNERS_BYTES + ORGANISM_COUNT * RECORD_FIXED_BYTES + NUMBER_BYTES;
static_assert(FIXED_FILE_BYTES == 6488, "saved games already written rely on this size");
// The name buffer holds 255 bytes of text and the zero byte.
constexpr int MAX_STORED_NAME = 256;
constexpr int MAX_FILE_BYTES = FIXED_FILE_BYTES + ORGANISM_COUNT * MAX_STORED_NAME;

struct Game;

// What a file stores of the game.
SavedGame CaptureGame(const Game& game);

// Replaces the game with the saved one: the board reset, the owners with their pictures,
// the records and the turn; the history starts again there. Visibility is left to the
// caller.
void ApplyGame(Game& game, const SavedGame& saved);

// True when the name can be stored unchanged: Windows-1251 text of at most 255 bytes
// without a zero character.
bool NameFitsFile(const std::string& utf8);

// The file's bytes, or nothing when a name cannot be stored unchanged.
std::optional<QByteArray> EncodeGame(const SavedGame& game);

// Reads and checks a whole file into `game`; `game` is meaningful only when accepted.
ReadResult ParseGame(QByteArrayView bytes, SavedGame& game);

// Reads the whole device, at most one byte more than the longest file, and parses it.
ReadResult ParseDevice(QIODevice& device, SavedGame& game);

// Writes the game. False, with nothing written, when a name cannot be stored unchanged;
// false also when the device fails.
bool WriteGameFile(const Game& game, QIODevice& device);

// Reads the whole device; applies it to the game only when the file is accepted,
// otherwise leaves the game untouched and tells why.
ReadResult ReadGameFile(Game& game, QIODevice& device);

// Applies the parsed game when the result accepts it, and hands the result on: the one
// step by which a load from a device or a path reaches the game.
ReadResult ApplyWhenAccepted(Game& game, ReadResult result, const SavedGame& saved);

} // namespace trivens
