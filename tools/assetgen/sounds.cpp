// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetgen/sounds.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace assetgen {
namespace {

constexpr double TAU = 2 * std::numbers::pi;
using Signal = std::vector<double>;

int Samples(double seconds) {
    return int(std::lround(seconds * SAMPLE_RATE));
}

// Every sound part ends on a 5 ms fade, so that cutting it off never clicks.
double EndFade(int i, int n) {
    return std::min(1.0, (n - i) / (0.005 * SAMPLE_RATE));
}

// A tone whose frequency and level follow functions of the time since its start,
// added into the signal from start for the given duration. Harmonics k get 1/k^tilt.
void AddTone(Signal& s, double start, double duration, const std::function<double(double)>& freq,
             const std::function<double(double)>& level, int harmonics = 1, double tilt = 1) {
    const int first = Samples(start), n = Samples(duration);
    if (int(s.size()) < first + n)
        s.resize(first + n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / SAMPLE_RATE;
        const double f = freq(t);
        double v = 0;
        for (int k = 1; k <= harmonics && k * f < SAMPLE_RATE / 2.2; ++k)
            v += std::sin(k * phase) / std::pow(k, tilt);
        s[first + i] += level(t) * EndFade(i, n) * v;
        phase += TAU * f / SAMPLE_RATE;
    }
}

// White noise from a fixed seed, shaped by a level function.
void AddNoise(Signal& s, double start, double duration, const std::function<double(double)>& level,
              uint32_t seed) {
    const int first = Samples(start), n = Samples(duration);
    if (int(s.size()) < first + n)
        s.resize(first + n);
    uint32_t state = seed;
    for (int i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = (state >> 8) / double(1 << 24) * 2 - 1;
        s[first + i] += level(double(i) / SAMPLE_RATE) * EndFade(i, n) * white;
    }
}

// Second-order filter of the usual audio cookbook kind, run over a copy that is
// 60 ms longer than its input so that the filter rings out instead of stopping short.
enum class Pass { Low, Band };
Signal Filter(const Signal& in, Pass pass, double freq, double q) {
    const double w = TAU * freq / SAMPLE_RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double b0, b1, b2;
    if (pass == Pass::Low) {
        b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
    } else {
        b0 = alpha, b1 = 0, b2 = -alpha;
    }
    const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
    Signal out(in.size() + Samples(0.06));
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double x = i < in.size() ? in[i] : 0.0;
        const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        out[i] = y;
    }
    return out;
}

void Add(Signal& into, const Signal& s, double gain = 1) {
    into.resize(std::max(into.size(), s.size()));
    for (size_t i = 0; i < s.size(); ++i)
        into[i] += gain * s[i];
}

// Envelopes, t in seconds from the start of the note.
auto Decay(double tau) {
    return [tau](double t) { return std::exp(-t / tau); };
}
auto Note(double attack, double length, double release) {
    return [=](double t) {
        if (t < attack)
            return t / attack;
        if (t < length - release)
            return 1.0;
        return std::max(0.0, (length - t) / release);
    };
}
auto Constant(double f) {
    return [f](double) { return f; };
}

// A brassy note: many harmonics, a soft attack and a slight vibrato.
void AddBrass(Signal& s, double start, double length, double freq, double level) {
    auto env = Note(0.02, length, 0.06);
    AddTone(
        s, start, length, [=](double t) { return freq * (1 + 0.004 * std::sin(TAU * 6 * t)); },
        [=](double t) { return level * env(t); }, 8, 1.3);
}

// One laughing syllable: a voiced buzz through two vowel resonances, after a breath.
Signal Syllable(double pitch, double fall, double length, double formant1, double formant2,
                uint32_t seed) {
    Signal voice, breath;
    auto env = Note(0.012, length, 0.05);
    AddTone(
        voice, 0.02, length, [=](double t) { return pitch * (1 - fall * t / length); },
        [=](double t) { return env(t); }, 30, 1.0);
    AddNoise(
        breath, 0, 0.05, [](double t) { return 0.5 * std::min(1.0, t / 0.006) * (1 - t / 0.05); },
        seed);
    Signal out = Filter(voice, Pass::Band, formant1, 5);
    Add(out, Filter(voice, Pass::Band, formant2, 6), 0.6);
    Add(out, Filter(breath, Pass::Band, 1500, 1.5));
    return out;
}

