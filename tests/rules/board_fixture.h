// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A free, hidden board and five starting records that own nothing until a test gives
// them cells, for the tests of whole turns and of the player's actions.
#pragma once

#include "rules_fixture.h"

namespace trivens::testing {

class BoardTest : public FiveOrganismsTest {
protected:
    void SetUp() override {
        FiveOrganismsTest::SetUp();
        for (auto& column : game.board)
            for (Cell& cell : column)
                cell.owner = FREE;
        for (Organism& g : game.organisms) {
            g.size = 0;
            g.alive = 0;
        }
    }

    // Organism k takes the cell, keeping its size and alive flag true to the board.
    void Give(int k, int x, int y) {
        game.board[x][y].owner = k;
        ++game.organisms[k].size;
        game.organisms[k].alive = 1;
    }

    // One cell for every organism, far apart: opponents in the corners, the player
    // in the middle.
    void GiveEveryoneOneCell() {
        Give(0, 0, 0);
        Give(1, 35, 0);
        Give(2, 0, 35);
        Give(3, 35, 35);
        Give(PLAYER, 17, 17);
    }

    bool Logged(const std::string& entry) const {
        for (const std::string& e : screen.log)
            if (e == entry)
                return true;
        return false;
    }
};

} // namespace trivens::testing
