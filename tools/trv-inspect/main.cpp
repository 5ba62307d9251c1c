// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints a saved game as JSON on standard output, or the reason why the game would refuse
// to load it on standard error with exit code 1.
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <string>

#include "platform/command_line.h"
#include "platform/language.h"
#include "savegame/file_names.h"
#include "savegame/game_file_commands.h"

using namespace trivens;

namespace {

std::string Quoted(const std::string& utf8) {
    // A one-element array is the shortest way to have Qt escape a JSON string.
    const QByteArray array =
        QJsonDocument(QJsonArray{QString::fromStdString(utf8)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

// The keys and values of one record or slot as VisitRecord hands them over, joined by ", ".
struct JsonFields {
    std::string s;
    void Key(const char* key) { s += (s.empty() ? "\"" : ", \"") + std::string(key) + "\": "; }
    void Flag(const char* key, std::uint8_t flag) {
        Key(key);
        s += flag ? "true" : "false";
    }
    void Name(const char* key, const std::string& name) {
        Key(key);
        s += Quoted(name);
    }
    void Number(const char* key, std::int32_t value) {
        Key(key);
        s += std::to_string(value);
    }
    void Tentacles(const char* key, const Tentacle (&tentacles)[TENTACLE_SLOTS]) {
        Key(key);
        for (int i = 0; i < TENTACLE_SLOTS; ++i) {
            JsonFields slot;
            VisitTentacle(tentacles[i], slot);
            s += (i ? ", {" : "[{") + slot.s + "}";
        }
        s += "]";
    }
};

// One record on one line, its keys in the order of the record.
std::string Record(const Organism& g) {
    JsonFields fields;
    VisitRecord(g, fields);
    return "{" + fields.s + "}";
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
    using platform::Translated;
    platform::CommandLine commandLine(
        "trv-inspect",
        QT_TRANSLATE_NOOP("trivens", "Печатает сохранённую игру Тривенов как JSON на "
                                     "стандартный вывод или, с кодом выхода 1, на "
                                     "стандартный вывод ошибок причину, по которой игра "
                                     "не стала бы её загружать."));
    commandLine.parser.addPositionalArgument(
        "FILE", Translated(QT_TRANSLATE_NOOP("trivens", "Сохранённая игра (.trv).")));
    if (const std::optional<int> exit = commandLine.parse(argc, argv))
        return *exit;
    const QStringList files = commandLine.parser.positionalArguments();
    if (files.size() != 1)
        return commandLine.error(
            Translated(QT_TRANSLATE_NOOP("trivens", "нужна одна сохранённая игра")));
    // The file as the game takes it, a name that is not UTF-8 included.
    const QString file = FileNameArgument(argc, argv, files[0]);
    SavedGame game;
    const ReadResult result = ParseFile(file, game);
    if (!result.accepted()) {
        // The reason the game gives when it refuses the file, after the file's name.
        const std::string why =
            result.reason([](const char* text) { return Translated(text).toStdString(); });
        std::fprintf(stderr, "trv-inspect: %s: %s\n", FileNameBytes(file).constData(), why.c_str());
        return 1;
    }
    std::fputs(Json(game).c_str(), stdout);
    return 0;
}
