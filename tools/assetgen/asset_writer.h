// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every generated asset into a folder laid out as the game's assets/ folder.
#pragma once

#include <QString>
#include <QStringList>

namespace assetgen {

// Paths relative to the output folder of every file WriteAllAssets writes.
QStringList AssetFiles();

// Writes them all below outDir, creating subfolders; false (with the path in
// *failed) when one of them cannot be written.
bool WriteAllAssets(const QString& outDir, QString* failed);

} // namespace assetgen