void Place(Signal& into, const Signal& s, double start, double gain = 1) {
    Signal shifted(Samples(start), 0.0);
    shifted.insert(shifted.end(), s.begin(), s.end());
    Add(into, shifted, gain);
}

// The turn: a soft wooden tock.
Signal TurnClick() {
    Signal s;
    AddTone(s, 0, 0.12, Constant(1250), Decay(0.006));
    AddTone(s, 0, 0.12, Constant(620), [](double t) { return 0.7 * std::exp(-t / 0.018); });
    Signal tap;
    AddNoise(
        tap, 0, 0.01, [](double t) { return 0.6 * (1 - t / 0.01); }, 7);
    Add(s, Filter(tap, Pass::Low, 2500, 0.7));
    return Filter(s, Pass::Low, 4000, 0.7);
}

// Mutation mode: two quick rising plips, lighter than the turn's click.
Signal MutationClick() {
    Signal s;
    for (int i = 0; i < 2; ++i) {
        const double from = 700 + 300 * i;
        AddTone(
            s, 0.065 * i, 0.07, [=](double t) { return from * (1 + 6 * t); },
            [](double t) { return std::min(1.0, t / 0.003) * std::exp(-t / 0.015); });
    }
    s.resize(Samples(0.16));
    return s;
}

// A capture: a wet gulp sliding down, then a small bubble popping up.
Signal Capture() {
    Signal s;
    AddTone(
        s, 0, 0.22, [](double t) { return 420 * std::exp(-t / 0.07) + 90; },
        [](double t) {
            return std::min(1.0, t / 0.01) * (1 - t / 0.22) * (0.8 + 0.2 * std::sin(TAU * 28 * t));
        },
        3, 2);
    AddTone(
        s, 0.24, 0.1, [](double t) { return 160 + 4000 * t; },
        [](double t) { return 0.7 * std::min(1.0, t / 0.005) * std::exp(-t / 0.03); });
    Signal squelch;
    AddNoise(
        squelch, 0, 0.3, [](double t) { return 0.8 * std::exp(-t / 0.06); }, 21);
    Add(s, Filter(squelch, Pass::Band, 700, 3));
    s.resize(Samples(0.42));
    return Filter(s, Pass::Low, 3000, 0.7);
}

// A refusal: a dull low buzz with a beating second voice.
Signal Refusal() {
    Signal s;
    auto env = Note(0.01, 0.34, 0.06);
    AddTone(s, 0, 0.34, Constant(98), env, 15, 0.8);
    AddTone(
        s, 0, 0.34, Constant(104), [&](double t) { return 0.7 * env(t); }, 15, 0.8);
    return Filter(s, Pass::Low, 900, 0.8);
}

// A won attack: a hit, then a short rising call of horns.
Signal Attack() {
    Signal s, hit;
    AddNoise(hit, 0, 0.12, Decay(0.025), 33);
    s = Filter(hit, Pass::Band, 1800, 0.9);
    AddTone(
        s, 0, 0.15, [](double t) { return 150 * std::exp(-t / 0.05) + 55; }, Decay(0.04));
    AddBrass(s, 0.07, 0.12, 392.0, 0.45);
    AddBrass(s, 0.19, 0.12, 493.9, 0.45);
    AddBrass(s, 0.31, 0.34, 587.3, 0.5);
    AddBrass(s, 0.31, 0.34, 784.0, 0.25);
    return s;
}

// A lost attack: a quick, high, mocking "ha-ha-ha-ha".
Signal LostAttackLaugh() {
    Signal s;
    const double pitch[] = {330, 310, 290, 265};
    for (int i = 0; i < 4; ++i)
        Place(s, Syllable(pitch[i], 0.18, 0.09, 800, 1250, 40 + i), 0.15 * i);
    s.resize(Samples(0.7));
    return s;
}

