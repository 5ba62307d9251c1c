// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGHUP and SIGINT as ordinary events of the message loop: the handler only
// writes a byte into a pipe, and a notifier on its other end emits received() from the
// loop, where the program may do anything. One watch at a time.
#pragma once

#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

namespace trivens::platform {

class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~StopSignals() override;

    static constexpr int CAUGHT[] = {SIGTERM, SIGHUP, SIGINT};

signals:
    void received();

private:
    void drain();

    int wakePipe[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
    struct sigaction previous[std::size(CAUGHT)] = {};
};

} // namespace trivens::platform
