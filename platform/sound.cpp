// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "savegame/safe_write.h"

namespace trivens::platform {

namespace {

std::uint32_t ReadLe16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8);
}

std::uint32_t ReadLe32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return ReadLe16(p) | (u[2] << 16) | (std::uint32_t(u[3]) << 24);
}

// Where the sound of a wave file lies: its format chunk, and the part of what its data
// chunk announces that the file really holds.
struct WaveLayout {
    QByteArray format;
    qint64 dataAt = 0;
    qint64 dataHeld = 0;
};

std::optional<WaveLayout> ReadWaveLayout(QFile& f) {
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveLayout layout;
    char chunk[8];
    while (f.read(chunk, 8) == 8) {
        const std::int64_t size = ReadLe32(chunk + 4);
        const QByteArray id(chunk, 4);
        if (id == "data") {
            if (layout.format.isEmpty())
                return std::nullopt;
            layout.dataAt = f.pos();
            // The header may announce far more than the file holds; only what is there plays.
            layout.dataHeld = std::min<std::int64_t>(size, f.size() - f.pos());
            return layout;
        }
        const qint64 next = f.pos() + size + (size & 1);
        if (id == "fmt ") {
            // The extensible format's sample kind ends at byte 26.
            layout.format = f.read(std::min<std::int64_t>(size, 26));
            if (size < 16 || layout.format.size() < 16)
                return std::nullopt;
        }
        if (!f.seek(next))
            return std::nullopt;
    }
    return std::nullopt;
}

// Integer samples of any of the usual widths, little-endian, as 16-bit ones.
std::int16_t Sample16(const char* p, int bytes) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    if (bytes == 1)
        return std::int16_t((int(u[0]) - 128) * 256);
    return std::int16_t(u[bytes - 2] | (u[bytes - 1] << 8));
}

// The cues read so far, each decoded once for the run, and the one output they play on.
class CuePlayer {
public:
    void play(const QString& path, bool synchronous) {
        auto found = cues_.find(path);
        if (found == cues_.end()) {
            std::optional<Pcm> pcm = DecodeWave(path);
            found =
                cues_.insert(path, pcm ? std::make_shared<const Pcm>(std::move(*pcm)) : nullptr);
        }
        // A file that makes no sense plays nothing; without a server nothing is heard and
        // nothing is waited for.
        const std::shared_ptr<const Pcm> cue = found.value();
        if (!cue || !output_.play(cue))
            return;
        if (synchronous)
            waitFor(SyncCueWaitMs(cue->lengthMs()));
    }

    void stop() { output_.stop(); }

private:
    // Timer ticks go on while we wait, as they do under a modal message box.
    static void waitFor(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QHash<QString, std::shared_ptr<const Pcm>> cues_;
    SoundOutput output_;
};

bool soundOn = true;
// Made on the first cue, so that a game without sound never talks to a sound server.
std::unique_ptr<CuePlayer> player;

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

std::optional<Pcm> DecodeWave(const QString& path) {
    // A pipe that took the cue's place never holds the game up.
    QFile f;
    if (OpenForReading(path, f) != OpenFailure::None)
        return std::nullopt;
    const std::optional<WaveLayout> layout = ReadWaveLayout(f);
    if (!layout)
        return std::nullopt;
    const char* format = layout->format.constData();
    const std::uint32_t kind = ReadLe16(format);
    const bool extensible =
        kind == 0xFFFE && layout->format.size() >= 26 && ReadLe16(format + 24) == 1;
    const int channels = int(ReadLe16(format + 2));
    const std::uint32_t rate = ReadLe32(format + 4);
    const int frameBytes = int(ReadLe16(format + 12));
    const int bits = int(ReadLe16(format + 14));
    if ((kind != 1 && !extensible) || channels < 1 || channels > 8 || rate < 1 || rate > 384000 ||
        bits % 8 != 0 || bits < 8 || bits > 32 || frameBytes != channels * bits / 8)
        return std::nullopt;
    if (!f.seek(layout->dataAt))
        return std::nullopt;
    const QByteArray data = f.read(layout->dataHeld - layout->dataHeld % frameBytes);
    Pcm pcm;
    pcm.rate = int(rate);
    pcm.channels = channels;
    const int sampleBytes = bits / 8;
    pcm.samples.resize(std::size_t(data.size() / sampleBytes));
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = Sample16(data.constData() + i * sampleBytes, sampleBytes);
    return pcm;
}

int SyncCueWaitMs(std::optional<std::int64_t> lengthMs) {
    // A synchronous cue holds the window, and the player with it, until it ends. The game's
    // own start cue lasts 1.4 s; a player's own cue may be far longer, so the wait stops
    // here and a longer cue plays on while the game goes on.
    constexpr std::int64_t MAX_SYNC_WAIT_MS = 3000;
    return int(std::clamp<std::int64_t>(lengthMs.value_or(0), 0, MAX_SYNC_WAIT_MS));
}

void PlayCue(const QString& file, bool synchronous) {
    if (!soundOn)
        return;
    const QString path = FindSoundFile(file, SoundFolders());
    if (path.isEmpty()) {
        QApplication::beep();
        return;
    }
    if (!player)
        player = std::make_unique<CuePlayer>();
    player->play(path, synchronous);
}

void SetSoundOn(bool on) {
    soundOn = on;
    if (!on && player)
        player->stop();
}

bool SoundOn() {
    return soundOn;
}

} // namespace trivens::platform