// A lost game: a slower, deeper "ho-ho-ho-hooo" that falls away.
Signal LostGameLaugh() {
    Signal s;
    const double pitch[] = {200, 185, 170};
    for (int i = 0; i < 3; ++i)
        Place(s, Syllable(pitch[i], 0.15, 0.11, 520, 900, 50 + i), 0.17 * i);
    Place(s, Syllable(160, 0.35, 0.22, 520, 900, 53), 0.51);
    s.resize(Samples(0.8));
    return s;
}

// A sabotage: an ominous low stab under a two-tone alarm.
Signal Sabotage() {
    Signal s;
    for (double f : {73.4, 103.8, 110.0})
        AddTone(
            s, 0, 0.75, Constant(f),
            [](double t) { return 0.35 * Note(0.01, 0.75, 0.2)(t) * std::exp(-t / 0.4); }, 10, 1);
    s = Filter(s, Pass::Low, 700, 0.9);
    for (int i = 0; i < 4; ++i) {
        const double f = i % 2 ? 660 : 880;
        AddTone(s, 0.04 + 0.17 * i, 0.16, Constant(f), Note(0.008, 0.16, 0.03), 5, 1.5);
    }
    s.resize(Samples(0.76));
    return s;
}

// The start of a game: a rising run into a bright held chord.
Signal NewGame() {
    Signal s;
    const double run[] = {261.6, 329.6, 392.0, 523.3};
    for (int i = 0; i < 4; ++i)
        AddBrass(s, 0.12 * i, 0.16, run[i], 0.45);
    for (double f : {523.3, 659.3, 784.0})
        AddBrass(s, 0.48, 0.9, f, 0.3);
    Signal swell;
    AddNoise(
        swell, 0, 0.5, [](double t) { return 0.25 * t / 0.5; }, 61);
    Add(s, Filter(swell, Pass::Band, 3000, 1.2));
    AddTone(
        s, 0, 0.5, [](double t) { return 130.8 * (1 + t); }, [](double t) { return 0.3 * t / 0.5; },
        6, 1.5);
    s.resize(Samples(1.4));
    return s;
}

const std::map<QString, Signal (*)()>& Synths() {
    static const std::map<QString, Signal (*)()> synths = {
        {"NewGame", NewGame},
        {"ClickHod", TurnClick},
        {"ClickMut", MutationClick},
        {"Zahvat", Capture},
        {"No", Refusal},
        {"Attak", Attack},
        {"Smeh_1", LostGameLaugh},
        {"Smeh_2", LostAttackLaugh},
        {"Sabot", Sabotage},
    };
    return synths;
}

// Loudest 50 ms stretch, the measure of how loud a cue sounds.
double ShortTermRms(const Signal& s) {
    const int window = Samples(0.05);
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += s[i] * s[i];
        if (int(i) >= window)
            sum -= s[i - window] * s[i - window];
        best = std::max(best, sum);
    }
    return std::sqrt(best / window);
}

} // namespace

const std::vector<QString>& CueNames() {
    static const std::vector<QString> names = {"NewGame", "ClickHod", "ClickMut", "Zahvat", "No",
                                               "Attak",   "Smeh_1",   "Smeh_2",   "Sabot"};
    return names;
}

std::vector<int16_t> Cue(const QString& name) {
    Signal s = Synths().at(name)();
    // Short fades on both ends: no click when a cue starts or is cut off at its end.
    const int fadeIn = Samples(0.003), fadeOut = Samples(0.012);
    for (int i = 0; i < fadeIn && i < int(s.size()); ++i)
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn);
    for (int i = 0; i < fadeOut && i < int(s.size()); ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut);
    // The same loudness for every cue, but never closer than -1 dB to full scale.
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    const double gain = std::min(0.22 / ShortTermRms(s), 0.89 / peak);
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767));
    return out;
}

QByteArray WaveFile(const std::vector<int16_t>& samples) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray file;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        file.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        file.append(b, 2);
    };
    file.append("RIFF");
    u32(36 + dataBytes);
    file.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(SAMPLE_RATE);
    u32(SAMPLE_RATE * 2);
    u16(2);
    u16(16);
    file.append("data");
    u32(dataBytes);
    for (int16_t v : samples)
        u16(quint16(v));
    return file;
}

} // namespace assetgen
