// A file dialog of the game that lives as long as its window: it proposes, each time,
// the path last chosen in it. Tests answer every dialog through SetAnswerer.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace trivens::platform {

class FileDialog {
public:
    enum class Kind { Save, Open };

    FileDialog(Kind kind, QString defaultSuffix, QString filter, QString initialName = {});

    // The chosen path, with the default suffix added when it has none; nothing when the
    // player cancels. A save never asks before replacing a file, and an open accepts a
    // name of a file that does not exist.
    std::optional<QString> run(QWidget* parent);

    Kind kind() const { return kind_; }
    const QString& defaultSuffix() const { return suffix; }
    const QString& filter() const { return filter_; }
    // What the dialog proposes when it opens: the last path chosen, else the initial name.
    const QString& proposedPath() const { return proposed; }

    // Replaces the dialogs on screen with a function that answers them; an empty
    // function brings the dialogs back.
    using Answerer = std::function<std::optional<QString>(const FileDialog&)>;
    static void SetAnswerer(Answerer answerer);

private:
    Kind kind_;
    QString suffix;
    QString filter_;
    QString proposed;
};

} // namespace trivens::platform
