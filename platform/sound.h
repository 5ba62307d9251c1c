// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound cues: wave files named relative to a folder "Sound", played asynchronously
// (a new cue cuts off the one playing) or synchronously (returns when it has ended).
// A missing file gives the desktop's beep; without an audio device the game is silent.
#pragma once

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

// Length in milliseconds of the sound of a PCM wave file: the data its header announces,
// but no more than the file holds. Nothing when the file is unreadable or its header makes
// no sense (no RIFF and WAVE, no format before the data, a byte rate of 0); such a cue
// plays nothing.
std::optional<std::int64_t> WaveLengthMs(const QString& path);

// How long a synchronous cue of that length holds the window: its length, but a few
// seconds at most; 0 for a cue that plays nothing.
int SyncCueWaitMs(std::optional<std::int64_t> lengthMs);

// `file` is the cue's name inside the sound folder, "ClickHod.wav". A synchronous cue
// returns when it has ended, or after a few seconds at most.
void PlayCue(const QString& file, bool synchronous);

} // namespace trivens::platform
