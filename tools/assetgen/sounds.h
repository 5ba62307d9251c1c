// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sound cues, synthesised from sine waves, noise and envelopes, and the
// wave file format they are stored in.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int SAMPLE_RATE = 22050;

// "NewGame", "ClickHod", "ClickMut", "Zahvat", "No", "Attak", "Smeh_1", "Smeh_2", "Sabot".
const std::vector<QString>& CueNames();

// The cue as 16-bit samples, faded in and out and brought to the common loudness.
std::vector<int16_t> Cue(const QString& name);

// A mono 16-bit PCM wave file at SAMPLE_RATE.
QByteArray WaveFile(const std::vector<int16_t>& samples);

} // namespace assetgen
