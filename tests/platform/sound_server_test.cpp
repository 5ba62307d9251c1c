// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's cue player against a real sound server of the test's own (the server is
// named by TRIVENS_SOUND_SERVER), its sink's monitor recorded: every play of every cue
// is heard, whole, at once; a server restarted or a device replaced is found again.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <unistd.h>

#include "platform/sound.h"
#include "tests/sound_server.h"

using namespace std::chrono;
using trivens::testing::Burst;
using trivens::testing::Bursts;
using trivens::testing::Clock;
using trivens::testing::Recording;
using trivens::testing::SoundServer;

namespace {

// The cues of the game; the one that starts a game is played synchronously.
const char* const CUES[] = {"ClickHod", "ClickMut", "Zahvat", "No",     "Attak",
                            "Smeh_2",   "Smeh_1",   "Sabot",  "NewGame"};
constexpr int PLAYS = 30;
// How far a heard length may be from the cue's own, and how late a cue may start.
constexpr int LENGTH_SLACK_MS = 10;
constexpr int ONSET_LIMIT_MS = 50;

double Ms(std::int64_t samples, int rate) {
    return double(samples) * 1000.0 / rate;
}

// The cue as the player reads it, mixed down to mono as the recording is.
trivens::platform::Pcm Mono(const trivens::platform::Pcm& pcm) {
    trivens::platform::Pcm mono{pcm.rate, 1, {}};
    for (std::int64_t f = 0; f < pcm.frames(); ++f) {
        int sum = 0;
        for (int c = 0; c < pcm.channels; ++c)
            sum += pcm.samples[std::size_t(f * pcm.channels + c)];
        mono.samples.push_back(std::int16_t(sum / pcm.channels));
    }
    return mono;
}

// Sleeps until `t`, handling the window system's events meanwhile as the game's loop does.
void WaitUntil(Clock::time_point t) {
    while (Clock::now() < t) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        std::this_thread::sleep_for(milliseconds(1));
    }
}

struct Request {
    Clock::time_point at;
    int cue;
};

// The burst of the recording that answers a request: the first to begin from just before
// it to a quarter of a second after.
const Burst* Answer(const std::vector<Burst>& bursts, const Recording& recording,
                    Clock::time_point at) {
    for (const Burst& b : bursts) {
        const Clock::time_point onset = recording.timeOf(b.first);
        if (onset >= at - milliseconds(20) && onset <= at + milliseconds(250))
            return &b;
    }
    return nullptr;
}

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT
public:
    // No server could be started: nothing was tried.
    bool skipped = false;

