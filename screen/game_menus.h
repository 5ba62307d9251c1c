// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's menu bar: each item connected to its command, the submenus "Масштаб"
// and "Язык" built with the saved choice checked, "Звук", "Сообщения в журнал" and
// "Знаки тривенов", and the menus opened by their letters, Latin ones included.
//
// For the program start: setScaleChoice() checks the saved choice in "Масштаб" (0
// automatic, 1..4 a factor), scaleChosen() tells the player's new choice, for the next
// start; setLanguageChoice() and languageChosen() do the same for "Язык" ("auto" or a
// language's code); setSoundChoice() checks "Звук" and turns the cues on or off with
// it, soundChosen() tells the player's own turn of it, to remember.
#pragma once

#include <QObject>
#include <QString>

namespace trivens {

class GameWindow;

class GameMenus : public QObject {
    Q_OBJECT
public:
    // Connects every item of the window's menu bar to the command of the window's part
    // that carries it out.
    explicit GameMenus(GameWindow& window);

    void setScaleChoice(int scale);
    void setLanguageChoice(const QString& choice);
    void setSoundChoice(bool on);

    void chooseScale(int scale);
    void chooseLanguage(const QString& choice);
    // "Быстрая битва" in the menu that is never shown: its check mark alone counts.
    void quickBattleClicked();
    // "Сообщения в журнал": battle and sabotage news go to the journal and the hint line
    // instead of message boxes; remembered for the next start.
    void setNewsToJournal(bool on);

signals:
    void scaleChosen(int scale);
    void languageChosen(const QString& choice);
    void soundChosen(bool on);

private:
    void connectCommands();
    void buildScaleMenu();
    void buildLanguageMenu();

    GameWindow& window;
};

} // namespace trivens
