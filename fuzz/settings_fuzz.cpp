// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings reader under any input: no crash, no sanitizer report, and accepted
// settings write back to bytes that read again to the same settings.
#include <cstdint>
#include <cstdlib>

#include "platform/settings_file.h"

using namespace trivens::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<SettingsMap> settings =
        ParseSettings(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!settings)
        return 0;
    const QByteArray written = WriteSettings(*settings);
    const std::optional<SettingsMap> again = ParseSettings(written);
    if (!again || *again != *settings || WriteSettings(*again) != written)
        std::abort();
    return 0;
}
