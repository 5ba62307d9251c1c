// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/kept_companions.h"

#include <span>

#include "savegame/game_file.h"
#include "savegame/history_file.h"
#include "savegame/safe_write.h"
#include "savegame/saved_game.h"

namespace trivens {

// Keeps the history and journal files beside a game file in step with it, from in-memory copies
// that outlive a failed write. KeptGame's writer calls write() before it replaces the game file
// and gameWritten() after that succeeds. In between, the disk still holds the earlier game, so the
// standing fields remember its digest, last turn and share of the journal. A file then grows by
// one piece or is rewritten whole, split where the standing game ends.
KeptCompanions::KeptCompanions()
    : historyFile(QByteArrayView(HISTORY_MAGIC, 8), MAX_HISTORY_BYTES),
      journalFile(QByteArrayView(JOURNAL_MAGIC, 8), MAX_JOURNAL_BYTES) {}

void KeptCompanions::forget() {
    // With no path remembered, the next write() takes the path-change branch even for the same
    // file name.
    gamePath.clear();
    lastDigest.clear();
    standingDigest.clear();
    standingTurn = -1;
    historyFile.restart({});
    journalFile.restart({});
}

void KeptCompanions::write(const QString& path, CompanionNews news, const QByteArray& gameDigest) {
    if (path != gamePath) {
        gamePath = path;
        // The same game under another path must still be written, so the early return may not
        // match.
        lastDigest.clear();
        historyFile.restart(HistoryPathBeside(path));
        journalFile.restart(JournalPathFor(path));
        // Needs the new gamePath, and must run before the game file there is replaced.
        readStanding();
    }
    if (news.historyRestarted) {
        firstTurn = news.firstTurn;
        turns = std::move(news.turns);
        events = std::move(news.events);
        turnsWritten = eventsWritten = 0;
        historyFile.restart(historyFile.path());
    } else {
        turns.insert(turns.end(), news.turns.begin(), news.turns.end());
        events.insert(events.end(), news.events.begin(), news.events.end());
    }
    journalUnwritten += news.journal.size();
    journalSinceStanding += news.journal.size();
    if (news.journalRestarted) {
        journal = std::move(news.journal);
        journalUnwritten = journal.size();
        // Carried entries belong to the game on the disk: of 12 entries with 10 carried, 2 count
        // as newer.
        journalSinceStanding = journal.size() - std::min(news.journalCarried, journal.size());
        journalFile.restart(journalFile.path());
    } else {
        journal += news.journal;
    }
    if (journal.size() > Journal::MAX_ENTRIES)
        journal.remove(0, journal.size() - Journal::MAX_ENTRIES);
    // Trimming may drop entries not yet written; without this cap, the slices taken from the end
    // would start below zero.
    journalUnwritten = std::min(journalUnwritten, journal.size());
    journalSinceStanding = std::min(journalSinceStanding, journal.size());
    // A keep of the same game as the last one adds nothing to either file.
    const bool same = gameDigest == lastDigest && turnsWritten == turns.size() &&
                      eventsWritten == events.size() && journalUnwritten == 0;
    if (same)
        return;
    const bool historyWritten = writeHistory(gameDigest);
    const bool journalWritten = !news.withJournal || writeJournal(gameDigest);
    // An unchanged journal still needs a piece with the new digest, and its failure leaves no
    // unwritten entries to show it. The empty digest makes the next keep try again.
    lastDigest = historyWritten && journalWritten ? gameDigest : QByteArray();
}

void KeptCompanions::gameWritten(const QByteArray& gameDigest) {
    standingDigest = gameDigest;
    // With firstTurn 5 and three turns held, the last is 5 + 3 - 1 = 7.
    standingTurn = firstTurn + std::int32_t(turns.size()) - 1;
    journalSinceStanding = 0;
}

void KeptCompanions::readStanding() {
    standingDigest.clear();
    standingTurn = -1;
    const FileContents file = ReadFileSafely(gamePath, MAX_FILE_BYTES);
    SavedGame saved;
    if (!file.ok() || !ParseGame(file.bytes, saved).accepted())
        return;
    // Taken from the raw bytes, as the writer takes a new game's digest, so the two compare
    // directly.
    standingDigest = DigestOf(file.bytes);
    standingTurn = saved.turn;
}

bool KeptCompanions::standsApart(const QByteArray& gameDigest) const {
    // If nothing stands there, or the same game does, one piece serves and no split is needed.
    return !standingDigest.isEmpty() && standingDigest != gameDigest;
}

bool KeptCompanions::writeHistory(const QByteArray& gameDigest) {
    const QByteArray piece =
        HistoryPiece(firstTurn + std::int32_t(turnsWritten), std::span(turns).subspan(turnsWritten),
                     std::span(events).subspan(eventsWritten));
    WriteFailure failed;
    if (historyFile.canGrow(piece.size())) {
        failed = historyFile.grow(piece, gameDigest);
    } else if (standsApart(gameDigest) && standingTurn >= firstTurn &&
               std::size_t(standingTurn - firstTurn) < turns.size()) {
        // The turns of the game that stands on the disk, then the rest, so that a crash
        // before the game file is replaced leaves that game its whole history.
        const std::size_t standing = std::size_t(standingTurn - firstTurn) + 1;
        // eventsEnd counts from the history's start, so it serves as an index here; the cap keeps
        // the span within events.
        const std::size_t standingEvents =
            std::min<std::size_t>(turns[standing - 1].eventsEnd, events.size());
        const QByteArray before =
            CompanionPiece(HistoryPiece(firstTurn, std::span(turns).first(standing),
                                        std::span(events).first(standingEvents)),
                           standingDigest);
        failed = historyFile.writeWhole(HistoryPiece(firstTurn + std::int32_t(standing),
                                                     std::span(turns).subspan(standing),
                                                     std::span(events).subspan(standingEvents)),
                                        gameDigest, before);
    } else {
        failed = historyFile.writeWhole(HistoryPiece(firstTurn, turns, events), gameDigest);
    }
    if (!failed.isEmpty())
        return false;
    // Advanced only on success, so turns from a failed write are part of the next attempt.
    turnsWritten = turns.size();
    eventsWritten = events.size();
    return true;
}

bool KeptCompanions::writeJournal(const QByteArray& gameDigest) {
    // With nothing unwritten the piece has no entries, but it still ties the file to the new
    // digest.
    const QByteArray piece = JournalPiece(journal.sliced(journal.size() - journalUnwritten));
    WriteFailure failed;
    if (journalFile.canGrow(piece.size())) {
        failed = journalFile.grow(piece, gameDigest);
    } else if (standsApart(gameDigest)) {
        // As the history: the entries of the game on the disk first, then the new ones.
        const qsizetype standing = journal.size() - journalSinceStanding;
        failed = journalFile.writeWhole(
            JournalPiece(journal.sliced(standing)), gameDigest,
            CompanionPiece(JournalPiece(journal.first(standing)), standingDigest));
    } else {
        failed = journalFile.writeWhole(JournalPiece(journal), gameDigest);
    }
    if (!failed.isEmpty())
        return false;
    journalUnwritten = 0;
    return true;
}

} // namespace trivens
