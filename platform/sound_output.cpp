// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sound_output.h"

#include <dlfcn.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace trivens::platform {

namespace {

// The sound server's client library, loaded with the first cue rather than with the
// program: a start, and a game without sound, go without it and the dozen libraries it
// brings. Its functions are called through these pointers, under their own names.
#define TRIVENS_PULSE_FUNCTIONS(X)                                                                 \
    X(pa_context_connect)                                                                          \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_get_state)                                                                        \
    X(pa_context_new_with_proplist)                                                                \
    X(pa_context_set_state_callback)                                                               \
    X(pa_context_unref)                                                                            \
    X(pa_frame_size)                                                                               \
    X(pa_gettimeofday)                                                                             \
    X(pa_operation_get_state)                                                                      \
    X(pa_operation_unref)                                                                          \
    X(pa_proplist_free)                                                                            \
    X(pa_proplist_new)                                                                             \
    X(pa_proplist_sets)                                                                            \
    X(pa_sample_spec_equal)                                                                        \
    X(pa_sample_spec_valid)                                                                        \
    X(pa_stream_begin_write)                                                                       \
    X(pa_stream_cancel_write)                                                                      \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_get_timing_info)                                                                   \
    X(pa_stream_new_with_proplist)                                                                 \
    X(pa_stream_set_state_callback)                                                                \
    X(pa_stream_set_write_callback)                                                                \
    X(pa_stream_unref)                                                                             \
    X(pa_stream_update_timing_info)                                                                \
    X(pa_stream_writable_size)                                                                     \
    X(pa_stream_write)                                                                             \
    X(pa_threaded_mainloop_free)                                                                   \
    X(pa_threaded_mainloop_get_api)                                                                \
    X(pa_threaded_mainloop_lock)                                                                   \
    X(pa_threaded_mainloop_new)                                                                    \
    X(pa_threaded_mainloop_signal)                                                                 \
    X(pa_threaded_mainloop_start)                                                                  \
    X(pa_threaded_mainloop_stop)                                                                   \
    X(pa_threaded_mainloop_unlock)                                                                 \
    X(pa_threaded_mainloop_wait)                                                                   \
    X(pa_timeval_add)

namespace pulse {
#define TRIVENS_DECLARE(name) decltype(&::name) name = nullptr;
TRIVENS_PULSE_FUNCTIONS(TRIVENS_DECLARE)
#undef TRIVENS_DECLARE

// Once for the run; false, and no cue is heard, where the library is missing or lacks a
// function.
bool Load() {
    static const bool loaded = [] {
        void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        bool all = true;
#define TRIVENS_RESOLVE(name)                                                                      \
    name = reinterpret_cast<decltype(name)>(dlsym(library, #name));                                \
    all = all && name;
        TRIVENS_PULSE_FUNCTIONS(TRIVENS_RESOLVE)
#undef TRIVENS_RESOLVE
        return all;
    }();
    return loaded;
}
} // namespace pulse

// How far ahead of the speaker the stream is kept filled: how late the game may be to hand
// over more before the sound breaks up. The server renders in steps of about this size, so
// it is kept small. A new cue does not wait behind it: what has not begun to play is taken
// back and written over, all but a margin.
constexpr int AHEAD_MS = 30;
constexpr int MARGIN_MS = 10;
// The server asks for more once this much has been played.
constexpr int REFILL_MS = 10;
// A cue cut off by the next one fades out over this time instead of stopping dead.
constexpr int FADE_MS = 5;
// Silence handed over before a cue that starts from quiet and after one that ends: the
// server drops the first moment of a stream that starts again, and keeps back the last
// moment of one that runs dry in its resampler; both then land in silence.
constexpr int LEAD_MS = 5;
constexpr int TAIL_MS = 20;
// The longest the game waits for the server to answer before a cue goes unheard.
constexpr int ANSWER_MS = 1000;

std::uint32_t BytesFor(const pa_sample_spec& format, int ms) {
    return std::uint32_t(pulse::pa_frame_size(&format) *
                         std::max<std::uint32_t>(1, format.rate * ms / 1000));
}

} // namespace

struct SoundOutput::State {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_sample_spec format{};

