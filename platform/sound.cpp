// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace trivens::platform {

namespace {

std::uint32_t ReadLe32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (std::uint32_t(u[3]) << 24);
}

// One loaded effect per cue file, kept for the run so a cue starts without a reload, with
// the length of its sound read once from the file.
class CuePlayer {
public:
    void play(const QString& path, bool synchronous) {
        Cue& cue = cueFor(path);
        // A header that makes no sense is not handed to the backend at all.
        if (!cue.lengthMs)
            return;
        if (playing_ && playing_ != cue.effect)
            playing_->stop();
        cue.effect->stop();
        cue.effect->play();
        playing_ = cue.effect;
        if (synchronous)
            waitUntilEnded(cue.effect, SyncCueWaitMs(cue.lengthMs));
    }

private:
    struct Cue {
        QPointer<QSoundEffect> effect;
        std::optional<std::int64_t> lengthMs;
    };

    Cue& cueFor(const QString& path) {
        Cue& cue = cues_[path];
        if (!cue.effect) {
            // Owned by the application, so the effects go before the audio backend does.
            cue.effect = new QSoundEffect(qApp);
            cue.effect->setSource(QUrl::fromLocalFile(path));
            cue.lengthMs = WaveLengthMs(path);
        }
        return cue;
    }

    // Timer ticks go on while we wait, as they do under a modal message box.
    static void waitUntilEnded(QSoundEffect* effect, int lengthMs) {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (!effect->isPlaying())
                loop.quit();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect->status() == QSoundEffect::Error)
                loop.quit();
        });
        limit.start(lengthMs);
        if (effect->status() != QSoundEffect::Error)
            loop.exec();
    }

    QHash<QString, Cue> cues_;
    QPointer<QSoundEffect> playing_;
};

} // namespace

QStringList SoundFolders() {
    return {QDir::current().filePath(QStringLiteral("Sound")),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sound")),
            QStringLiteral(TRIVENS_SOUND_INSTALL_DIR)};
}

QString FindSoundFile(const QString& file, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

std::optional<std::int64_t> WaveLengthMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    char chunk[8];
    while (f.read(chunk, 8) == 8) {
        const std::int64_t size = ReadLe32(chunk + 4);
        const QByteArray id(chunk, 4);
        if (id == "data") {
            if (byteRate == 0)
                return std::nullopt;
            // The header may announce far more than the file holds; only what is there plays.
            const std::int64_t held = std::min<std::int64_t>(size, f.size() - f.pos());
            return held * 1000 / byteRate;
        }
        const qint64 next = f.pos() + size + (size & 1);
        if (id == "fmt ") {
            char fmt[12];
            if (size < 16 || f.read(fmt, 12) != 12)
                return std::nullopt;
            byteRate = ReadLe32(fmt + 8);
        }
        if (!f.seek(next))
            return std::nullopt;
    }
    return std::nullopt;
}

int SyncCueWaitMs(std::optional<std::int64_t> lengthMs) {
    // A synchronous cue holds the window, and the player with it, until it ends. The game's
    // own start cue lasts 1.4 s; a player's own cue may be far longer, so the wait stops
    // here and a longer cue plays on while the game goes on.
    constexpr std::int64_t MAX_SYNC_WAIT_MS = 3000;
    return int(std::clamp<std::int64_t>(lengthMs.value_or(0), 0, MAX_SYNC_WAIT_MS));
}

void PlayCue(const QString& file, bool synchronous) {
    const QString path = FindSoundFile(file, SoundFolders());
    if (path.isEmpty()) {
        QApplication::beep();
        return;
    }
    // No output device: the game goes on in silence.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    static CuePlayer player;
    player.play(path, synchronous);
}

} // namespace trivens::platform
