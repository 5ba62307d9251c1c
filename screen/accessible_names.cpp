// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/accessible_names.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "rules/game.h"

namespace trivens {

namespace {

// Gives the child widgets of a window their spoken names and descriptions from two constant
// tables, and puts one board cell into words. GiveAccessibleNames first mends what the keyboard
// can reach, then applies the ROWS whose window matches the object name, and for GameWindow goes
// on to PANEL, where a value's description comes from its caption's text. Widgets are looked up by
// object name, so the tables and the windows have to agree on the spelling; a name that is not
// found is passed over silently. Texts stay untranslated in the tables and go through Tr when
// applied.
const char* const CONTEXT = "AccessibleNames";

// Looks `text` up under CONTEXT, which has to stay the same string as the first argument of the
// QT_TRANSLATE_NOOP marks: those mark a literal for extraction and leave it unchanged. With no
// translation found, the Russian source text comes back.
QString Tr(const char* text) {
    return QCoreApplication::translate(CONTEXT, text);
}

// A control that shows a text of its own keeps it as its name (`name` nullptr): a button
// says its caption, a value label its value.
struct AccessibleRow {
    // Compared with its case: "menuWindow" begins small, "GameWindow" does not.
    const char* window;
    const char* control;
    const char* name;
    // Filled in for every row, since it is applied without the null check that `name` gets.
    const char* description;
};

// The captions of cells, battles won and amino acids have rows here because PANEL does not price
// them and so leaves their own description alone.
constexpr AccessibleRow ROWS[] = {
    {"menuWindow", "newGameButton", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Начать новую игру")},
    {"menuWindow", "settingsButton", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Ввести имя своего тривена")},
    {"menuWindow", "exitButton", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Закрыть программу")},
    {"nameDialog", "nameEdit", QT_TRANSLATE_NOOP("AccessibleNames", "Имя тривена"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Имя, с которым начнётся следующая игра")},
    {"nameDialog", "okButton", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Запомнить имя и закрыть окно")},
    // The spaced-out title is read as the word it spells, not letter by letter.
    {"aboutBox", "aboutTitle", QT_TRANSLATE_NOOP("AccessibleNames", "Тривены"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Название игры")},
    {"aboutBox", "aboutText", QT_TRANSLATE_NOOP("AccessibleNames", "О программе"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Версия программы и её создатели")},
    {"aboutBox", "webLink", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Открыть сайт игры в обозревателе")},
    {"aboutBox", "mailLink", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Написать письмо создателям игры")},
    {"GameWindow", "boardView", QT_TRANSLATE_NOOP("AccessibleNames", "Поле"),
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Стрелки двигают рамку, Enter или пробел заражают клетку")},
    {"GameWindow", "rightHeart", QT_TRANSLATE_NOOP("AccessibleNames", "Сердце справа"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Бьётся, пока тривен жив")},
    {"GameWindow", "leftHeart", QT_TRANSLATE_NOOP("AccessibleNames", "Сердце слева"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Бьётся, пока тривен жив")},
    {"GameWindow", "TitleCaption", QT_TRANSLATE_NOOP("AccessibleNames", "Тривены"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Название игры")},
    {"GameWindow", "newerHint", QT_TRANSLATE_NOOP("AccessibleNames", "Подсказка"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Новая подсказка")},
    {"GameWindow", "olderHint", QT_TRANSLATE_NOOP("AccessibleNames", "Прошлая подсказка"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Подсказка перед новой")},
    {"GameWindow", "turnButton", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Закончить ход, клавиша H")},
    {"GameWindow", "mutationButton", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Режим мутации, клавиша M; стрелки вверх и вниз выбирают характеристику, "
                       "Enter покупает")},
    {"GameWindow", "traitsHeading", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Чьи характеристики показаны")},
    {"GameWindow", "organismName", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Имя тривена")},
    {"GameWindow", "aminoAcidsCaption", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Запас аминокислот")},
    {"GameWindow", "cellsCaption", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Характеристика")},
    {"GameWindow", "battlesWonCaption", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Характеристика")},
    {"GameWindow", "keyLegendHeading", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Клавиши игры")},
    {"GameWindow", "exitKeyLegend", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"GameWindow", "menuKeyLegend", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"GameWindow", "helpKeyLegend", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"GameWindow", "mutationKeyLegend", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"GameWindow", "turnKeyLegend", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"GameWindow", "helpHeading", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Заголовок справки")},
    {"GameWindow", "helpText", QT_TRANSLATE_NOOP("AccessibleNames", "Справка"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Правила игры и её клавиши")},
    {"GameWindow", "helpCloseButton", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Закрыть справку, клавиша F1")},
    {"GameWindow", "creditsTeam", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Создатели игры")},
    {"GameWindow", "creditsMail", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Создатели игры")},
    {"GameWindow", "creditsSite", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Создатели игры")},
    {"GameWindow", "creditsYear", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Создатели игры")},
    {"GameWindow", "menuBar", QT_TRANSLATE_NOOP("AccessibleNames", "Меню игры"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Открывается клавишей Alt с подчёркнутой буквой")},
};

// The rows of the status panel: a value label is described by its caption, and a
// priced caption says how it is bought.
struct PanelRow {
    const char* caption;
    const char* value;
    // True gives the caption PRICED_DESCRIPTION; a false row changes the value label only.
    bool priced;
};

constexpr PanelRow PANEL[] = {
    {"vitalityCaption", "lifeValue", true},
    {"regenerationCaption", "regenerationValue", true},
    {"speedCaption", "speedValue", true},
    {"cellsCaption", "cellsValue", false},
    {"aggressionCaption", "aggressionValue", true},
    {"sensorCaption", "sensorValue", true},
    {"tentacleCountCaption", "tentacleCountValue", true},
    {"tentacleLevelCaption", "tentacleLevelValue", true},
    {"battlesWonCaption", "battlesWonValue", false},
    {"spikeCaption", "spikeValue", true},
    {"bladesCaption", "bladesValue", true},
    {"clawsCaption", "clawsValue", true},
    {"tailCaption", "tailValue", true},
    {"sporesCaption", "sporesValue", true},
    {"spikeProtectionCaption", "spikeProtectionValue", true},
    {"bladesProtectionCaption", "bladesProtectionValue", true},
    {"clawsProtectionCaption", "clawsProtectionValue", true},
    {"tailProtectionCaption", "tailProtectionValue", true},
    {"sporesProtectionCaption", "sporesProtectionValue", true},
    {"aminoAcidsCaption", "aminoAcidsValue", false},
};

// Only marked here and translated at each use: a constant translated during start-up would be
// fixed before a translator could be installed.
const char* const PRICED_DESCRIPTION = QT_TRANSLATE_NOOP(
    "AccessibleNames", "Характеристика; в режиме мутации Enter или щелчок покупает уровень");

// Works on its own copy and drops a single colon at the very end: "Имя:" gives "Имя", while "Имя:
// " with a space after the colon stays whole, and an empty caption stays empty.
QString WithoutColon(QString caption) {
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

// What the keyboard cannot reach or do in the design: the help text takes Tab, the name
// dialog's button takes Enter, the about box's links take Tab and Enter.
void MendKeyboardReach(QWidget* window) {
    const QString windowName = window->objectName();
    if (windowName == QLatin1String("GameWindow")) {
        if (QWidget* help = window->findChild<QWidget*>(QStringLiteral("helpText")))
            help->setFocusPolicy(Qt::StrongFocus);
    } else if (windowName == QLatin1String("nameDialog")) {
        // Looked up as a QPushButton because setDefault belongs to that class; a widget of another
        // class under this name is not found.
        if (auto* button = window->findChild<QPushButton*>(QStringLiteral("okButton")))
            button->setDefault(true);
    } else if (windowName == QLatin1String("aboutBox")) {
        for (const char* link : {"webLink", "mailLink"})
            if (QWidget* label = window->findChild<QWidget*>(QLatin1String(link)))
                label->setFocusPolicy(Qt::StrongFocus);
    }
}

} // namespace

// Needs a non-null window whose children are already made and named, as the lookups happen once,
// during the call. Calling it again overwrites the same properties.
void GiveAccessibleNames(QWidget* window) {
    MendKeyboardReach(window);
    const QString windowName = window->objectName();
    for (const AccessibleRow& row : ROWS) {
        if (windowName != QLatin1String(row.window))
            continue;
        // The search goes through all depths and yields one match, so an object name must be
        // unique within its window.
        QWidget* control = window->findChild<QWidget*>(QLatin1String(row.control));
        if (!control)
            continue;
        if (row.name)
            control->setAccessibleName(Tr(row.name));
        control->setAccessibleDescription(Tr(row.description));
    }
    if (windowName != QLatin1String("GameWindow"))
        return;
    for (const PanelRow& row : PANEL) {
        auto* caption = window->findChild<QLabel*>(QLatin1String(row.caption));
        auto* value = window->findChild<QLabel*>(QLatin1String(row.value));
        // A pair is taken whole or not at all: a priced caption whose value label is missing gets
        // no description either.
        if (!caption || !value)
            continue;
        if (row.priced)
            caption->setAccessibleDescription(Tr(PRICED_DESCRIPTION));
        // The caption is read as it stands now and is not passed through Tr, being already in the
        // language shown. If its text changes later, the description keeps the old wording until
        // the next call.
        value->setAccessibleDescription(WithoutColon(caption->text()));
    }
}

// Needs a cell on the board, as the indexes are not checked. A visible free cell {0, 4} gives
// "клетка 1, 5: свободная".
QString CellDescription(const Game& game, CellPos cell) {
    const Cell& c = game.board[cell.x][cell.y];
    QString what;
    // The order of the tests matters: the player's own cell is named as such even if not marked
    // visible, a hidden one is caught before its owner can be told, and only an owner that is
    // neither PLAYER nor FREE is used as an index into `organisms`.
    if (c.owner == PLAYER)
        what = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "своя"));
    else if (!c.visible)
        what = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "не видна"));
    else if (c.owner == FREE)
        what = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "свободная"));
    else
        what = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "враг %1"))
                   .arg(QString::fromStdString(game.organisms[c.owner].name));
    // Each arg fills the lowest-numbered place left, so a translation may reorder the places but
    // not renumber them. `what` goes in last: a "%1" inside an organism's name would otherwise be
    // filled by a later arg.
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "клетка %1, %2: %3"))
        .arg(cell.x + 1)
        .arg(cell.y + 1)
        .arg(what);
}

} // namespace trivens
