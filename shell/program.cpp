// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program.h"

#include <QEvent>
#include <QLineEdit>

#include "platform/settings.h"
#include "screen/board_accessibility.h"
#include "shell/language_choice.h"
#include "shell/remembered_name.h"
#include "shell/scale.h"

namespace trivens {

ProgramWindows CreateProgramWindows() {
    // Before any window, whose accessible role is fixed as it is made.
    InstallAccessibleRoles();
    ProgramWindows w;
    w.menu_triven = std::make_unique<Tmenu_triven>();
    CreateWindowsAfterMenu(w);
    return w;
}

void CreateWindowsAfterMenu(ProgramWindows& w) {
    CreateGameWindow(w);
    CreateDialogs(w);
}

void CreateGameWindow(ProgramWindows& w) {
    // The game window cuts its sprites from the menu's sheets and sets the cursors of
    // both windows, so the menu window must exist first.
    w.FGame = std::make_unique<TFGame>(w.menu_triven->Sheets(), w.menu_triven.get());
    Tmenu_triven* menu = w.menu_triven.get();
    menu->SetWindows(w.FGame.get(), nullptr);
    QObject::connect(w.FGame.get(), &TFGame::exitRequested, menu, &QWidget::close);
    GameMenus* menus = &w.FGame->menus();
    menus->setScaleChoice(ScaleChoiceInEffect());
    QObject::connect(menus, &GameMenus::scaleChosen, [](int scale) { SaveScale(scale); });
    menus->setLanguageChoice(SavedLanguage());
    QObject::connect(menus, &GameMenus::languageChosen,
                     [](const QString& choice) { SaveLanguage(choice); });
    // Sound is on unless the player has turned it off.
    menus->setSoundChoice(platform::ReadSetting(platform::keys::SOUND) != QLatin1String("false"));
    QObject::connect(menus, &GameMenus::soundChosen, [](bool on) {
        platform::WriteSetting(platform::keys::SOUND,
                               on ? QStringLiteral("true") : QStringLiteral("false"));
    });
}

void CreateDialogs(ProgramWindows& w) {
    w.FNastroiki = std::make_unique<TFNastroiki>();
    w.FOProgramme = std::make_unique<TFOProgramme>();
    TFNastroiki* names = w.FNastroiki.get();
    w.menu_triven->SetWindows(w.FGame.get(), names);
    RememberPlayerName(*names);
    w.FGame->setPlayerNameSource([names] { return names->EName()->text(); });
    QObject::connect(w.FGame.get(), &TFGame::aboutRequested, w.FOProgramme.get(), &QDialog::exec);
}

namespace {

// Waits for the window's first paint, then for the end of the pass that hands it to the
// window system.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> then_;
};

} // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then) {
    new FirstPaintWatch(window, std::move(then));
}

} // namespace trivens
