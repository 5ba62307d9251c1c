// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program.h"

#include <QLineEdit>

#include "platform/settings.h"
#include "shell/language_choice.h"
#include "shell/remembered_name.h"
#include "shell/scale.h"

namespace trivens {

ProgramWindows CreateProgramWindows() {
    ProgramWindows w;
    w.menu_triven = std::make_unique<Tmenu_triven>();
    CreateWindowsAfterMenu(w);
    return w;
}

void CreateWindowsAfterMenu(ProgramWindows& w) {
    // The game window cuts its sprites from the menu's sheets and sets the cursors of
    // both windows, so the menu window must exist first.
    w.FGame = std::make_unique<TFGame>(w.menu_triven->Sheets(), w.menu_triven.get());
    w.FNastroiki = std::make_unique<TFNastroiki>();
    w.FOProgramme = std::make_unique<TFOProgramme>();

    Tmenu_triven* menu = w.menu_triven.get();
    TFNastroiki* names = w.FNastroiki.get();
    TFOProgramme* about = w.FOProgramme.get();
    menu->SetWindows(w.FGame.get(), names);
    RememberPlayerName(*names);
    w.FGame->setPlayerNameSource([names] { return names->EName()->text(); });
    QObject::connect(w.FGame.get(), &TFGame::exitRequested, menu, &QWidget::close);
    QObject::connect(w.FGame.get(), &TFGame::aboutRequested, about, &QDialog::exec);
    w.FGame->setScaleChoice(SavedScale());
    QObject::connect(w.FGame.get(), &TFGame::scaleChosen, [](int scale) { SaveScale(scale); });
    w.FGame->setLanguageChoice(SavedLanguage());
    QObject::connect(w.FGame.get(), &TFGame::languageChosen,
                     [](const QString& choice) { SaveLanguage(choice); });
    // Sound is on unless the player has turned it off.
    w.FGame->setSoundChoice(platform::ReadSetting(platform::keys::SOUND) != QLatin1String("false"));
    QObject::connect(w.FGame.get(), &TFGame::soundChosen, [](bool on) {
        platform::WriteSetting(platform::keys::SOUND,
                               on ? QStringLiteral("true") : QStringLiteral("false"));
    });
}

} // namespace trivens
