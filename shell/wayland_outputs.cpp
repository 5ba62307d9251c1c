// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The xdg-output protocol's interfaces, from the code that wayland-scanner writes from its
// description, compiled as C++: the header's declarations give the tables external
// linkage, which they then have already when the code marks them hidden.
extern "C" {
#include "xdg-output-unstable-v1-client-protocol.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
#include "xdg-output-unstable-v1-protocol.c"
#pragma GCC diagnostic pop
}
