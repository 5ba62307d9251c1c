// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/journal_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "savegame/journal.h"

namespace trivens {

namespace {

constexpr int WIDTH = 380;
constexpr int GAP = 4;

} // namespace

JournalWindow::JournalWindow(const Journal& journal, QWidget* gameWindow)
    : QWidget(gameWindow, Qt::Window), journal(journal), gameWindow(gameWindow),
      text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("FJournal"));
    setWindowTitle(tr("Журнал - ТРИВЕНЫ"));
    text->setObjectName(QStringLiteral("JournalText"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // What the journal forgets goes from the window too.
    text->setMaximumBlockCount(Journal::MAX_ENTRIES);
    text->setAccessibleName(tr("Журнал"));
    text->setAccessibleDescription(tr("Все сообщения игры с номером хода, последнее внизу"));
    // The look of the help text: black on silver, the game's own letters.
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
    palette.setColor(QPalette::Text, Qt::black);
    text->setPalette(palette);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(12);
    text->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(text);
    resize(WIDTH, gameWindow ? gameWindow->height() : 500);
    connect(&journal, &Journal::added, this, &JournalWindow::append);
    connect(&journal, &Journal::wasReset, this, [this] {
        behind = true;
        if (isVisible())
            refill();
    });
}

QString JournalWindow::LineOf(const JournalEntry& entry) {
    return tr("Ход %1: %2").arg(entry.turn).arg(entry.text);
}

void JournalWindow::toggle() {
    // From the game window it comes to the front; from itself it gives the keys back.
    if (isVisible() && isActiveWindow()) {
        giveBack();
        return;
    }
    show();
    raise();
    activateWindow();
    text->setFocus();
}

void JournalWindow::giveBack() {
    hide();
    if (gameWindow)
        gameWindow->activateWindow();
}

void JournalWindow::append(const JournalEntry& entry) {
    if (!isVisible()) {
        behind = true;
        return;
    }
    QScrollBar* bar = text->verticalScrollBar();
    const bool atNewest = bar->value() == bar->maximum();
    text->appendPlainText(LineOf(entry));
    if (atNewest)
        bar->setValue(bar->maximum());
}

void JournalWindow::refill() {
    QStringList lines;
    lines.reserve(journal.entries().size());
    for (const JournalEntry& e : journal.entries())
        lines << LineOf(e);
    text->setPlainText(lines.join(QLatin1Char('\n')));
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    behind = false;
}

void JournalWindow::keyPressEvent(QKeyEvent* event) {
    // Esc and J close the journal as they would any small window beside the game.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_J ||
        event->key() == 0x041E /* О, J on the Russian layout */) {
        giveBack();
        return;
    }
    QWidget::keyPressEvent(event);
}

void JournalWindow::showEvent(QShowEvent* event) {
    if (behind)
        refill();
    placeBesideGame();
    QWidget::showEvent(event);
}

// To the right of the game window where the screen has room, else to its left, else
// against the screen's right edge.
void JournalWindow::placeBesideGame() {
    if (!gameWindow)
        return;
    const QRect game = gameWindow->frameGeometry();
    const QRect area = gameWindow->screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const int outerWidth = width() + frame.width();
    int x = game.right() + 1 + GAP;
    if (x + outerWidth > area.right() + 1)
        x = game.left() - GAP - outerWidth;
    if (x < area.left())
        x = area.right() + 1 - outerWidth;
    resize(width(), std::max(height(), game.height() - frame.height()));
    move(x, std::max(area.top(), game.top()));
}

} // namespace trivens
