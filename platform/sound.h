// Sound cues: wave files named relative to a folder "Sound", played asynchronously
// (a new cue cuts off the one playing) or synchronously (returns when it has ended).
// A missing file gives the desktop's beep; without an audio device the game is silent.
#pragma once

#include <QString>
#include <QStringList>

namespace trivens::platform {

// The folders searched for a cue, in order: "Sound" in the current directory, beside
// the program, then the installed data folder.
QStringList SoundFolders();

// The first folder holding `file`, joined with it; empty when none does.
QString FindSoundFile(const QString& file, const QStringList& folders);

// Length of a PCM wave file in milliseconds, from its header; 0 when unreadable.
int WaveLengthMs(const QString& path);

// `file` is the cue's name inside the sound folder, "ClickHod.wav".
void PlayCue(const QString& file, bool synchronous);

} // namespace trivens::platform
