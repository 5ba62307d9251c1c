// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one audio output of the game's cues: a single playback stream of the sound server
// (PulseAudio, or PipeWire's pulse server), opened on the first cue and kept for the run.
// The cue's samples are handed over from memory a few milliseconds ahead of the speaker,
// so a new cue takes over from the playing one almost at once, after a short fade that
// keeps the cut from clicking. Where the server goes away or restarts, the next cue
// connects again; without a server every cue is silently dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace trivens::platform {

// Decoded samples of a cue: 16-bit signed, channels interleaved.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const { return channels ? std::int64_t(samples.size()) / channels : 0; }
    std::int64_t lengthMs() const { return rate ? frames() * 1000 / rate : 0; }
};

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Starts `cue` now, fading out the cue still playing. False when no server takes it
    // (none running, none reachable in a moment, or no device to play on).
    bool play(std::shared_ptr<const Pcm> cue);
    // The cue playing fades out at once.
    void stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace trivens::platform
