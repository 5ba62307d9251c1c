// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/stop_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace trivens::platform {

namespace {

// Read by the handler, so set before any handler is installed.
volatile std::sig_atomic_t wakeFd = -1;

extern "C" void OnStopSignal(int signal) {
    // Only async-signal-safe calls here: one write, errno left as it was found.
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = write(wakeFd, &byte, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    // Without the pipe no handler is installed: the signals then end the program as
    // they always would.
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    wakeFd = wakePipe[1];
    notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &StopSignals::drain);
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(CAUGHT); ++i)
        sigaction(CAUGHT[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
    if (!notifier)
        return;
    for (std::size_t i = 0; i < std::size(CAUGHT); ++i)
        sigaction(CAUGHT[i], &previous[i], nullptr);
    wakeFd = -1;
    delete notifier;
    close(wakePipe[0]);
    close(wakePipe[1]);
}

void StopSignals::drain() {
    char bytes[16];
    while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
    emit received();
}

} // namespace trivens::platform
