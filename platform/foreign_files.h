// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The files of a folder that Qt's file list leaves out, found for the game's file dialogs
// so that they list them too: names that are not UTF-8 (copied from a Windows machine,
// say) and, with Qt 6.8, every other file of a folder that holds such a name.
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/file_dialog.h"

namespace trivens::platform {

// A file of the folder that Qt's file list leaves out, and the dialog lists itself under a
// name the player can read: one whose name is not UTF-8, which Qt cannot name, and with
// Qt 6.8 every other file of a folder that holds such a name.
struct ForeignFile {
    QString shownPath; // the folder and the name shown
    QString path;      // the path as the game opens it
    qint64 size = 0;
    QDateTime modified;
    QString type;

    QString shownName() const { return QFileInfo(shownPath).fileName(); }
    bool operator==(const ForeignFile&) const = default;
};

// The patterns of a filter such as "Тривены (*.trv)".
QStringList FilterPatterns(const QString& filter);

// The regular files of `folder` that match `patterns` and that Qt's list leaves out, sorted
// by the names shown: those whose names are not UTF-8 and, once the folder is loaded, those
// of the others that are not among the names `listed`. A name that is not UTF-8 is never
// shown as another name of the folder.
QList<ForeignFile> ForeignFiles(const QString& folder, const QStringList& patterns,
                                const FileDialog::NameFromBytes& fromBytes,
                                const std::optional<QSet<QString>>& listed);

} // namespace trivens::platform
