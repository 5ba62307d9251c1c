// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a game is made of: the cells of the board, the records of the five organisms,
// the animation state of what moves, and the numbers that bound them.
#pragma once

#include <cstdint>
#include <string>

namespace trivens {

constexpr int BOARD_SIZE = 36;
constexpr int CELL_PX = 12;
constexpr int BOARD_PX = BOARD_SIZE * CELL_PX;
constexpr int ORGANISM_COUNT = 5;
constexpr int OPPONENT_COUNT = 4;
constexpr int PLAYER = 4;
constexpr int FREE = 5;
constexpr int TENTACLE_SLOTS = 20;
constexpr int AMINO_ACIDS_CEILING = 900000;
constexpr int AGGRESSION_CEILING = 1301;

// The four sprite sheets that the screen owns; the rules only name them.
enum class Sheet : std::uint8_t { Cells, Selection, Heart, Spark };

// One frame of a sprite: an image rectangle and its mask rectangle in one sheet.
struct SpriteFrame {
    Sheet source = Sheet::Cells;
    std::int32_t imgX = 0, imgY = 0;    // top left of the picture
    std::int32_t maskX = 0, maskY = 0;  // top left of its mask
    std::int32_t width = 0, height = 0; // of both

    bool operator==(const SpriteFrame&) const = default;
};

// Animation state of one animated thing; time runs in steps of 52 units.
struct Animation {
    std::int32_t x = 0, y = 0; // where it is drawn, in pixels
    std::int32_t frame = 0;
    std::int32_t elapsed = 0; // time on this frame so far
    std::int32_t delay = 0;   // how long each frame stays
};

// One tentacle slot of an organism.
struct Tentacle {
    std::uint8_t active = 0;   // the slot holds a tentacle
    std::int32_t progress = 0; // turns since it was launched or last restarted
};

// The record of one organism. The names are those of the status panel's value labels
// (`tentacleCountValue` shows `tentacleCount`).
struct Organism {
    std::uint8_t alive = 0;         // owns at least one cell
    std::string name;               // display name, UTF-8 in memory
    std::uint8_t mutated = 0;       // the player has bought a mutation this turn
    std::int32_t aminoAcids = 0;    // amino acids, the currency of mutations
    std::int32_t life = 0;          // life points for the next battle
    std::int32_t vitality = 0;      // vitality level: full life is vitality * 10
    std::int32_t regeneration = 0;  // regeneration: life regained after each blow survived
    std::int32_t speed = 0;         // mobility: one blow more per half-round for each level
    std::int32_t size = 0;          // number of cells owned
    std::int32_t aggression = 0;    // aggression level: how many cells it may hold
    std::uint8_t captured = 0;      // the player has captured a cell this turn
    std::int32_t sensor = 0;        // sensor level: the player's sight radius
    std::int32_t tentacleCount = 0; // number of tentacles, the active slots
    std::int32_t tentacleLevel = 0; // tentacle level: higher levels reach their target sooner
    Tentacle tentacles[TENTACLE_SLOTS] = {}; // the tentacle slots
    std::int32_t battlesWon = 0;             // battles won
    std::int32_t spike = 0;                  // spike level, the piercing attack
    std::int32_t blades = 0;                 // blades level, the cutting attack
    std::int32_t claws = 0;                  // claws level, the chopping attack
    std::int32_t tail = 0;                   // combat tail level, the strangling attack
    std::int32_t spores = 0;                 // spores level, the acid attack
    std::int32_t spikeProtection = 0;        // protection against the spike
    std::int32_t bladesProtection = 0;       // protection against the blades
    std::int32_t clawsProtection = 0;        // protection against the claws
    std::int32_t tailProtection = 0;         // protection against the tail
    std::int32_t sporesProtection = 0;       // protection against the spores
};

// The life an organism enters a battle with when unhurt. A saved game is refused with a
// vitality that would take it outside 32 bits, and no game raises vitality that far.
inline std::int32_t FullLife(const Organism& g) {
    return g.vitality * 10;
}

struct Cell {
    std::int32_t owner = 0;
    std::uint8_t visible = 0;
    Animation anim;
    SpriteFrame frames[6];
};

inline bool OnBoard(int x, int y) {
    return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
}

void InitOrganism(Organism& record);

// Adds a reward or takes a theft; the treasury saturates at the 32-bit limits, so that
// no number of rewards between two incomes can overflow it.
void AddAminoAcids(Organism& record, std::int64_t delta);

} // namespace trivens
