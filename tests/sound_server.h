// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A real sound server of the test's own, started in a temporary runtime folder: PulseAudio,
// or PipeWire with its pulse server, its session manager and a session bus of its own,
// each with one null sink "rec" whose monitor can be recorded. Every client of this
// process (the game's cue player, pactl, parecord) is pointed at it through PULSE_SERVER.
// As root, PulseAudio runs as the user nobody: it will not run as root but system-wide.
#pragma once

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace trivens::testing {

using Clock = std::chrono::steady_clock;

// A program run by this process, its output piped to us or to a log file, ended by its
// own process id (setpriv, of util-linux, makes it end with this process too).
class Child {
public:
    Child(const QStringList& argv, const QStringList& extraEnvironment, const QString& log,
          bool pipeOutput) {
        std::vector<std::string> args, env;
        // Each ends with this process, even when a test is killed halfway.
        if (argv.value(0) != "setpriv")
            args = {"setpriv", "--pdeathsig", "TERM"};
        for (const QString& a : argv)
            args.push_back(a.toStdString());
        for (const QString& e : extraEnvironment)
            env.push_back(e.toStdString());
        // The given variables replace those of this process.
        for (char** e = environ; *e; ++e) {
            const std::string name = std::string(*e).substr(0, std::string(*e).find('=') + 1);
            if (std::none_of(env.begin(), env.end(),
                             [&](const std::string& v) { return v.rfind(name, 0) == 0; }))
                env.emplace_back(*e);
        }
        std::vector<char*> argp, envp;
        for (std::string& a : args)
            argp.push_back(a.data());
        for (std::string& e : env)
            envp.push_back(e.data());
        argp.push_back(nullptr);
        envp.push_back(nullptr);
        int pipeFds[2] = {-1, -1};
        if (pipeOutput && pipe2(pipeFds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const std::string logPath = log.toStdString();
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        if (pipeOutput)
            posix_spawn_file_actions_adddup2(&files, pipeFds[1], 1);
        else
            posix_spawn_file_actions_addopen(&files, 1, logPath.c_str(),
                                             O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_addopen(&files, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        if (posix_spawnp(&pid_, argp[0], &files, nullptr, argp.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        if (pipeOutput) {
            close(pipeFds[1]);
            output_ = pipeFds[0];
        }
    }
    ~Child() {
        stop();
        if (output_ >= 0)
            close(output_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int output() const { return output_; }
    bool running() { return pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == 0; }
    // Waits for the end and gives the exit code; -1 when it did not end normally.
    int wait() {
        if (pid_ > 0 && waitpid(pid_, &status_, 0) == pid_)
            pid_ = -1;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    void stop() {
        if (pid_ <= 0)
            return;
        if (running())
            kill(pid_, SIGTERM);
        waitpid(pid_, &status_, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    int output_ = -1;
};

// Runs a program to its end; its exit code.
inline int Run(const QStringList& argv, const QString& log) {
    Child child(argv, {}, log, false);
    return child.wait();
}

class SoundServer {
public:
    enum class Kind { PulseAudio, PipeWire };

    // The server the environment names in TRIVENS_SOUND_SERVER ("pulseaudio" unless it
    // says "pipewire").
    static Kind FromEnvironment() {
        return qEnvironmentVariable("TRIVENS_SOUND_SERVER") == "pipewire" ? Kind::PipeWire
                                                                          : Kind::PulseAudio;
    }
    static const char* Name(Kind kind) {
        return kind == Kind::PipeWire ? "PipeWire" : "PulseAudio";
    }

    explicit SoundServer(Kind kind) : kind_(kind) {
        folder_.setAutoRemove(true);
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ExeGroup |
                                                  QFile::ExeOther);
        runtime_ = folder_.filePath("run");
        home_ = folder_.filePath("home");
        QDir().mkpath(runtime_);
        QDir().mkpath(home_);
        chmod(runtime_.toLocal8Bit().constData(), 0700);
        qputenv("PULSE_SERVER", ("unix:" + runtime_ + "/pulse/native").toLocal8Bit());
    }
    ~SoundServer() { stop(); }

    // Why the server could not be started; empty once it runs.
    const QString& failure() const { return failure_; }
    QString log() const { return folder_.filePath("server.log"); }

    bool start() {
        failure_.clear();
        const QStringList programs =
            kind_ == Kind::PipeWire ? QStringList{"pipewire",    "wireplumber", "pipewire-pulse",
                                                  "dbus-daemon", "pactl",       "parecord"}
                                    : QStringList{"pulseaudio", "pactl", "parecord"};
        for (const QString& program : programs)
            if (QStandardPaths::findExecutable(program).isEmpty())
                return fail(program + " is not installed");
        // The server's settings, state and caches all go to its own home, which the user
        // nobody may write where the server runs as nobody.
        const QStringList env = {"XDG_RUNTIME_DIR=" + runtime_,
                                 "HOME=" + home_,
                                 "XDG_CONFIG_HOME=" + home_ + "/.config",
                                 "XDG_STATE_HOME=" + home_ + "/.local/state",
                                 "XDG_DATA_HOME=" + home_ + "/.local/share",
                                 "XDG_CACHE_HOME=" + home_ + "/.cache",
                                 "DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime_ + "/bus"};
        if (kind_ == Kind::PulseAudio) {
            const QString script = folder_.filePath("server.pa");
            QFile pa(script);
            if (!pa.open(QIODevice::WriteOnly))
                return fail("cannot write " + script);
            pa.write("load-module module-native-protocol-unix auth-anonymous=1\n"
                     "load-module module-null-sink sink_name=rec\n"
                     "set-default-sink rec\n"
                     "load-module module-suspend-on-idle\n");
            pa.close();
            QStringList argv = {"pulseaudio",         "-n", "-F", script, "--exit-idle-time=-1",
                                "--log-target=stderr"};
            if (geteuid() == 0) {
                if (chown(runtime_.toLocal8Bit().constData(), 65534, 65534) != 0 ||
                    chown(home_.toLocal8Bit().constData(), 65534, 65534) != 0)
                    return fail("cannot hand the runtime folder to nobody");
                argv = QStringList{"setpriv",       "--pdeathsig",   "TERM",
                                   "--reuid=65534", "--regid=65534", "--clear-groups"} +
                       argv;
            }
            processes_.push_back(std::make_unique<Child>(argv, env, log(), false));
        } else {
            // WirePlumber 0.4 would watch the login manager's seats for Bluetooth and end at
            // its start where there is none to watch (a minimal system, a container): the
            // tests' sound needs no Bluetooth.
            const QString bluetooth = home_ + "/.config/wireplumber/bluetooth.lua.d";
            QFile noSeats(bluetooth + "/51-no-seats.lua");
            if (!QDir().mkpath(bluetooth) || !noSeats.open(QIODevice::WriteOnly) ||
                noSeats.write("bluez_monitor.properties[\"with-logind\"] = false\n") < 0)
                return fail("cannot write " + noSeats.fileName());
            noSeats.close();
            processes_.push_back(
                std::make_unique<Child>(QStringList{"dbus-daemon", "--session", "--nofork",
                                                    "--address=unix:path=" + runtime_ + "/bus"},
                                        env, log(), false));
            if (!waitUntil([&] { return QFile::exists(runtime_ + "/bus"); }))
                return fail("the session bus did not start");
            for (const char* program : {"pipewire", "wireplumber", "pipewire-pulse"})
                processes_.push_back(
                    std::make_unique<Child>(QStringList{program}, env, log(), false));
        }
        if (!waitUntil([&] { return pactl({"info"}) == 0; }))
            return fail(QString(Name(kind_)) + " did not answer; see " + log());
        if (kind_ == Kind::PipeWire && !addSink())
            return fail("no null sink on PipeWire");
        return true;
    }

    void stop() {
        for (auto p = processes_.rbegin(); p != processes_.rend(); ++p)
            (*p)->stop();
        processes_.clear();
    }

    int pactl(const QStringList& args) const { return Run(QStringList{"pactl"} + args, log()); }

    // The sink goes away, as a device unplugged does, and another of the same name comes.
    bool removeSink() { return pactl({"unload-module", "module-null-sink"}) == 0; }
    bool addSink() {
        return pactl({"load-module", "module-null-sink", "sink_name=rec"}) == 0 && waitUntil([&] {
                   return pactl({"set-default-sink", "rec"}) == 0;
               });
    }

    template <class Condition> static bool waitUntil(Condition done, int ms = 10000) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (Clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    bool fail(const QString& why) {
        stop();
        failure_ = why;
        return false;
    }

    Kind kind_;
    QTemporaryDir folder_;
    QString runtime_, home_, failure_;
    std::vector<std::unique_ptr<Child>> processes_;
};

// The monitor of the sink "rec" as it is heard, mono 16-bit at `rate`, recorded with a
// small latency (a larger one bunches the sound up) while this object lives. Each sample
// has a time on this process's clock: the latest its arrival allows.
class Recording {
public:
    Recording(const SoundServer& server, int rate) : rate_(rate) {
        recorder_ = std::make_unique<Child>(
            QStringList{"parecord", "--raw", "--latency-msec=10", "-d", "rec.monitor",
                        "--format=s16le", "--rate=" + QString::number(rate), "--channels=1"},
            QStringList{}, server.log(), true);
        reader_ = std::thread([this] { read(); });
    }
    ~Recording() { stop(); }

    bool started() {
        return SoundServer::waitUntil([&] { return heard() > std::size_t(rate_ / 10); }, 5000);
    }
    void stop() {
        if (recorder_)
            recorder_->stop();
        if (reader_.joinable())
            reader_.join();
        recorder_.reset();
    }
    std::size_t heard() const {
        std::lock_guard lock(mutex_);
        return samples_.size();
    }
    std::vector<std::int16_t> samples() const {
        std::lock_guard lock(mutex_);
        return samples_;
    }
    // When a sample was heard, at the latest: each later delivery bounds it by its own
    // arrival less the samples that came after it (a server that paused its sink only
    // makes that bound later). The tightest bound of the next second of deliveries.
    Clock::time_point timeOf(std::int64_t sample) const {
        std::lock_guard lock(mutex_);
        auto a = std::lower_bound(arrivals_.begin(), arrivals_.end(), sample,
                                  [](const Arrival& x, std::int64_t s) { return x.end <= s; });
        Clock::time_point best = Clock::time_point::max();
        for (const auto stop = a + std::min<std::ptrdiff_t>(arrivals_.end() - a, 200); a != stop;
             ++a)
            best = std::min(best,
                            a->at - std::chrono::microseconds((a->end - sample) * 1000000 / rate_));
        return best;
    }

private:
    void read() {
        char buffer[4096];
        std::vector<char> carry;
        for (;;) {
            const ssize_t n = ::read(recorder_->output(), buffer, sizeof buffer);
            if (n <= 0)
                return;
            const Clock::time_point now = Clock::now();
            carry.insert(carry.end(), buffer, buffer + n);
            std::lock_guard lock(mutex_);
            for (std::size_t i = 0; i + 1 < carry.size(); i += 2)
                samples_.push_back(
                    std::int16_t(std::uint8_t(carry[i]) | (std::uint8_t(carry[i + 1]) << 8)));
            carry.erase(carry.begin(),
                        carry.begin() + std::ptrdiff_t(carry.size() & ~std::size_t(1)));
            arrivals_.push_back({std::int64_t(samples_.size()), now});
        }
    }

    // The samples up to `end` had all been heard by `at`.
    struct Arrival {
        std::int64_t end;
        Clock::time_point at;
    };

    int rate_;
    std::unique_ptr<Child> recorder_;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::vector<Arrival> arrivals_;
};

// A stretch of sound: the first and the last sample louder than the threshold, with no
// silence between them longer than the gap.
struct Burst {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// What a listener hears as separate sounds; quieter samples than 1 % of full scale count
// as silence, and a silence of 80 ms or more parts two sounds.
inline std::vector<Burst> Bursts(const std::vector<std::int16_t>& mono, int rate) {
    constexpr int THRESHOLD = 328;
    const std::int64_t gap = std::int64_t(rate) * 80 / 1000;
    std::vector<Burst> bursts;
    for (std::int64_t i = 0; i < std::int64_t(mono.size()); ++i) {
        if (std::abs(int(mono[std::size_t(i)])) <= THRESHOLD)
            continue;
        if (!bursts.empty() && i - bursts.back().last < gap)
            bursts.back().last = i;
        else
            bursts.push_back({i, i});
    }
    return bursts;
}

} // namespace trivens::testing
