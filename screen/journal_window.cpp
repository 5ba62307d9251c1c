// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/journal_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "savegame/journal.h"

namespace trivens {

namespace {

constexpr int WIDTH = 380;
constexpr int GAP = 4;

// The texts of the window by their own context, named in full: tr() would look them up
// under the class's name with its namespace.
const char* const CONTEXT = "JournalWindow";

QString Tr(const char* text) {
    return QCoreApplication::translate(CONTEXT, text);
}

} // namespace

JournalWindow::JournalWindow(const Journal& journal, QWidget* gameWindow)
    : QWidget(gameWindow, Qt::Window), journal(journal), gameWindow(gameWindow),
      text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("FJournal"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("JournalWindow", "Журнал - ТРИВЕНЫ")));
    text->setObjectName(QStringLiteral("JournalText"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // What the journal forgets goes from the window too.
    text->setMaximumBlockCount(Journal::MAX_ENTRIES);
    text->setAccessibleName(Tr(QT_TRANSLATE_NOOP("JournalWindow", "Журнал")));
    text->setAccessibleDescription(Tr(
        QT_TRANSLATE_NOOP("JournalWindow", "Все сообщения игры с номером хода, последнее внизу")));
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
    // The text lays out its lines lazily, once the window is on screen and as they come
    // into view, and moves its own scroll bar while it does: only the player's scrolling
    // decides whether the view stays with the newest line. While it does, the view goes
    // there whenever the text's length changes, once the text has placed its view itself.
    QScrollBar* bar = text->verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar] { followsNewest = bar->sliderPosition() == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar] {
        if (followsNewest)
            QMetaObject::invokeMethod(
                bar,
                [this, bar] {
                    if (followsNewest)
                        bar->setValue(bar->maximum());
                },
                Qt::QueuedConnection);
    });
    connect(&journal, &Journal::added, this, &JournalWindow::append);
    connect(&journal, &Journal::wasReset, this, [this] {
        behind = true;
        if (isVisible())
            refill();
    });
}

QString JournalWindow::LineOf(const JournalEntry& entry) {
    return Tr(QT_TRANSLATE_NOOP("JournalWindow", "Ход %1: %2")).arg(entry.turn).arg(entry.text);
}

void JournalWindow::toggle() {
    // From the game window it shows or hides. Shown, it comes to the front with the keys,
    // which J and Esc give back; the game's other keys reach the game from here.
    if (isVisible()) {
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
    // Not appendPlainText(), which always scrolls to the end, also from a line the
    // player has scrolled back to.
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    if (!text->document()->isEmpty())
        end.insertBlock();
    end.insertText(LineOf(entry));
}

void JournalWindow::refill() {
    QStringList lines;
    lines.reserve(journal.entries().size());
    for (const JournalEntry& e : journal.entries())
        lines << LineOf(e);
    followsNewest = true;
    text->setPlainText(lines.join(QLatin1Char('\n')));
    behind = false;
}

void JournalWindow::keyPressEvent(QKeyEvent* event) {
    // Esc and J close the journal as they would any small window beside the game.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_J ||
        event->key() == 0x041E /* О, J on the Russian layout */) {
        giveBack();
        return;
    }
    if (gameWindow) {
        QCoreApplication::sendEvent(gameWindow, event);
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

// To the right of the game window where the screen has room, else to its left; where
// neither side has room as the game window stands but the screen has for both, the game
// window steps aside for as long as the journal is shown. Only a screen too narrow for
// the two lets the journal stand over the game, against the screen's right edge.
void JournalWindow::placeBesideGame() {
    if (!gameWindow)
        return;
    const QRect game = gameWindow->frameGeometry();
    const QRect area = gameWindow->screen()->availableGeometry();
    // Before its first showing the journal has no frame yet: the game window's stands in.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        frame = game.size() - gameWindow->geometry().size();
    const int outerWidth = width() + frame.width();
    int x = game.right() + 1 + GAP;
    if (x + outerWidth > area.right() + 1)
        x = game.left() - GAP - outerWidth;
    if (x < area.left() && game.width() + GAP + outerWidth <= area.width()) {
        const int left = area.left() + (area.width() - game.width() - GAP - outerWidth) / 2;
        const QPoint from = gameWindow->pos();
        gameWindow->move(from + QPoint(left - game.left(), 0));
        steppedAside = {{from, gameWindow->pos()}};
        x = left + game.width() + GAP;
    } else if (x < area.left()) {
        x = area.right() + 1 - outerWidth;
    }
    resize(width(), std::max(height(), game.height() - frame.height()));
    move(x, std::max(area.top(), game.top()));
}

// The game window goes back to where it stood, unless the player has moved it since.
void JournalWindow::hideEvent(QHideEvent* event) {
    if (steppedAside && gameWindow && gameWindow->pos() == steppedAside->second)
        gameWindow->move(steppedAside->first);
    steppedAside.reset();
    QWidget::hideEvent(event);
}

} // namespace trivens
