// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/kept_companions.h"

#include <span>

#include "savegame/history_file.h"

namespace trivens {

KeptCompanions::KeptCompanions()
    : historyFile(QByteArrayView(HISTORY_MAGIC, 8), MAX_HISTORY_BYTES),
      journalFile(QByteArrayView(JOURNAL_MAGIC, 8), MAX_JOURNAL_BYTES) {}

void KeptCompanions::forget() {
    gamePath.clear();
    lastDigest.clear();
    historyFile.restart({});
    journalFile.restart({});
}

void KeptCompanions::write(const QString& path, CompanionNews news, const QByteArray& gameDigest) {
    if (path != gamePath) {
        gamePath = path;
        lastDigest.clear();
        historyFile.restart(HistoryPathBeside(path));
        journalFile.restart(JournalPathFor(path));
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
    if (news.journalRestarted) {
        journal = std::move(news.journal);
        journalUnwritten = journal.size();
        journalFile.restart(journalFile.path());
    } else {
        journal += news.journal;
    }
    if (journal.size() > Journal::MAX_ENTRIES)
        journal.remove(0, journal.size() - Journal::MAX_ENTRIES);
    journalUnwritten = std::min(journalUnwritten, journal.size());
    // A keep of the same game as the last one adds nothing to either file.
    const bool same = gameDigest == lastDigest && turnsWritten == turns.size() &&
                      eventsWritten == events.size() && journalUnwritten == 0;
    if (same)
        return;
    const bool historyWritten = writeHistory(gameDigest);
    const bool journalWritten = !news.withJournal || writeJournal(gameDigest);
    lastDigest = historyWritten && journalWritten ? gameDigest : QByteArray();
}

bool KeptCompanions::writeHistory(const QByteArray& gameDigest) {
    const QByteArray piece =
        HistoryPiece(firstTurn + std::int32_t(turnsWritten), std::span(turns).subspan(turnsWritten),
                     std::span(events).subspan(eventsWritten));
    const WriteFailure failed =
        historyFile.canGrow(piece.size())
            ? historyFile.grow(piece, gameDigest)
            : historyFile.writeWhole(HistoryPiece(firstTurn, turns, events), gameDigest);
    if (!failed.isEmpty())
        return false;
    turnsWritten = turns.size();
    eventsWritten = events.size();
    return true;
}

bool KeptCompanions::writeJournal(const QByteArray& gameDigest) {
    const QByteArray piece = JournalPiece(journal.sliced(journal.size() - journalUnwritten));
    const WriteFailure failed = journalFile.canGrow(piece.size())
                                    ? journalFile.grow(piece, gameDigest)
                                    : journalFile.writeWhole(JournalPiece(journal), gameDigest);
    if (!failed.isEmpty())
        return false;
    journalUnwritten = 0;
    return true;
}

} // namespace trivens
