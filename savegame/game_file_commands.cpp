#include "savegame/game_file_commands.h"

#include <QFile>
#include <QSaveFile>

namespace trivens {

bool SaveGameToFile(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!WriteGameFile(file)) {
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