private:
    std::unique_ptr<SoundServer> server;
    std::vector<trivens::platform::Pcm> cues;
    // Each cue's audible part in the wave: where it starts and how long it is.
    std::vector<Burst> audible;

    bool heardOnce(const char* cue) {
        Recording recording(*server, cues[0].rate);
        if (!recording.started())
            return false;
        const Clock::time_point at = Clock::now();
        trivens::platform::PlayCue(QString(cue) + ".wav", false);
        WaitUntil(at + milliseconds(600));
        recording.stop();
        return Answer(Bursts(recording.samples(), cues[0].rate), recording, at) != nullptr;
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir::setCurrent(QStringLiteral(TRIVENS_SOUND_DIR "/..")));
        for (const char* cue : CUES) {
            const std::optional<trivens::platform::Pcm> pcm =
                trivens::platform::DecodeWave(QString("Sound/%1.wav").arg(cue));
            QVERIFY(pcm);
            cues.push_back(Mono(*pcm));
            const std::vector<Burst> parts = Bursts(cues.back().samples, pcm->rate);
            QCOMPARE(parts.size(), std::size_t(1));
            audible.push_back(parts[0]);
            QCOMPARE(pcm->rate, cues[0].rate);
        }
        const SoundServer::Kind kind = SoundServer::FromEnvironment();
        server = std::make_unique<SoundServer>(kind);
        skipped = !server->start();
        if (skipped)
            QSKIP(qPrintable(
                QString("%1 cannot run here: %2").arg(SoundServer::Name(kind), server->failure())));
    }

    // Each cue thirty times in a row, each play given time to end: every play is heard
    // as long as the cue's audible part and starts at once. The synchronous cue holds
    // the caller for its length.
    void everyPlayOfEveryCueIsHeardInFull() {
        const int rate = cues[0].rate;
        Recording recording(*server, rate);
        QVERIFY(recording.started());
        std::vector<Request> requests;
        QStringList faults;
        for (int c = 0; c < int(std::size(CUES)); ++c) {
            const bool synchronous = QString(CUES[c]) == "NewGame";
            for (int k = 0; k < PLAYS; ++k) {
                const Clock::time_point at = Clock::now();
                requests.push_back({at, c});
                trivens::platform::PlayCue(QString(CUES[c]) + ".wav", synchronous);
                const double held = duration<double, std::milli>(Clock::now() - at).count();
                if (synchronous &&
                    (held < Ms(audible[c].last, rate) || held > cues[c].lengthMs() + 100))
                    faults << QString("%1 held the caller %2 ms").arg(CUES[c]).arg(held);
                WaitUntil(at + milliseconds(cues[c].lengthMs() + 150));
            }
        }
        WaitUntil(Clock::now() + milliseconds(200));
        recording.stop();
        const std::vector<Burst> bursts = Bursts(recording.samples(), rate);

        qInfo("%s: cue, plays requested, plays heard, shortest heard ms (the wave's own), onset "
              "delay ms "
              "(min..max)",
              SoundServer::Name(SoundServer::FromEnvironment()));
        for (int c = 0; c < int(std::size(CUES)); ++c) {
            const double own = Ms(audible[c].last - audible[c].first, rate);
            int heard = 0;
            double shortest = 1e9, earliest = 1e9, latest = -1e9;
            for (const Request& r : requests) {
                if (r.cue != c)
                    continue;
                const Burst* b = Answer(bursts, recording, r.at);
                if (!b)
                    continue;
                ++heard;
                const double length = Ms(b->last - b->first, rate);
                const double onset =
                    duration<double, std::milli>(recording.timeOf(b->first) - r.at).count() -
                    Ms(audible[c].first, rate);
                shortest = std::min(shortest, length);
                earliest = std::min(earliest, onset);
                latest = std::max(latest, onset);
                if (std::abs(length - own) > LENGTH_SLACK_MS)
                    faults << QString("%1 heard for %2 ms of %3").arg(CUES[c]).arg(length).arg(own);
                if (onset > ONSET_LIMIT_MS)
                    faults << QString("%1 started %2 ms late").arg(CUES[c]).arg(onset);
            }
            qInfo("| %-8s | %d | %d | %.1f (%.1f) | %.1f..%.1f |", CUES[c], PLAYS, heard,
                  heard ? shortest : 0.0, own, heard ? earliest : 0.0, heard ? latest : 0.0);
            if (heard != PLAYS)
                faults << QString("%1 heard %2 times of %3").arg(CUES[c]).arg(heard).arg(PLAYS);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join("; ")));
    }

    // A tone cut off by itself again and again, at points of every phase: each cut fades
    // out, so no step between two samples of the recording is much steeper than the
    // tone's own (a cut dead at full swing is a step of up to the whole amplitude).
    void aCueCutOffByTheNextFadesOutWithoutAClick() {
        // 245 Hz at 22050 samples a second: 90 samples a period, so a second of it begins
        // and ends at zero.
        constexpr int RATE = 22050, PERIOD = 90, AMPLITUDE = 16000;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Sound"));
        QByteArray data;
        for (int i = 0; i < RATE; ++i) {
            const auto v = qint16(std::lround(AMPLITUDE * std::sin(2 * M_PI * i / PERIOD)));
            data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
        }
        QFile tone(dir.filePath("Sound/Tone.wav"));
        QVERIFY(tone.open(QIODevice::WriteOnly));
        const auto le = [](quint32 v, int bytes) {
            QByteArray b;
            for (int i = 0; i < bytes; ++i)
                b.append(char((v >> (8 * i)) & 0xff));
            return b;
        };
        tone.write("RIFF" + le(36 + quint32(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
                   le(1, 2) + le(RATE, 4) + le(RATE * 2, 4) + le(2, 2) + le(16, 2) + "data" +
                   le(quint32(data.size()), 4) + data);
        tone.close();
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        Recording recording(*server, RATE);
        QVERIFY(recording.started());
        for (int cut = 0; cut < 8; ++cut) {
            trivens::platform::PlayCue("Tone.wav", false);
            WaitUntil(Clock::now() + milliseconds(200 + 7 * cut));
        }
        WaitUntil(Clock::now() + milliseconds(1200));
        recording.stop();
        QDir::setCurrent(old);
        const std::vector<std::int16_t> heard = recording.samples();
        int steepest = 0;
        for (std::size_t i = 1; i < heard.size(); ++i)
            steepest = std::max(steepest, std::abs(heard[i] - heard[i - 1]));
        const double own = 2 * M_PI * AMPLITUDE / PERIOD;
        QVERIFY2(steepest < 2 * own,
                 qPrintable(QString("a step of %1 in a tone of %2").arg(steepest).arg(own)));
        // Every cut was heard, not left out.
        QCOMPARE(Bursts(heard, RATE).size(), std::size_t(1));
    }

    // Switched off, the cue playing stops at once, no cue is heard and a synchronous
    // one does not wait; switched on, the next is heard.
    void switchedOffNothingIsHeard() {
        const int rate = cues[0].rate;
        Recording recording(*server, rate);
        QVERIFY(recording.started());
        const Clock::time_point start = Clock::now();
        trivens::platform::PlayCue("Sabot.wav", false);
        WaitUntil(start + milliseconds(200));
        const Clock::time_point off = Clock::now();
        trivens::platform::SetSoundOn(false);
        trivens::platform::PlayCue("NewGame.wav", true);
        const double held = duration<double, std::milli>(Clock::now() - off).count();
        WaitUntil(Clock::now() + milliseconds(600));
        trivens::platform::SetSoundOn(true);
        const Clock::time_point on = Clock::now();
        trivens::platform::PlayCue("ClickHod.wav", false);
        WaitUntil(on + milliseconds(400));
        recording.stop();
        QVERIFY2(held < 50, qPrintable(QString::number(held)));
        const std::vector<Burst> bursts = Bursts(recording.samples(), rate);
        QCOMPARE(bursts.size(), std::size_t(2));
        const double stopped =
            duration<double, std::milli>(recording.timeOf(bursts[0].last) - off).count();
        QVERIFY2(stopped < 50, qPrintable(QString("Sabot went on %1 ms").arg(stopped)));
        QCOMPARE(Answer(bursts, recording, on), &bursts[1]);
    }

    // The device goes away and another takes its place; then the whole server restarts.
    // Each time the next cue is heard on what is there now.
    void theNextCueFindsANewDeviceAndARestartedServer() {
        QVERIFY(heardOnce("ClickHod"));
        QVERIFY(server->removeSink());
        QVERIFY(server->addSink());
        QVERIFY(heardOnce("ClickMut"));
        server->stop();
        trivens::platform::PlayCue("No.wav", false); // no server: unheard, and no harm
        QVERIFY2(server->start(), qPrintable(server->failure()));
        QVERIFY(heardOnce("Zahvat"));
    }

    // With the server gone every cue is silent at once, the synchronous one too, and
    // nothing is printed.
    void withoutAServerCuesAreSilentAndQuick() {
        server->stop();
        QTemporaryFile caught;
        QVERIFY(caught.open());
        fflush(stderr);
        const int kept = dup(2);
        dup2(caught.handle(), 2);
        const Clock::time_point start = Clock::now();
        for (const char* cue : CUES)
            trivens::platform::PlayCue(QString(cue) + ".wav", QString(cue) == "NewGame");
        const double took = duration<double, std::milli>(Clock::now() - start).count();
        fflush(stderr);
        dup2(kept, 2);
        close(kept);
        QCOMPARE(caught.readAll(), QByteArray());
        QVERIFY2(took < 100, qPrintable(QString::number(took)));
    }

    void cleanupTestCase() { server.reset(); }
};

// Without a server the whole program is a skip, and says so to CTest.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SoundServerTest test;
    const int failed = QTest::qExec(&test, argc, argv);
    return test.skipped ? 77 : failed;
}
#include "sound_server_test.moc"
