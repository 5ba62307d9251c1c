// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound cues: wave files named relative to a folder "Sound", played asynchronously
// (a new cue cuts off the one playing) or synchronously (returns when it has ended).
// A missing file gives the desktop's beep; without a sound server the game is silent.
#pragma once

#include "platform/sound_output.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace trivens::platform {

// The folders searched for a cue, in order: "Sound" in the current directory, beside
// the program, then the installed data folder.
QStringList SoundFolders();

// The first folder holding `file`, joined with it; empty when none does.
QString FindSoundFile(const QString& file, const QStringList& folders);

// The samples of a PCM wave file (8, 16, 24 or 32 bits an integer sample, up to eight
// channels) as 16-bit samples: the data its header announces, but no more than the file
// holds. Nothing when the file is unreadable, its header makes no sense (no RIFF and
// WAVE, no format before the data, no sample rate) or it holds another kind of sound;
// such a cue plays nothing.
std::optional<Pcm> DecodeWave(const QString& path);

// How long a synchronous cue of that length holds the window: its length, but a few
// seconds at most; 0 for a cue that plays nothing.
int SyncCueWaitMs(std::optional<std::int64_t> lengthMs);

// `file` is the cue's name inside the sound folder, "ClickHod.wav". A synchronous cue
// returns when it has ended, or after a few seconds at most. Each file is read once, on
// its first play.
void PlayCue(const QString& file, bool synchronous);

// Whether cues play at all; on until switched off. Off, a cue plays nothing and a
// synchronous one returns at once.
void SetSoundOn(bool on);
bool SoundOn();

} // namespace trivens::platform
