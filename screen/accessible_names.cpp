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

const char* const CONTEXT = "AccessibleNames";

QString Tr(const char* text) {
    return QCoreApplication::translate(CONTEXT, text);
}

// A control that shows a text of its own keeps it as its name (`name` nullptr): a button
// says its caption, a value label its value.
struct AccessibleRow {
    const char* window;
    const char* control;
    const char* name;
    const char* description;
};

constexpr AccessibleRow ROWS[] = {
    {"menu_triven", "BNewGame", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Начать новую игру")},
    {"menu_triven", "BNastroiki", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Ввести имя своего тривена")},
    {"menu_triven", "BExit", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Закрыть программу")},
    {"FNastroiki", "EName", QT_TRANSLATE_NOOP("AccessibleNames", "Имя тривена"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Имя, с которым начнётся следующая игра")},
    {"FNastroiki", "Button1", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Запомнить имя и закрыть окно")},
    // The spaced-out title is read as the word it spells, not letter by letter.
    {"FOProgramme", "Panel2", QT_TRANSLATE_NOOP("AccessibleNames", "Тривены"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Название игры")},
    {"FOProgramme", "Memo1", QT_TRANSLATE_NOOP("AccessibleNames", "О программе"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Версия программы и её создатели")},
    {"FOProgramme", "Label1", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Открыть сайт игры в обозревателе")},
    {"FOProgramme", "Label2", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Написать письмо создателям игры")},
    {"TFGame", "GameBox", QT_TRANSLATE_NOOP("AccessibleNames", "Поле"),
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Стрелки двигают рамку, Enter или пробел заражают клетку")},
    {"TFGame", "SerdceBox", QT_TRANSLATE_NOOP("AccessibleNames", "Сердце справа"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Бьётся, пока тривен жив")},
    {"TFGame", "SerdceBox2", QT_TRANSLATE_NOOP("AccessibleNames", "Сердце слева"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Бьётся, пока тривен жив")},
    {"TFGame", "TitleCaption", QT_TRANSLATE_NOOP("AccessibleNames", "Тривены"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Название игры")},
    {"TFGame", "H1", QT_TRANSLATE_NOOP("AccessibleNames", "Подсказка"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Новая подсказка")},
    {"TFGame", "H2", QT_TRANSLATE_NOOP("AccessibleNames", "Прошлая подсказка"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Подсказка перед новой")},
    {"TFGame", "HOD", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Закончить ход, клавиша H")},
    {"TFGame", "BMut", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Режим мутации, клавиша M; стрелки вверх и вниз выбирают характеристику, "
                       "Enter покупает")},
    {"TFGame", "Label1", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Чьи характеристики показаны")},
    {"TFGame", "Label2", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Имя тривена")},
    {"TFGame", "Label18", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Запас аминокислот")},
    {"TFGame", "Label6", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Характеристика")},
    {"TFGame", "Label10", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Характеристика")},
    {"TFGame", "Label27", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиши игры")},
    {"TFGame", "Label20", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"TFGame", "Label22", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"TFGame", "Label28", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"TFGame", "Label24", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"TFGame", "Label26", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Клавиша")},
    {"TFGame", "Label29", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Заголовок справки")},
    {"TFGame", "Memo1", QT_TRANSLATE_NOOP("AccessibleNames", "Справка"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Правила игры и её клавиши")},
    {"TFGame", "BEndHelp", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Закрыть справку, клавиша F1")},
    {"TFGame", "StatusPanel1", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Создатели игры")},
    {"TFGame", "StatusPanel2", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Создатели игры")},
    {"TFGame", "StatusPanel3", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Создатели игры")},
    {"TFGame", "StatusPanel4", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Создатели игры")},
    {"TFGame", "MainMenu", QT_TRANSLATE_NOOP("AccessibleNames", "Меню игры"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Открывается клавишей Alt с подчёркнутой буквой")},
};

// The rows of the status panel: a value label is described by its caption, and a
// priced caption says how it is bought.
struct PanelRow {
    const char* caption;
    const char* value;
    bool priced;
};

constexpr PanelRow PANEL[] = {
    {"Label3", "Llive", true},     {"Label4", "Lreg", true},        {"Label5", "Lspeed", true},
    {"Label6", "Lsize", false},    {"Label7", "Lagsize", true},     {"Label8", "Lsensor", true},
    {"Label9", "Lkolschup", true}, {"Label11", "Lurschup", true},   {"Label10", "Lbitv", false},
    {"Label12", "Lschip", true},   {"Label13", "Llezvie", true},    {"Label15", "Lkleschni", true},
    {"Label17", "Lhvost", true},   {"Label14", "Lspory", true},     {"Label16", "LZschip", true},
    {"Label19", "LZlezvie", true}, {"Label21", "LZkleschni", true}, {"Label23", "LZhvost", true},
    {"Label25", "LZspory", true},  {"Label18", "Lamin", false},
};

const char* const PRICED_DESCRIPTION = QT_TRANSLATE_NOOP(
    "AccessibleNames", "Характеристика; в режиме мутации Enter или щелчок покупает уровень");

QString WithoutColon(QString caption) {
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

// What the keyboard cannot reach or do in the design: the help text takes Tab, the name
// dialog's button takes Enter, the about box's links take Tab and Enter.
void MendKeyboardReach(QWidget* window) {
    const QString windowName = window->objectName();
    if (windowName == QLatin1String("TFGame")) {
        if (QWidget* help = window->findChild<QWidget*>(QStringLiteral("Memo1")))
            help->setFocusPolicy(Qt::StrongFocus);
    } else if (windowName == QLatin1String("FNastroiki")) {
        if (auto* button = window->findChild<QPushButton*>(QStringLiteral("Button1")))
            button->setDefault(true);
    } else if (windowName == QLatin1String("FOProgramme")) {
        for (const char* link : {"Label1", "Label2"})
            if (QWidget* label = window->findChild<QWidget*>(QLatin1String(link)))
                label->setFocusPolicy(Qt::StrongFocus);
    }
}

} // namespace

void GiveAccessibleNames(QWidget* window) {
    MendKeyboardReach(window);
    const QString windowName = window->objectName();
    for (const AccessibleRow& row : ROWS) {
        if (windowName != QLatin1String(row.window))
            continue;
        QWidget* control = window->findChild<QWidget*>(QLatin1String(row.control));
        if (!control)
            continue;
        if (row.name)
            control->setAccessibleName(Tr(row.name));
        control->setAccessibleDescription(Tr(row.description));
    }
    if (windowName != QLatin1String("TFGame"))
        return;
    for (const PanelRow& row : PANEL) {
        auto* caption = window->findChild<QLabel*>(QLatin1String(row.caption));
        auto* value = window->findChild<QLabel*>(QLatin1String(row.value));
        if (!caption || !value)
            continue;
        if (row.priced)
            caption->setAccessibleDescription(Tr(PRICED_DESCRIPTION));
        value->setAccessibleDescription(WithoutColon(caption->text()));
    }
}

QString CellDescription(const Game& game, CellPos cell) {
    const TCell& c = game.board[cell.x][cell.y];
    QString what;
    if (c.owner == PLAYER)
        what = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "своя"));
    else if (!c.visible)
        what = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "не видна"));
    else if (c.owner == FREE)
        what = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "свободная"));
    else
        what = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "враг %1"))
                   .arg(QString::fromStdString(game.organisms[c.owner].name));
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "клетка %1, %2: %3"))
        .arg(cell.x + 1)
        .arg(cell.y + 1)
        .arg(what);
}

} // namespace trivens
