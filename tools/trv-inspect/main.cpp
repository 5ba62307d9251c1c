// Prints a saved game as JSON on standard output, or the reason why the game would refuse
// to load it on standard error with exit code 1.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <span>
#include <string>

#include "platform/command_line.h"
#include "savegame/game_file.h"

using namespace trivens;

namespace {

std::string Quoted(const std::string& utf8) {
    // A one-element array is the shortest way to have Qt escape a JSON string.
    const QByteArray array =
        QJsonDocument(QJsonArray{QString::fromStdString(utf8)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

std::string Bool(std::uint8_t flag) {
    return flag ? "true" : "false";
}

// One record on one line, its keys in the order of the record.
std::string Record(const TGamer& g) {
    std::string s = "{\"alive\": " + Bool(g.alive) + ", \"name\": " + Quoted(g.name) +
                    ", \"mutated\": " + Bool(g.mutated);
    const auto numbers = [&](std::span<const RecordNumber> keys) {
        for (const RecordNumber& n : keys)
            s += std::string(", \"") + n.key + "\": " + std::to_string(g.*n.field);
    };
    numbers(NUMBERS_BEFORE_CAPTURED);
    s += ", \"captured\": " + Bool(g.captured);
    numbers(NUMBERS_BEFORE_TENTACLES);
    s += ", \"schup\": [";
    for (int i = 0; i < TENTACLE_SLOTS; ++i)
        s += std::string(i ? ", " : "") + "{\"active\": " + Bool(g.schup[i].active) +
             ", \"progress\": " + std::to_string(g.schup[i].progress) + "}";
    s += "]";
    numbers(NUMBERS_AFTER_TENTACLES);
    return s + "}";
}

std::string Json(const SavedGame& game) {
    std::string s = "{\n  \"turn\": " + std::to_string(game.turn) + ",\n  \"owners\": [\n";
    for (int x = 0; x < BOARD_SIZE; ++x) {
        s += "    [";
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (y)
                s += ',';
            s += std::to_string(game.owner[x][y]);
        }
        s += x + 1 < BOARD_SIZE ? "],\n" : "]\n";
    }
    s += "  ],\n  \"org\": [\n";
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        s += "    " + Record(game.org[k]) + (k + 1 < ORGANISM_COUNT ? ",\n" : "\n");
    return s + "  ]\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    platform::CommandLine commandLine(
        "trv-inspect", "Prints a saved game of Trivens as JSON on standard output, or the "
                       "reason why the game would refuse to load it on standard error "
                       "with exit code 1.");
    commandLine.parser.addPositionalArgument("FILE", "The saved game (.trv).");
    if (const std::optional<int> exit = commandLine.parse(argc, argv))
        return *exit;
    const QStringList files = commandLine.parser.positionalArguments();
    if (files.size() != 1)
        return commandLine.error("one saved game is needed");
    QFile file(files[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "refused: cannot open: %s\n",
                     file.errorString().toLocal8Bit().constData());
        return 1;
    }
    SavedGame game;
    const ReadResult result = ParseDevice(file, game);
    if (!result.accepted()) {
        std::fprintf(stderr, "refused: %s\n", result.reason.c_str());
        return 1;
    }
    std::fputs(Json(game).c_str(), stdout);
    return 0;
}
