// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/board_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <array>

#include "rules/game.h"
#include "screen/accessible_names.h"
#include "screen/board_cursor.h"
#include "screen/menu_accessibility.h"
#include "screen/spoken_texts.h"

namespace trivens {

namespace {

const char* const NOTICE_NAME = "SpokenNotice";
// How long what waited behind a box waits for the focus to come back to the board.
constexpr int AFTER_BOX_MS = 400;
constexpr int CELL_COUNT = BOARD_SIZE * BOARD_SIZE;

int IndexOf(CellPos cell) {
    return cell.y * BOARD_SIZE + cell.x;
}

CellPos CellOf(int index) {
    return {index % BOARD_SIZE, index / BOARD_SIZE};
}

class BoardTable;

// One cell of the board: named by what it shows, described by what a press would do.
class BoardCell : public QAccessibleInterface {
public:
    BoardCell(BoardTable* grid, int at) : grid(grid), at(at) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    int index() const { return at; }

private:
    BoardTable* grid;
    int at; // row by row
};

// The board: a table of its cells while a reader reads it. It offers no table interface:
// with one, a screen reader reads the whole row of 36 cells at each step up or down, and
// each cell says its place itself.
class BoardTable : public QAccessibleWidget {
public:
    explicit BoardTable(QWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}
    ~BoardTable() override {
        for (QAccessible::Id id : ids)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    const BoardReader* reader() const { return widget()->findChild<BoardReader*>(); }
    QWidget* board() const { return widget(); }

    int childCount() const override { return reader() ? CELL_COUNT : 0; }
    QAccessibleInterface* child(int index) const override {
        if (!reader() || index < 0 || index >= CELL_COUNT)
            return nullptr;
        QAccessible::Id& id = ids[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new BoardCell(const_cast<BoardTable*>(this), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::Cell || child->parent() != this)
            return -1;
        return static_cast<const BoardCell*>(child)->index();
    }
    QAccessibleInterface* focusChild() const override {
        const BoardReader* r = reader();
        return r && r->boardFocused() ? child(IndexOf(r->cell())) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        if (!reader() || !widget()->rect().contains(p))
            return nullptr;
        return child(IndexOf(CellAtPixel(p.x(), p.y())));
    }

private:
    mutable std::array<QAccessible::Id, CELL_COUNT> ids{};
};

QAccessibleInterface* BoardCell::parent() const {
    return grid;
}

QString BoardCell::text(QAccessible::Text t) const {
    const BoardReader* reader = grid->reader();
    if (!reader)
        return {};
    if (t == QAccessible::Name)
        return CellDescription(reader->game(), CellOf(at));
    if (t == QAccessible::Description)
        return PressDescription(reader->game(), CellOf(at));
    return {};
}

QRect BoardCell::rect() const {
    const CellPos cell = CellOf(at);
    return {grid->board()->mapToGlobal(QPoint(CellPixel(cell.x), CellPixel(cell.y))),
            QSize(CELL_PX, CELL_PX)};
}

QAccessible::State BoardCell::state() const {
    QAccessible::State s;
    s.focusable = true;
    const BoardReader* reader = grid->reader();
    s.focused = reader && reader->boardFocused() && IndexOf(reader->cell()) == at;
    s.invisible = !grid->board()->isVisible();
    return s;
}

QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
    if (QAccessibleInterface* menuPart = MenuInterface(className, object))
        return menuPart;
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Windows of their own, not dialogs or fillers: the menu, the game, the journal.
    if (className == QLatin1String("trivens::MenuWindow") ||
        className == QLatin1String("trivens::GameWindow") ||
        className == QLatin1String("trivens::JournalWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("trivens::PixelBox") &&
        widget->objectName() == QLatin1String("boardView"))
        return new BoardTable(widget);
    if (widget->objectName() == QLatin1String(NOTICE_NAME))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

// An interface made before the widget had its class or name (as its parent took it in)
// gives way to the factory's.
void AskFactoryAgain(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void InstallAccessibleRoles() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(RoleFactory);
    installed = true;
}

BoardReader::BoardReader(const Game& game, const BoardCursor& cursor, QWidget* board,
                         QWidget* window)
    : QObject(board), game_(game), cursor(cursor), board(board), notice(new QWidget) {
    InstallAccessibleRoles();
    board->setFocusPolicy(Qt::StrongFocus);
    board->installEventFilter(this);
    AskFactoryAgain(board);
    AskFactoryAgain(window);
    // Named before it has a parent, so that the factory knows it at once.
    notice->setObjectName(QLatin1String(NOTICE_NAME));
    notice->setParent(window);
    notice->setGeometry(0, 0, 1, 1);
    notice->hide();
    window->installEventFilter(this);
}

CellPos BoardReader::cell() const {
    return cursor.keyCell;
}

bool BoardReader::boardFocused() const {
    return board->hasFocus();
}

void BoardReader::frameMoved() {
    if (boardFocused() && IndexOf(cursor.keyCell) != focusedIndex)
        focusCell();
}

void BoardReader::focusCell() {
    focusedIndex = IndexOf(cursor.keyCell);
    focusedText = CellDescription(game_, cursor.keyCell);
    QAccessibleEvent focus(board, QAccessible::Focus);
    focus.setChild(IndexOf(cursor.keyCell));
    QAccessible::updateAccessibility(&focus);
}

void BoardReader::press(const std::function<void()>& press) {
    const CellPos at = cursor.keyCell;
    const int ownerBefore = game_.board[at.x][at.y].owner;
    const PressOutcome outcome = OutcomeOfPress(game_, at);
    press();
    say(PressResult(game_, at, ownerBefore, outcome));
    cellsChanged();
}

void BoardReader::cellsChanged() {
    if (!boardFocused())
        return;
    // Screen readers take a name change of a table cell for an echo of its focus, so the
    // cell takes the focus anew when what it shows has changed.
    if (CellDescription(game_, cursor.keyCell) != focusedText)
        focusCell();
    QAccessibleEvent description(board, QAccessible::DescriptionChanged);
    description.setChild(IndexOf(cursor.keyCell));
    QAccessible::updateAccessibility(&description);
}

void BoardReader::say(const QString& text) {
    if (text.isEmpty() || !notice->parentWidget()->isVisible())
        return;
    if (!gathered.isEmpty() && gathered.constLast() == text)
        return;
    gathered.append(text);
    notice->hide();
    notice->setAccessibleName(gathered.join(QLatin1Char(' ')));
    if (gathered.size() > 1 || boxOpen || afterBox)
        return;
    QTimer::singleShot(0, notice, [this] { speakGathered(); });
}

void BoardReader::speakGathered() {
    // A box that opens reads itself at once and would cut the notice short; what came
    // before it is heard after it, with the rest of the turn.
    if (boxOpen)
        return;
    afterBox = false;
    if (gathered.isEmpty())
        return;
    gathered.clear();
    // A notice that shows itself is read out where the focus is.
    if (notice->parentWidget()->isVisible())
        notice->show();
}

void BoardReader::boxClosed() {
    boxOpen = false;
    QWidget* window = notice->parentWidget();
    if (!window->isVisible()) {
        gathered.clear();
        return;
    }
    // What is said from now on waits for the window and its cell to be read again: read
    // before them, it would be cut short.
    afterBox = true;
    // Without a window manager nothing gives the window the keys back.
    window->activateWindow();
    // Read after the cell that takes the focus back, or soon when the focus is elsewhere.
    QTimer::singleShot(AFTER_BOX_MS, notice, [this] {
        if (afterBox)
            speakGathered();
    });
}

bool BoardReader::eventFilter(QObject* watched, QEvent* event) {
    QWidget* window = notice->parentWidget();
    if (watched == window) {
        switch (event->type()) {
        case QEvent::Hide:
            // A notice left showing would be read out again when the window next shows.
            notice->hide();
            gathered.clear();
            afterBox = false;
            break;
        case QEvent::WindowBlocked:
            boxOpen = true;
            break;
        case QEvent::WindowUnblocked:
            boxClosed();
            break;
        default:
            break;
        }
    }
    // The widget's own focus event names the board; the cell follows it, and then what
    // waited behind a box.
    if (watched == board && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] {
            if (boardFocused())
                focusCell();
            if (afterBox)
                speakGathered();
        });
    return QObject::eventFilter(watched, event);
}

} // namespace trivens