    // The cue last handed to the server, kept while the server may still hold some of it,
    // and how many of its frames have been handed over; then how many frames of silence
    // have followed it.
    std::shared_ptr<const Pcm> current;
    std::int64_t position = 0;
    std::int64_t silenceAfter = 0;
    // While `current` fades out: the cue that follows it (none to fall silent), and the
    // frames of fade left.
    std::shared_ptr<const Pcm> next;
    std::int64_t fadeLeft = 0;
    std::int64_t fadeFrames = 0;
    // Frames of silence to hand over before anything else.
    std::int64_t silence = 0;
    // Where the next write goes: this many bytes back over what was handed over but has
    // not begun to play, or, after the stream ran dry, at the point playing now.
    std::int64_t rewind = 0;
    bool fromNow = false;

    // Waits, with the loop locked, until `done` holds or the server has not answered in
    // time; true when `done` holds.
    bool waitFor(const std::function<bool()>& done) {
        pa_mainloop_api* api = pulse::pa_threaded_mainloop_get_api(loop);
        bool late = false;
        timeval deadline{};
        pulse::pa_timeval_add(pulse::pa_gettimeofday(&deadline),
                              pa_usec_t(ANSWER_MS) * PA_USEC_PER_MSEC);
        pa_time_event* timer = api->time_new(
            api, &deadline,
            [](pa_mainloop_api*, pa_time_event*, const timeval*, void* flag) {
                *static_cast<bool*>(flag) = true;
            },
            &late);
        while (!done() && !late)
            pulse::pa_threaded_mainloop_wait(loop);
        api->time_free(timer);
        return done();
    }

    // Waits for a connection or a stream to come up: true once it is ready, false when it
    // failed or the server did not answer in time.
    template <class Object, class Status>
    bool settled(const Object* object, Status (*status)(const Object*), Status ready,
                 int (*good)(Status)) {
        waitFor([&] {
            const Status now = status(object);
            return now == ready || !good(now);
        });
        return status(object) == ready;
    }

    static void wake(void* self) {
        pulse::pa_threaded_mainloop_signal(static_cast<State*>(self)->loop, 0);
    }

    void dropStream() {
        if (stream) {
            pulse::pa_stream_set_state_callback(stream, nullptr, nullptr);
            pulse::pa_stream_set_write_callback(stream, nullptr, nullptr);
            pulse::pa_stream_disconnect(stream);
            pulse::pa_stream_unref(stream);
            stream = nullptr;
        }
        current.reset();
        next.reset();
        fadeLeft = 0;
        silence = 0;
        rewind = 0;
        fromNow = false;
    }

    void dropContext() {
        dropStream();
        if (context) {
            pulse::pa_context_set_state_callback(context, nullptr, nullptr);
            pulse::pa_context_disconnect(context);
            pulse::pa_context_unref(context);
            context = nullptr;
        }
    }

    // A connection to the server, made anew when the last one failed (the server quit or
    // restarted). Without a server the attempt fails at once.
    bool connect() {
        if (context && pulse::pa_context_get_state(context) == PA_CONTEXT_READY)
            return true;
        dropContext();
        pa_proplist* about = pulse::pa_proplist_new();
        pulse::pa_proplist_sets(about, PA_PROP_APPLICATION_NAME, "Тривены");
        pulse::pa_proplist_sets(about, PA_PROP_APPLICATION_ID, "trivens");
        pulse::pa_proplist_sets(about, PA_PROP_APPLICATION_ICON_NAME, "trivens");
        context = pulse::pa_context_new_with_proplist(pulse::pa_threaded_mainloop_get_api(loop),
                                                      nullptr, about);
        pulse::pa_proplist_free(about);
        if (!context)
            return false;
        pulse::pa_context_set_state_callback(
            context, [](pa_context*, void* self) { wake(self); }, this);
        // A game never starts a sound server of its own.
        if (pulse::pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
            !settled(context, pulse::pa_context_get_state, PA_CONTEXT_READY, PA_CONTEXT_IS_GOOD)) {
            dropContext();
            return false;
        }
        return true;
    }

