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
    w.menuWindow = std::make_unique<MenuWindow>();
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
    w.gameWindow = std::make_unique<GameWindow>(w.menuWindow->Sheets(), w.menuWindow.get());
    MenuWindow* menu = w.menuWindow.get();
    menu->SetWindows(w.gameWindow.get(), nullptr);
    QObject::connect(w.gameWindow.get(), &GameWindow::exitRequested, menu, &QWidget::close);
    GameMenus* menus = &w.gameWindow->menus();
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
    w.nameDialog = std::make_unique<NameDialog>();
    w.aboutBox = std::make_unique<AboutBox>();
    NameDialog* names = w.nameDialog.get();
    w.menuWindow->SetWindows(w.gameWindow.get(), names);
    RememberPlayerName(*names);
    w.gameWindow->setPlayerNameSource([names] { return names->nameEdit()->text(); });
    QObject::connect(w.gameWindow.get(), &GameWindow::aboutRequested, w.aboutBox.get(),
                     &QDialog::exec);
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
