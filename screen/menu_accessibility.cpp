// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/menu_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace trivens {

namespace {

// The first popup menu that shows the action.
QMenu* OwnerMenu(const QAction* action) {
    if (action)
        for (QObject* o : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o))
                return menu;
    return nullptr;
}

// An item of a popup menu. One with a check mark is a check box, or a radio button where
// it is one choice of several, so that its state is said whether checked or not: the
// accessibility bus of Qt 6.4 carries no "checkable" state, and a screen reader says the
// state of a menu item only once it is checked. One that opens a submenu says that it
// opens, and whether it is open.
class MenuItemRead : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemRead(QAction* action) : action(action) {}

    bool isValid() const override { return action && menu(); }
    QObject* object() const override { return action; }
    QWindow* window() const override { return menu() ? menu()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && submenu() ? QAccessible::queryAccessibleInterface(submenu()) : nullptr;
    }
    int childCount() const override { return submenu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && submenu() && child->object() == submenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // A key that the design writes after a tab in the text ("&Справка\tF1") is told as the
    // item's key, not read out as part of its name.
    QString text(QAccessible::Text t) const override {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (t == QAccessible::Name)
            return text.left(tab).remove(QLatin1Char('&'));
        if (t == QAccessible::Accelerator)
            return tab >= 0 ? text.mid(tab + 1) : action->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect r = menu()->actionGeometry(action);
        return {menu()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override {
        if (action->isSeparator())
            return QAccessible::Separator;
        if (!action->isCheckable())
            return QAccessible::MenuItem;
        const QActionGroup* group = action->actionGroup();
        return group && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = !action->isSeparator();
        s.disabled = !action->isEnabled() || action->isSeparator();
        s.focused = menu()->activeAction() == action;
        s.invisible = !menu()->isVisible() || !action->isVisible();
        s.checkable = action->isCheckable();
        s.checked = action->isChecked();
        if (const QMenu* opens = submenu()) {
            s.hasPopup = true;
            s.expandable = true;
            s.expanded = opens->isVisible();
            s.collapsed = !s.expanded;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (action->isSeparator())
            return {};
        if (submenu())
            return {showMenuAction()};
        return {action->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!actionNames().contains(name))
            return;
        if (submenu()) {
            menu()->setActiveAction(action);
            return;
        }
        menu()->hide();
        action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return {text(QAccessible::Accelerator)};
    }

private:
    QMenu* menu() const { return OwnerMenu(action); }
    QMenu* submenu() const { return action ? action->menu() : nullptr; }

    QPointer<QAction> action;
};

// A popup menu, whose items are any of the roles above: Qt's own menu finds only its plain
// items and separators among its children.
class MenuRead : public QAccessibleWidget {
public:
    explicit MenuRead(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        return QAccessible::queryAccessibleInterface(menu()->actions().value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* at = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return at ? QAccessible::queryAccessibleInterface(at) : nullptr;
    }
    // The item that opens it, in the menu bar or in another menu.
    QAccessibleInterface* parent() const override {
        if (QAction* opener = menu()->menuAction())
            for (QObject* o : opener->associatedObjects())
                if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
                    if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(opener))
                        return item;
        return QAccessibleWidget::parent();
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

} // namespace

QAccessibleInterface* MenuInterface(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object))
        return OwnerMenu(action) ? new MenuItemRead(action) : nullptr;
    if (auto* menu = qobject_cast<QMenu*>(object))
        return new MenuRead(menu);
    return nullptr;
}

} // namespace trivens
