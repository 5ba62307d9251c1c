// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_box.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

#include "platform/language.h"
#include "platform/window_placement.h"

namespace trivens::platform {

namespace {

// A word no line break can part (a path, most often) shows at most this long, and the
// whole text at most this long and in so many lines, so that the box stays well inside
// any screen.
constexpr qsizetype WORD_SHOWN = 60;
constexpr qsizetype TEXT_SHOWN = 600;
constexpr qsizetype LINES_SHOWN = 12;
const QString ELLIPSIS = QStringLiteral("…");

QString Elided(QStringView text, qsizetype shown) {
    const qsizetype half = (shown - ELLIPSIS.size()) / 2;
    QString elided = text.first(half).toString();
    elided += ELLIPSIS;
    elided += text.last(half);
    return elided;
}

} // namespace

QString ShownInBox(const QString& text) {
    static const QRegularExpression longWord(QStringLiteral("\\S{%1,}").arg(WORD_SHOWN + 1));
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& word : longWord.globalMatch(text)) {
        shown += QStringView(text).sliced(from, word.capturedStart() - from);
        shown += Elided(word.capturedView(), WORD_SHOWN);
        from = word.capturedEnd();
    }
    shown += QStringView(text).sliced(from);
    if (shown.size() > TEXT_SHOWN)
        shown = Elided(shown, TEXT_SHOWN);
    const QStringList lines = shown.split(u'\n');
    if (lines.size() <= LINES_SHOWN)
        return shown;
    const qsizetype half = (LINES_SHOWN - 1) / 2;
    return (lines.first(half) + QStringList{ELLIPSIS} + lines.last(half)).join(u'\n');
}

void ShowMessage(QWidget* parent, const QString& text) {
    const QString shown = ShownInBox(text);
    QMessageBox box(QMessageBox::NoIcon, Translated(QT_TRANSLATE_NOOP("trivens", "Тривены")), shown,
                    QMessageBox::Ok, parent);
    // What had to be shortened is there whole, to read or copy.
    if (shown != text)
        box.setDetailedText(text);
    // Qt puts a box over its parent; over a parent not on screen (the menu while a game
    // named at start is refused) that is the screen's corner, so it goes to the middle.
    if (!parent || !parent->isVisible())
        CentreWhenShown(&box);
    box.exec();
}

} // namespace trivens::platform
