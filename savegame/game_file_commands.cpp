#include "savegame/game_file_commands.h"

#include <QFile>
#include <QSaveFile>

namespace trivens {

bool SaveGameToFile(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A full disk shows only when the buffer goes out, and commit() alone may still
    // put a short file in place; so the flush is checked before the file replaces
    // the earlier one.
    if (!WriteGameFile(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

ReadResult LoadGameFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Refusal::Unreadable, "the file cannot be opened"};
    return ReadGameFile(file);
}

} // namespace trivens
