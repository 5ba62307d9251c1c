// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal reader under any input: no crash, no sanitizer report, entries within the
// journal's bounds, and what it takes writes back to a file that reads again to the same
// entries. The input is the digest of the game (32 bytes) and the file.
#include <QByteArray>

#include <cstdint>

#include "require.h"
#include "savegame/companion_file.h"
#include "savegame/journal.h"

using namespace trivens;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < std::size_t(GAME_DIGEST_BYTES))
        return 0;
    const QByteArray digest(reinterpret_cast<const char*>(data), GAME_DIGEST_BYTES);
    const QByteArrayView file(data + GAME_DIGEST_BYTES, qsizetype(size) - GAME_DIGEST_BYTES);
    const QList<JournalEntry> entries = DecodeJournal(file, digest);
    Require(entries.size() <= Journal::MAX_ENTRIES);
    for (const JournalEntry& e : entries)
        Require(e.turn >= 0 && e.text.size() <= Journal::MAX_TEXT && JournalText(e.text) == e.text);
    if (entries.isEmpty())
        return 0;
    Require(DecodeJournal(EncodeJournal(entries, digest), digest) == entries);
    return 0;
}
