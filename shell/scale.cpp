// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>
#include <vector>

#include "platform/settings.h"

namespace trivens {

namespace {

// A window that fills the screen to its last row hides all else and is hard to take
// hold of; frames also run taller than the usual one. A twentieth stays free.
bool Fits(const ScaleFacts& facts, int factor) {
    const QSize framed = facts.window * factor + QSize(facts.frame.left() + facts.frame.right(),
                                                       facts.frame.top() + facts.frame.bottom());
    return framed.width() * 20 <= facts.available.width() * 19 &&
           framed.height() * 20 <= facts.available.height() * 19;
}

// The area for windows on the screen the program opens on, seen through an application
// object of its own that goes before the real one is made: Qt's own answer, whatever the
// platform and the desktop's scale. It gets copies of the arguments, so that both read the
// same -platform and -display.
QSize AvailableAreaThroughQt(int argc, char** argv) {
    std::vector<std::string> copies(argv, argv + argc);
    std::vector<char*> args;
    for (std::string& a : copies)
        args.push_back(a.data());
    args.push_back(nullptr);
    // The look at the screen must not sign in to the desktop's session manager as a
    // program of its own; only the real application object does.
    const bool inSession = qEnvironmentVariableIsSet("SESSION_MANAGER");
    const QByteArray session = qgetenv("SESSION_MANAGER");
    qunsetenv("SESSION_MANAGER");
    QSize area;
    {
        int count = argc;
        const QGuiApplication probe(count, args.data());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry().size();
    }
    if (inSession)
        qputenv("SESSION_MANAGER", session);
    return area;
}

} // namespace

std::optional<int> ScaleFactorOf(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < MIN_SCALE || n > MAX_SCALE)
        return std::nullopt;
    return n;
}

bool UserScalingSet() {
    return !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ||
           !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS") ||
           qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == QLatin1String("0");
}

int ChooseScale(const ScaleFacts& facts) {
    if (facts.userScaling)
        return 0;
    int factor = facts.chosen == AUTOMATIC_SCALE ? MAX_SCALE : facts.chosen;
    while (factor > MIN_SCALE && !Fits(facts, factor))
        --factor;
    return factor;
}

int SavedScale() {
    const std::optional<QString> saved =
        platform::ReadSetting(QLatin1String(platform::keys::SCALE));
    return ScaleFactorOf(saved.value_or(QString())).value_or(AUTOMATIC_SCALE);
}

void SaveScale(int scale) {
    platform::WriteSetting(QLatin1String(platform::keys::SCALE), QString::number(scale));
}

namespace {

// The choice and the factor of this start, once StartScale() has made it.
struct StartedScale {
    int chosen;
    int factor;
};
std::optional<StartedScale> started;

} // namespace

int StartScale(int argc, char** argv, int chosen) {
    ScaleFacts facts;
    facts.userScaling = UserScalingSet();
    facts.chosen = chosen;
    if (facts.chosen == AUTOMATIC_SCALE)
        facts.chosen = SavedScale();
    // Where the answer cannot depend on the screen, the start does not wait for it.
    if (!facts.userScaling && facts.chosen != MIN_SCALE)
        facts.available = AvailableAreaThroughQt(argc, argv);
    const int factor = ChooseScale(facts);
    started = StartedScale{facts.chosen, factor};
    return factor;
}

int ScaleChoiceInEffect() {
    // With the player's own scaling variables the factor is theirs, not one of the menu's.
    if (!started || started->chosen == AUTOMATIC_SCALE || started->factor == 0)
        return SavedScale();
    return started->factor;
}

} // namespace trivens
