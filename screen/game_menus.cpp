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
#include "screen/UGame.h"
#include "screen/organism_marks.h"
#include "ui_UGame.h"

namespace trivens {

namespace {

const char* const SCALE_LATER_HINT =
    QT_TRANSLATE_NOOP("trivens", "Масштаб изменится при следующем запуске");
const char* const LANGUAGE_LATER_HINT =
    QT_TRANSLATE_NOOP("trivens", "Язык изменится при следующем запуске");

} // namespace

GameMenus::GameMenus(TFGame& window) : window(window) {
    connectCommands();
    buildScaleMenu();
    buildLanguageMenu();
    Ui::TFGame& form = window.form();
    form.MNewsToJournal->setChecked(platform::ReadSetting(platform::keys::NEWS_TO_JOURNAL) ==
                                    QStringLiteral("true"));
    platform::AcceptLatinMnemonics(form.MainMenu);
    platform::ShowMenuBarKeyboardFocus(form.MainMenu);
}

void GameMenus::connectCommands() {
    Ui::TFGame& form = window.form();
    TFGame* w = &window;
    const std::pair<QAction*, std::function<void()>> menuItems[] = {
        {form.MOpen, [w] { w->files().MOpenClick(); }},
        {form.MSave, [w] { w->files().MSaveClick(); }},
        {form.N2, [w] { w->N2Click(); }},
        {form.N4, [w] { w->N4Click(); }},
        {form.N6, [w] { w->BMutClick(); }},
        {form.N8, [w] { w->HODClick(); }},
        {form.MenuGo, [this] { MenuGoClick(); }},
        {form.N10, [w] { w->help().N10Click(); }},
        {form.N12, [w] { w->N12Click(); }},
        {form.MRecords, [w] { w->ending().MRecordsClick(); }},
        {form.MJournal, [w] { w->keeping().MJournalClick(); }},
    };
    for (const auto& [item, command] : menuItems)
        connect(item, &QAction::triggered, this, command);
    // The sound goes off or on at once, the cue already playing included.
    connect(form.MSound, &QAction::triggered, this, [this](bool on) {
        platform::SetSoundOn(on);
        emit soundChosen(on);
    });
    connect(form.MNewsToJournal, &QAction::triggered, this, &GameMenus::MNewsToJournalClick);
    FollowMarksItem(form.MMarks, [w](bool on) {
        w->Pictures().ShowMarks(on);
        w->drawNow();
    });
}

void GameMenus::buildScaleMenu() {
    // "Автоматически" is the choice 0, then the factors 1 to 4.
    Ui::TFGame& form = window.form();
    auto* scales = new QActionGroup(this);
    for (QAction* item :
         {form.MScaleAuto, form.MScale1, form.MScale2, form.MScale3, form.MScale4}) {
        const int scale = int(scales->actions().size());
        scales->addAction(item);
        connect(item, &QAction::triggered, this, [this, scale] { MScaleClick(scale); });
    }
    form.MScaleAuto->setChecked(true);
}

// "Автоматически", "Русский", then each language of a translation built in, by its own
// name; each item carries its choice.
void GameMenus::buildLanguageMenu() {
    Ui::TFGame& form = window.form();
    auto* languages = new QActionGroup(this);
    form.MLanguageAuto->setData(QString::fromLatin1(platform::AUTOMATIC_LANGUAGE));
    form.MLanguageRu->setData(QString::fromLatin1(platform::RUSSIAN));
    for (const QString& language : platform::AvailableLanguages().mid(1)) {
        QAction* item = form.MLanguage->addAction(platform::NameOfLanguage(language));
        item->setObjectName(QStringLiteral("MLanguage_") + language);
        item->setCheckable(true);
        item->setData(language);
    }
    for (QAction* item : form.MLanguage->actions()) {
        languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item] { MLanguageClick(item->data().toString()); });
    }
    form.MLanguageAuto->setChecked(true);
}

void GameMenus::setScaleChoice(int scale) {
    Ui::TFGame& form = window.form();
    const QList<QAction*> items = form.MScaleAuto->actionGroup()->actions();
    items.value(scale, form.MScaleAuto)->setChecked(true);
}

void GameMenus::setLanguageChoice(const QString& choice) {
    for (QAction* item : window.form().MLanguage->actions())
        if (item->data().toString() == choice)
            item->setChecked(true);
}

void GameMenus::setSoundChoice(bool on) {
    window.form().MSound->setChecked(on);
    platform::SetSoundOn(on);
}

// The windows take their factor when the program starts, so the choice waits for the next.
void GameMenus::MScaleClick(int scale) {
    window.panel().SayHint(platform::Translated(SCALE_LATER_HINT));
    emit scaleChosen(scale);
}

// The texts already shown (the hints, the turn, the help) cannot all follow at once,
// so the choice waits for the next start, as the scale does.
void GameMenus::MLanguageClick(const QString& choice) {
    if (platform::LanguageOf(choice, QLocale::system().uiLanguages()) !=
        platform::InstalledLanguage())
        window.panel().SayHint(platform::Translated(LANGUAGE_LATER_HINT));
    emit languageChosen(choice);
}

void GameMenus::MenuGoClick() {}

void GameMenus::MNewsToJournalClick(bool on) {
    platform::WriteSetting(platform::keys::NEWS_TO_JOURNAL,
                           on ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace trivens