    // The stream for cues of this format, opened anew when the format changes or the
    // server dropped the stream (its device went away with no other to move to).
    bool open(const Pcm& cue) {
        const pa_sample_spec wanted{PA_SAMPLE_S16NE, std::uint32_t(cue.rate),
                                    std::uint8_t(cue.channels)};
        if (stream && pulse::pa_stream_get_state(stream) == PA_STREAM_READY &&
            pulse::pa_sample_spec_equal(&wanted, &format))
            return true;
        dropStream();
        format = wanted;
        if (!pulse::pa_sample_spec_valid(&format))
            return false;
        pa_proplist* about = pulse::pa_proplist_new();
        pulse::pa_proplist_sets(about, PA_PROP_MEDIA_ROLE, "game");
        pulse::pa_proplist_sets(about, PA_PROP_MEDIA_NAME, "Звуки игры");
        stream = pulse::pa_stream_new_with_proplist(context, "Звуки игры", &format, nullptr, about);
        pulse::pa_proplist_free(about);
        if (!stream)
            return false;
        pulse::pa_stream_set_state_callback(
            stream, [](pa_stream*, void* self) { wake(self); }, this);
        pulse::pa_stream_set_write_callback(
            stream,
            [](pa_stream*, size_t bytes, void* self) { static_cast<State*>(self)->feed(bytes); },
            this);
        pa_buffer_attr buffer{};
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = BytesFor(format, AHEAD_MS);
        // Playback starts with the first frame handed over, not once the buffer is full.
        buffer.prebuf = std::uint32_t(pulse::pa_frame_size(&format));
        buffer.minreq = BytesFor(format, REFILL_MS);
        buffer.fragsize = std::uint32_t(-1);
        if (pulse::pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                              nullptr, nullptr) < 0 ||
            !settled(stream, pulse::pa_stream_get_state, PA_STREAM_READY, PA_STREAM_IS_GOOD)) {
            dropStream();
            return false;
        }
        return true;
    }

    // Fills `out` with up to `frames` frames of what is to be heard; returns how many.
    std::int64_t fill(std::int16_t* out, std::int64_t frames) {
        const int channels = format.channels;
        std::int64_t filled = 0;
        while (filled < frames) {
            const bool ended = !current || position >= current->frames();
            if (silence > 0) {
                const std::int64_t count = std::min(silence, frames - filled);
                std::fill_n(out + filled * channels, count * channels, std::int16_t(0));
                filled += count;
                silence -= count;
                if (ended)
                    silenceAfter += count;
                continue;
            }
            if (ended)
                break;
            const std::int16_t* from = current->samples.data() + position * channels;
            std::int16_t* to = out + filled * channels;
            if (fadeLeft > 0) {
                const std::int64_t count = std::min(fadeLeft, frames - filled);
                for (std::int64_t f = 0; f < count; ++f) {
                    // From just under full volume down to just above silence.
                    const std::int64_t gain = fadeLeft - f;
                    for (int c = 0; c < channels; ++c)
                        to[f * channels + c] =
                            std::int16_t(from[f * channels + c] * gain / (fadeFrames + 1));
                }
                filled += count;
                position += count;
                fadeLeft -= count;
                if (fadeLeft == 0)
                    begin(std::move(next), 0);
                continue;
            }
            const std::int64_t count = std::min(current->frames() - position, frames - filled);
            std::copy_n(from, count * channels, to);
            filled += count;
            position += count;
            if (position >= current->frames())
                silence = format.rate * TAIL_MS / 1000;
        }
        return filled;
    }

    // `cue` is the next to hand over, after `lead` frames of silence.
    void begin(std::shared_ptr<const Pcm> cue, std::int64_t lead) {
        current = std::move(cue);
        position = 0;
        silenceAfter = 0;
        silence = current ? lead : 0;
    }

    // Frames handed over that the server has not begun to play; 0 when it does not say.
    std::int64_t held() {
        pa_operation* update = pulse::pa_stream_update_timing_info(
            stream, [](pa_stream*, int, void* self) { wake(self); }, this);
        if (!update)
            return 0;
        waitFor([update] { return pulse::pa_operation_get_state(update) != PA_OPERATION_RUNNING; });
        pulse::pa_operation_unref(update);
        const pa_timing_info* timing = pulse::pa_stream_get_timing_info(stream);
        if (!timing || timing->write_index_corrupt || timing->read_index_corrupt)
            return 0;
        return (timing->write_index - timing->read_index) /
               std::int64_t(pulse::pa_frame_size(&format));
    }

