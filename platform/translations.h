// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game speaks Russian whatever the desktop's language: Qt's own texts (file dialog,
// message box buttons) come from Qt's Russian translations when they are installed, and
// dates, numbers and file types follow Russian rules.
#pragma once

namespace trivens::platform {

void InstallRussianTranslations();

} // namespace trivens::platform
