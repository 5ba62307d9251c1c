// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/game_files.h"

#include <QDir>

#include "platform/message_box.h"
#include "rules/game.h"
#include "rules/turn.h"
#include "rules/visibility.h"
#include "savegame/background_writer.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "screen/board_cursor.h"
#include "screen/game_window.h"
#include "screen/kept_game_offer.h"
#include "ui_game_window.h"

namespace trivens {

namespace {

const char* const SAVE_FAILED = QT_TRANSLATE_NOOP("trivens", "Файл не удается создать... :(");
const char* const LOAD_FAILED = QT_TRANSLATE_NOOP("trivens", "Файл не удается открыть... :(");
const char* const PLAYED_ELSEWHERE_HINT =
    QT_TRANSLATE_NOOP("trivens", "Эта игра идёт в другом окне: здесь она сохраняется как новая");
const char* const LOST_GAME = QT_TRANSLATE_NOOP("trivens", "Ну, все, БЛИН! Замочили меня! :-(");

// The design's line, then the file and why it is refused, as a sentence of its own.
QString RefusalMessage(const QString& path, const ReadResult& read) {
    QString why = QString::fromStdString(
        read.reason([](const char* text) { return platform::Translated(text).toStdString(); }));
    if (!why.isEmpty())
        why[0] = why[0].toUpper();
    return platform::Translated(LOAD_FAILED) + '\n' + QDir::toNativeSeparators(path) + '\n' + why +
           '.';
}

} // namespace

GameFiles::GameFiles(GameWindow& window) : window(window) {}

void GameFiles::saveGame() {
    const std::optional<QString> path = saveDialog.run(&window);
    if (!path)
        return;
    Game& game = window.game();
    if (!SaveGameToFile(game, *path, WriteFileWaiting))
        game.screen.ShowMessage(game.screen.Translate(SAVE_FAILED));
}

void GameFiles::openGame() {
    OfferKeptGames(openDialog, window.keeping().keptGame().path());
    if (const std::optional<QString> path = openDialog.run(&window); path && LoadGame(*path))
        openDialog.used();
}

// The file is read and checked as a whole before anything of the game changes, so a
// file that cannot be opened or is refused leaves the game exactly as it was.
bool GameFiles::LoadGame(const QString& path, QWidget* messageParent) {
    Game& game = window.game();
    StatsPanel& panel = window.panel();
    panel.setMutationMode(false);
    const auto tell = [&game, messageParent](const QString& text) {
        if (messageParent)
            platform::ShowMessage(messageParent, text);
        else
            game.screen.ShowMessage(text.toStdString());
    };
    SavedGame saved;
    if (const ReadResult read = ParseFile(path, saved); !read.accepted()) {
        tell(RefusalMessage(path, read));
        return false;
    }
    // A player without a cell has lost already: the game ends as a lost battle ends it,
    // and it never takes the place of the game in progress, so nothing of it is kept.
    if (!saved.org[PLAYER].alive) {
        game.screen.PlaySound(Cue::LostGameLaugh, Playback::Async);
        tell(platform::Translated(LOST_GAME));
        if (!messageParent)
            window.backToMenu();
        return false;
    }
    ApplyGame(game, saved);
    ResumeHistoryBeside(game, path);
    window.form().turnButton->setText(QString::fromStdString(TurnCaption(game)));
    GameKeeping& keeping = window.keeping();
    keeping.resetJournal(LoadJournal(JournalPathFor(path), GameDigest(game)));
    BoardCursor& cursor = window.Pictures().Cursor;
    if (const std::optional<CellPos> home = NearestOwnCell(game, cursor.cell))
        cursor.Select(*home);
    window.help().hideHelp();
    UpdateVisibility(game);
    panel.PaintAffordable();
    panel.ShowStats(PLAYER);
    if (!keeping.keptGame().beginLoadedGame(path))
        panel.SayHint(platform::Translated(PLAYED_ELSEWHERE_HINT));
    window.reader().cellsChanged();
    if (window.isVisible())
        window.drawNow();
    return true;
}

} // namespace trivens
