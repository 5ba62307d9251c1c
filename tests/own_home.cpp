// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every test program runs in a home of its own, made before main() and removed at its
// end: HOME and the folders of settings, data, state, caches and the session's runtime
// point into a fresh temporary folder, so that nothing the program or a program it starts
// does (Qt's settings, a sound client's cookie, a font cache, a kept game) reaches the
// home of whoever runs the tests. A display server started for the test
// (tests/on_display.sh) names its own runtime folder in TRIVENS_TEST_RUNTIME_DIR, where
// its socket is; that one is kept. A program that a test starts (TRIVENS_TEST_HOME is
// set) keeps whatever home and folders the test gave it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace {

class OwnHome {
public:
    OwnHome() {
        if (std::getenv("TRIVENS_TEST_HOME"))
            return;
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/trivens-test-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("a home of the test's own");
            std::abort();
        }
        root = pattern;
        setenv("TRIVENS_TEST_HOME", root.c_str(), 1);
        const std::string home = root + "/home";
        const char* display = std::getenv("TRIVENS_TEST_RUNTIME_DIR");
        const std::string runtime = display && *display ? display : root + "/runtime";
        for (const std::string& folder : {home, runtime})
            mkdir(folder.c_str(), 0700);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ~OwnHome() {
        if (root.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

private:
    std::string root;
};

const OwnHome ownHome;

} // namespace
