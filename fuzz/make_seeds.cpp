// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpus of the saved-game fuzzer: games our own writer makes, from a
// fresh start to values at the edges of the bounds, and a few that the reader refuses;
// given two more folders, the seeds of the history and the journal fuzzers too: files of
// a game played a few turns, grown keep by keep, and as earlier versions wrote them.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <memory>

#include "rules/battle.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/turn.h"
#include "savegame/companion_file.h"
#include "savegame/game_checks.h"
#include "savegame/game_file.h"
#include "savegame/history_file.h"
#include "savegame/journal.h"

using namespace trivens;

namespace {

// Grows organism k by one free cell next to its territory, as a capture does.
void Grow(Game& game, int k) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (game.board[x][y].owner == FREE && HasNeighbourOwnedBy(game, x, y, k)) {
                game.board[x][y].owner = k;
                ++game.organisms[k].size;
                return;
            }
}

SavedGame Midgame(Game& game) {
    NewGame(game, "Валеонис");
    for (int step = 0; step < 200; ++step)
        Grow(game, step % ORGANISM_COUNT);
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        for (int t = 0; t < k * 4; ++t)
            AddTentacle(game, k);
        if (game.organisms[k].tentacles[0].active)
            game.organisms[k].tentacles[0].progress = 30;
        game.organisms[k].aminoAcids = 1234 * k;
        game.organisms[k].spike = k;
        game.organisms[k].sporesProtection = 2 * k;
    }
    game.organisms[PLAYER].captured = 1;
    game.organisms[PLAYER].mutated = 1;
    game.turn = 321;
    return CaptureGame(game);
}

SavedGame AtBounds(Game& game) {
    SavedGame g = Midgame(game);
    for (Organism& r : g.org)
        for (const ValueBound& b : RECORD_BOUNDS)
            r.*b.member = b.max;
    g.turn = TURN_MAX;
    g.org[PLAYER].name = std::string(255, 'z');
    g.org[0].name = "";
    g.org[1].name = "Ёжик №1 «ЪЬЭЮЯ» ёъьэюя";
    return g;
}

bool Save(const QString& dir, const char* name, const QByteArray& bytes) {
    QFile file(dir + "/" + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A fuzzer's input: the game's digest, for the history its turn, then the file.
QByteArray HistoryInput(const QByteArray& digest, std::int32_t turn, const QByteArray& file) {
    char at[4];
    qToLittleEndian(qint32(turn), at);
    return digest + QByteArray(at, 4) + file;
}

bool SaveCompanionSeeds(const QString& historyDir, const QString& journalDir) {
    QDir().mkpath(historyDir);
    QDir().mkpath(journalDir);
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    game.random.Seed(2);
    NewGame(game, "Валеонис");
    EndTurn(game);
    EndTurn(game);
    const GameHistory& history = game.history;
    const QByteArray early = DigestOf(*EncodeGame(CaptureGame(game)));
    QByteArray grown = EncodeHistory(history, early);
    const std::size_t turnsBefore = history.Turns().size();
    const std::size_t eventsBefore = history.Events().size();
    EndTurn(game);
    const QByteArray late = DigestOf(*EncodeGame(CaptureGame(game)));
    grown += CompanionPiece(HistoryPiece(history.LastTurn(),
                                         std::span(history.Turns()).subspan(turnsBefore),
                                         std::span(history.Events()).subspan(eventsBefore)),
                            late);
    const QByteArray payload = HistoryPiece(history.FirstTurn(), history.Turns(), history.Events());
    const QByteArray earlier = QByteArray("TRVHIST1") + late +
                               QCryptographicHash::hash(payload, QCryptographicHash::Sha256) +
                               payload;
    const QList<JournalEntry> entries = {{1, QStringLiteral("Битва выиграна! :-)")},
                                         {2, QStringLiteral("Щупальце запущено")}};
    const QByteArray journal =
        EncodeJournal(entries, early) +
        CompanionPiece(JournalPiece({{3, QStringLiteral("Мутация куплена")}}), late);
    return Save(historyDir, "grown", HistoryInput(late, game.turn, grown)) &&
           Save(historyDir, "behind", HistoryInput(early, game.turn - 1, grown)) &&
           Save(historyDir, "earlier_version", HistoryInput(late, game.turn, earlier)) &&
           Save(journalDir, "grown", late + journal) &&
           Save(journalDir, "behind", early + journal) &&
           Save(journalDir, "earlier_version", late + "1\tБитва выиграна! :-)\n2\tЩупальце\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fputs("usage: savegame_seeds DIR [HISTORY_DIR JOURNAL_DIR]\n", stderr);
        return 2;
    }

    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const auto game = std::make_unique<Game>();
    NewGame(*game, "Валеонис");
    const QByteArray fresh = *EncodeGame(CaptureGame(*game));
    const QByteArray midgame = *EncodeGame(Midgame(*game));
    const QByteArray edges = *EncodeGame(AtBounds(*game));
    QByteArray badOwner = midgame;
    badOwner[4 * 37] = 6;
    QByteArray longName = fresh;
    longName[OWNERS_BYTES + 4] = char(0x01);
    longName[OWNERS_BYTES + 5] = char(0x01);
    const bool ok = Save(dir, "new_game", fresh) && Save(dir, "midgame", midgame) &&
                    Save(dir, "at_bounds", edges) && Save(dir, "truncated", midgame.first(5300)) &&
                    Save(dir, "bad_owner", badOwner) && Save(dir, "long_name_length", longName);
    if (!ok)
        return 1;
    // After the saved games, which stay what they were without these.
    return argc == 2 || SaveCompanionSeeds(QString::fromLocal8Bit(argv[2]),
                                           QString::fromLocal8Bit(argv[3]))
               ? 0
               : 1;
}
