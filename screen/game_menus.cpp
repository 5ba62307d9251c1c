// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/game_menus.h"

#include <QActionGroup>
#include <QLocale>

#include <functional>
#include <utility>

#include "platform/language.h"
#include "platform/menu_bar_keys.h"
#include "platform/russian_keys.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "screen/game_window.h"
#include "screen/organism_marks.h"
#include "ui_game_window.h"

namespace trivens {

namespace {

// Only marked here for the translators; the text is looked up when chooseScale() passes it to
// platform::Translated().
const char* const SCALE_LATER_HINT =
    QT_TRANSLATE_NOOP("trivens", "Масштаб изменится при следующем запуске");
const char* const LANGUAGE_LATER_HINT =
    QT_TRANSLATE_NOOP("trivens", "Язык изменится при следующем запуске");

} // namespace

// The submenus come first: setScaleChoice() needs the action group made here, and the two calls on
// the menu bar at the end must meet the language items that are added at run time. setChecked()
// does not emit triggered(), so restoring the saved news choice does not write it back through
// setNewsToJournal().
GameMenus::GameMenus(GameWindow& window) : window(window) {
    connectCommands();
    buildScaleMenu();
    buildLanguageMenu();
    Ui::GameWindow& form = window.form();
    form.newsToJournalAction->setChecked(platform::ReadSetting(platform::keys::NEWS_TO_JOURNAL) ==
                                         QStringLiteral("true"));
    platform::AcceptLatinMnemonics(form.menuBar);
    platform::ShowMenuBarKeyboardFocus(form.menuBar);
}

// The commands ask the window for its parts when they run, not while they are connected.
// GameWindow makes its pictures after its menus, so w->Pictures() has nothing to return yet at
// this point.
void GameMenus::connectCommands() {
    Ui::GameWindow& form = window.form();
    GameWindow* w = &window;
    const std::pair<QAction*, std::function<void()>> menuItems[] = {
        {form.openAction, [w] { w->files().openGame(); }},
        {form.saveAction, [w] { w->files().saveGame(); }},
        {form.backToMenuAction, [w] { w->backToMenu(); }},
        {form.exitAction, [w] { w->exitProgram(); }},
        {form.mutateAction, [w] { w->switchMutationMode(); }},
        {form.turnAction, [w] { w->endTurn(); }},
        {form.quickBattleAction, [this] { quickBattleClicked(); }},
        {form.helpAction, [w] { w->help().toggleHelp(); }},
        {form.aboutAction, [w] { w->showAbout(); }},
        {form.recordsAction, [w] { w->ending().showRecords(); }},
        {form.journalAction, [w] { w->keeping().toggleJournal(); }},
    };
    // Each connection keeps its own copy of the command, so the local array may go when the
    // function returns.
    for (const auto& [item, command] : menuItems)
        connect(item, &QAction::triggered, this, command);
    // The sound goes off or on at once, the cue already playing included.
    connect(form.soundAction, &QAction::triggered, this, [this](bool on) {
        // A click alone comes here; setSoundChoice() changes the check mark without triggered(),
        // so a restored choice is not reported as a new one.
        platform::SetSoundOn(on);
        emit soundChosen(on);
    });
    connect(form.newsToJournalAction, &QAction::triggered, this, &GameMenus::setNewsToJournal);
    FollowMarksItem(form.marksAction, [w](bool on) {
        w->Pictures().ShowMarks(on);
        w->drawNow();
    });
}

void GameMenus::buildScaleMenu() {
    // "Автоматически" is the choice 0, then the factors 1 to 4.
    Ui::GameWindow& form = window.form();
    // A QActionGroup is exclusive by default: checking one item unchecks the others.
    auto* scales = new QActionGroup(this);
    for (QAction* item : {form.scaleAutoAction, form.scale1Action, form.scale2Action,
                          form.scale3Action, form.scale4Action}) {
        // The size of the group before the item joins it is the item's choice: 0 for
        // scaleAutoAction, 1 for scale1Action, up to 4. The order of the list above therefore
        // fixes the numbers that setScaleChoice() looks up.
        const int scale = int(scales->actions().size());
        scales->addAction(item);
        connect(item, &QAction::triggered, this, [this, scale] { chooseScale(scale); });
    }
    form.scaleAutoAction->setChecked(true);
}

// "Автоматически", "Русский", then each language of a translation built in, by its own
// name; each item carries its choice.
void GameMenus::buildLanguageMenu() {
    Ui::GameWindow& form = window.form();
    auto* languages = new QActionGroup(this);
    form.languageAutoAction->setData(QString::fromLatin1(platform::AUTOMATIC_LANGUAGE));
    form.languageRussianAction->setData(QString::fromLatin1(platform::RUSSIAN));
    // The first entry is passed over, as Russian has its item in the form already.
    for (const QString& language : platform::AvailableLanguages().mid(1)) {
        QAction* item = form.languageMenu->addAction(platform::NameOfLanguage(language));
        item->setObjectName(QStringLiteral("MLanguage_") + language);
        item->setCheckable(true);
        item->setData(language);
    }
    // Runs after the loop above so that the form's own items and the added ones share one group
    // and one handler.
    for (QAction* item : form.languageMenu->actions()) {
        languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item] { chooseLanguage(item->data().toString()); });
    }
    form.languageAutoAction->setChecked(true);
}

// The choice is an index into the group filled by buildScaleMenu(): 2 checks scale2Action, while 7
// or -1 falls back to the automatic item.
void GameMenus::setScaleChoice(int scale) {
    Ui::GameWindow& form = window.form();
    const QList<QAction*> items = form.scaleAutoAction->actionGroup()->actions();
    items.value(scale, form.scaleAutoAction)->setChecked(true);
}

// A choice that matches no item, such as a language no longer built in, leaves the present check
// mark where it is.
void GameMenus::setLanguageChoice(const QString& choice) {
    for (QAction* item : window.form().languageMenu->actions())
        if (item->data().toString() == choice)
            item->setChecked(true);
}

// The check mark alone would not reach the sound, since setChecked() does not run the handler of
// triggered(); hence the second call.
void GameMenus::setSoundChoice(bool on) {
    window.form().soundAction->setChecked(on);
    platform::SetSoundOn(on);
}

// The windows take their factor when the program starts, so the choice waits for the next.
void GameMenus::chooseScale(int scale) {
    window.panel().SayHint(platform::Translated(SCALE_LATER_HINT));
    emit scaleChosen(scale);
}

// The texts already shown (the hints, the turn, the help) cannot all follow at once,
// so the choice waits for the next start, as the scale does.
void GameMenus::chooseLanguage(const QString& choice) {
    // The hint is left out when the choice comes to the language already in use, for example
    // "auto" on a system with that language. The choice is still told below, because "auto" and
    // the code itself are different things to remember.
    if (platform::LanguageOf(choice, QLocale::system().uiLanguages()) !=
        platform::InstalledLanguage())
        window.panel().SayHint(platform::Translated(LANGUAGE_LATER_HINT));
    emit languageChosen(choice);
}

// Empty because GameWindow::startShowing() reads the check mark when it sets up a new game; a
// click during a game does not touch that game.
void GameMenus::quickBattleClicked() {}

// The constructor compares the stored text with "true", so the two spellings must stay in step.
void GameMenus::setNewsToJournal(bool on) {
    platform::WriteSetting(platform::keys::NEWS_TO_JOURNAL,
                           on ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace trivens
