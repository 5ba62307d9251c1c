// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A line under the list of a file dialog that tells of the file the player has selected,
// so that files with like names can be told apart before one is opened.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;

namespace trivens::platform {

// What a line says of the regular file at a path; empty for nothing to say. It must only
// read the file: it runs as the player moves through the list.
using DescribeFile = std::function<QString(const QString& path)>;

// Adds the line, named "fileDescription", under the dialog's list (Qt's own dialog, not
// the desktop's); it follows the file selected, and says nothing of folders.
void AddFileDescription(QFileDialog& dialog, DescribeFile describe);

} // namespace trivens::platform
