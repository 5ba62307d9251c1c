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

#include <cstdint>

namespace trivens::platform {

namespace {

std::uint32_t ReadLe32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (std::uint32_t(u[3]) << 24);
}

// One loaded effect per cue file, kept for the run so a cue starts without a reload.
class CuePlayer {
public:
    void play(const QString& path, bool synchronous) {
        QSoundEffect* effect = effectFor(path);
        if (playing_ && playing_ != effect)
            playing_->stop();
        effect->stop();
        effect->play();
        playing_ = effect;
        if (synchronous)
            waitUntilEnded(effect, WaveLengthMs(path));
    }

private:
    QSoundEffect* effectFor(const QString& path) {
        QPointer<QSoundEffect>& slot = effects_[path];
        if (!slot) {
            // Owned by the application, so the effects go before the audio backend does.
            slot = new QSoundEffect(qApp);
            slot->setSource(QUrl::fromLocalFile(path));
        }
        return slot;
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
        limit.start(lengthMs + 100);
        if (effect->status() != QSoundEffect::Error)
            loop.exec();
    }

    QHash<QString, QPointer<QSoundEffect>> effects_;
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

int WaveLengthMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return 0;
    std::uint32_t byteRate = 0;
    char chunk[8];
    while (f.read(chunk, 8) == 8) {
        const std::uint32_t size = ReadLe32(chunk + 4);
        const QByteArray id(chunk, 4);
        if (id == "fmt ") {
            const QByteArray fmt = f.read(size);
            if (fmt.size() < 12)
                return 0;
            byteRate = ReadLe32(fmt.constData() + 8);
        } else if (id == "data") {
            return byteRate ? int(std::uint64_t(size) * 1000 / byteRate) : 0;
        } else if (!f.seek(f.pos() + size + (size & 1))) {
            return 0;
        }
    }
    return 0;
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
