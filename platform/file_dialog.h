// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file dialog of the game that lives as long as its window: it proposes, each time,
// the path last chosen in it, and remembers across runs the folder it was last used in.
// Tests answer every dialog through SetAnswerer.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

#include "platform/file_description.h"

class QWidget;

namespace trivens::platform {

class FileDialog {
public:
    enum class Kind { Save, Open };

    // `folderKey` names the setting that remembers the last folder; while it holds none,
    // the dialog proposes `defaultPath` when that file exists, else its folder; a save
    // without one proposes the initial name in the player's documents folder.
    FileDialog(Kind kind, QString defaultSuffix, QString filter, QString initialName = {},
               QString folderKey = {}, QString defaultPath = {});

    // The chosen path, with the default suffix added when it has none; nothing when the
    // player cancels. A save never asks before replacing a file, and an open accepts a
    // name of a file that does not exist.
    std::optional<QString> run(QWidget* parent);

    Kind kind() const { return kind_; }
    const QString& defaultSuffix() const { return suffix; }
    const QString& filter() const { return filter_; }
    // What the dialog proposes when it opens: the last path chosen in this run; before
    // that the initial name in the remembered folder, or the default path. A proposal
    // of a folder alone ends with a slash.
    QString proposedPath() const;
    // What the dialog proposes while no folder is remembered, from its next showing on.
    void setDefaultPath(QString path) { defaultPath = std::move(path); }
    // A folder the dialog offers among its places, wherever it opens: "" offers none.
    void setPlace(QString folder) { place_ = std::move(folder); }
    const QString& place() const { return place_; }

    // For a choice that may turn out unusable (a file the game refuses to open): it is
    // remembered, for the next showing and the next runs, only once used() is called.
    void rememberOnlyWhenUsed() { waitForUse = true; }
    // The path last returned was used.
    void used();

    // How a name the system gives as bytes becomes a path the game opens. With it set,
    // the dialog also lists the files whose names are not UTF-8 (copied from a Windows
    // machine, say), which Qt's own list leaves out, and returns such a file as this
    // path.
    using NameFromBytes = std::function<QString(QByteArrayView)>;
    void setNameFromBytes(NameFromBytes fromBytes) { nameFromBytes = std::move(fromBytes); }

    // A line under the list that tells of the file selected, as `describe` words it.
    void setDescription(DescribeFile describe) { description = std::move(describe); }

    // Replaces the dialogs on screen with a function that answers them; an empty
    // function brings the dialogs back.
    using Answerer = std::function<std::optional<QString>(const FileDialog&)>;
    static void SetAnswerer(Answerer answerer);

private:
    Kind kind_;
    QString suffix;
    QString filter_;
    QString initialName;
    QString folderKey;
    QString defaultPath;
    QString place_;
    QString lastChosen;
    // The path shown for the last chosen one, when its name is not UTF-8.
    QString lastShown;
    bool waitForUse = false;
    QString unusedChosen, unusedShown; // returned, and not used yet
    NameFromBytes nameFromBytes;
    DescribeFile description;
};

} // namespace trivens::platform
