// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records reader under any input: no crash, no sanitizer report, and an accepted table
// writes back to bytes that read again to the same table.
#include <cstdint>
#include <cstdlib>

#include "savegame/records.h"

using namespace trivens;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<RecordTable> table =
        ParseRecords(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!table)
        return 0;
    if (table->best.size() > RECORDS_KEPT || table->recent.size() > RECORDS_KEPT)
        std::abort();
    const QByteArray written = WriteRecords(*table);
    const std::optional<RecordTable> again = ParseRecords(written);
    if (!again || *again != *table || WriteRecords(*again) != written)
        std::abort();
    return 0;
}