    // The cue playing makes way at once for `cue` (for silence when there is none): what
    // the server holds of it but has not begun to play is taken back, but for a margin,
    // and written over with a short fade of it, then the new cue.
    void cutTo(std::shared_ptr<const Pcm> cue) {
        if (fadeLeft > 0) { // a fade already under way leads to the newest cue
            next = std::move(cue);
            return;
        }
        const std::int64_t margin = format.rate * MARGIN_MS / 1000;
        const std::int64_t unplayed = current ? held() : 0;
        if (unplayed <= margin) {
            // The stream has run dry, or all but: the cue starts where the sound is now.
            begin(std::move(cue), format.rate * LEAD_MS / 1000);
            rewind = 0;
            fromNow = true;
            return;
        }
        // Back over the silence after the cue, then over the cue itself.
        std::int64_t back = unplayed - margin;
        const std::int64_t quiet = std::min(back, silenceAfter);
        const std::int64_t sound = std::min(back - quiet, position);
        back = quiet + sound;
        rewind = back * std::int64_t(pulse::pa_frame_size(&format));
        silenceAfter -= quiet;
        position -= sound;
        silence = 0;
        fadeFrames = fadeLeft =
            std::min<std::int64_t>(current->frames() - position, format.rate * FADE_MS / 1000);
        if (fadeLeft > 0)
            next = std::move(cue);
        else // the cue had ended; the new one follows its silence
            begin(std::move(cue), 0);
    }

    // Hands the server up to `bytes` of the cue; nothing once the cue has been handed over,
    // so the stream runs dry and the server idles until the next cue.
    void feed(std::size_t bytes) {
        const std::size_t frameBytes = pulse::pa_frame_size(&format);
        while (bytes >= frameBytes) {
            void* data = nullptr;
            std::size_t size = bytes - bytes % frameBytes;
            if (pulse::pa_stream_begin_write(stream, &data, &size) < 0 || !data)
                return;
            const std::int64_t frames =
                fill(static_cast<std::int16_t*>(data), std::int64_t(size / frameBytes));
            if (frames == 0) {
                pulse::pa_stream_cancel_write(stream);
                return;
            }
            const pa_seek_mode_t from =
                std::exchange(fromNow, false) ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
            if (pulse::pa_stream_write(stream, data, std::size_t(frames) * frameBytes, nullptr,
                                       -std::exchange(rewind, 0), from) < 0)
                return;
            bytes -= std::min(bytes, std::size_t(frames) * frameBytes);
        }
    }
};

SoundOutput::SoundOutput() : state_(std::make_unique<State>()) {
    if (!pulse::Load())
        return;
    state_->loop = pulse::pa_threaded_mainloop_new();
    if (state_->loop && pulse::pa_threaded_mainloop_start(state_->loop) < 0) {
        pulse::pa_threaded_mainloop_free(state_->loop);
        state_->loop = nullptr;
    }
}

SoundOutput::~SoundOutput() {
    if (!state_->loop)
        return;
    pulse::pa_threaded_mainloop_lock(state_->loop);
    state_->dropContext();
    pulse::pa_threaded_mainloop_unlock(state_->loop);
    pulse::pa_threaded_mainloop_stop(state_->loop);
    pulse::pa_threaded_mainloop_free(state_->loop);
}

bool SoundOutput::play(std::shared_ptr<const Pcm> cue) {
    State& s = *state_;
    if (!s.loop || !cue || cue->frames() == 0)
        return false;
    pulse::pa_threaded_mainloop_lock(s.loop);
    const bool open = s.connect() && s.open(*cue);
    if (open) {
        s.cutTo(std::move(cue));
        s.feed(pulse::pa_stream_writable_size(s.stream) + std::size_t(s.rewind));
    }
    pulse::pa_threaded_mainloop_unlock(s.loop);
    return open;
}

void SoundOutput::stop() {
    State& s = *state_;
    if (!s.loop)
        return;
    pulse::pa_threaded_mainloop_lock(s.loop);
    if (s.stream && pulse::pa_stream_get_state(s.stream) == PA_STREAM_READY) {
        s.cutTo(nullptr);
        s.feed(pulse::pa_stream_writable_size(s.stream) + std::size_t(s.rewind));
    }
    pulse::pa_threaded_mainloop_unlock(s.loop);
}

} // namespace trivens::platform
