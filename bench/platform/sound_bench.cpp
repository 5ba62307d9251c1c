// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one cue costs the game: the processor time of the whole process (the game's
// thread, the sound client's and Qt's) for one play of "ClickHod" with time to end, a
// turn's worth; the game's cue player beside a QSoundEffect kept for the run and played
// again and again, as the game did before. Both play to a sound server of the
// benchmark's own (PulseAudio, or PipeWire with TRIVENS_SOUND_SERVER=pipewire) with a
// null sink; without one, each measures its silent path.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

#include "platform/sound.h"
#include "tests/sound_server.h"

namespace {

// The time a play is given: the cue's length and a little more, the game's events
// handled meanwhile, as in the game's loop.
void LetItPlay() {
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

void CuePlayer(benchmark::State& state) {
    for (auto _ : state) {
        trivens::platform::PlayCue(QStringLiteral("ClickHod.wav"), false);
        LetItPlay();
    }
}

void SoundEffect(benchmark::State& state) {
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(QDir::current().filePath("Sound/ClickHod.wav")));
    for (auto _ : state) {
        effect.stop();
        effect.play();
        LetItPlay();
    }
}

BENCHMARK(CuePlayer)->MeasureProcessCPUTime()->UseRealTime()->Iterations(50)->Unit(
    benchmark::kMillisecond);
BENCHMARK(SoundEffect)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(TRIVENS_SOUND_DIR "/.."));
    const trivens::testing::SoundServer::Kind kind =
        trivens::testing::SoundServer::FromEnvironment();
    trivens::testing::SoundServer server(kind);
    if (!server.start())
        std::fprintf(stderr, "No %s here (%s): the silent paths are measured.\n",
                     trivens::testing::SoundServer::Name(kind), qPrintable(server.failure()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
