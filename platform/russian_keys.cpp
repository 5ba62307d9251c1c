// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/russian_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace trivens::platform {

namespace {

// The Russian standard layout over the US one: A..Z, then the punctuation keys.
constexpr char16_t LETTERS[26] = {
    u'Ф', u'И', u'С', u'В', u'У', u'А', u'П', u'Р', u'Ш', u'О', u'Л', u'Д', u'Ь',
    u'Т', u'Щ', u'З', u'Й', u'К', u'Ы', u'Е', u'Г', u'М', u'Ц', u'Ч', u'Н', u'Я',
};
struct PunctuationKey {
    int key;
    char16_t letter;
};
// These key codes do not run on in the order of the letters as A to Z do, so they are searched for
// instead of indexed.
constexpr PunctuationKey PUNCTUATION[] = {
    {Qt::Key_BracketLeft, u'Х'}, {Qt::Key_BracketRight, u'Ъ'}, {Qt::Key_Semicolon, u'Ж'},
    {Qt::Key_Apostrophe, u'Э'},  {Qt::Key_Comma, u'Б'},        {Qt::Key_Period, u'Ю'},
    {Qt::Key_QuoteLeft, u'Ё'},
};

// The underlined letter of a menu text, as a capital.
QChar Mnemonic(const QString& text) {
    // Qt gives the mnemonic as Alt with the letter, and key() drops the Alt: "&Файл" yields "Ф". A
    // text without a mnemonic yields a null character, which matches no key because callers turn
    // away a null letter first.
    const QKeySequence sequence = QKeySequence::mnemonic(text);
    if (sequence.isEmpty())
        return {};
    return QChar(char16_t(sequence[0].key())).toUpper();
}

// Installed on menus only, by FilterMenus; the cast of the watched object to QMenu relies on that.
class LatinMnemonics : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* menu = static_cast<QMenu*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QChar letter = RussianLetterOnKey(key->key());
        // The event sent below passes through this filter again. Its text is already the Russian
        // letter, so it is let through here; without that test the filter would call itself
        // without end.
        if (letter.isNull() || key->text() == QString(letter) ||
            (key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier)))
            return false;
        for (QAction* action : menu->actions())
            if (action->isVisible() && Mnemonic(action->text()) == letter) {
                // The menu itself finds the item, as if the Russian layout were on.
                QKeyEvent russian(QEvent::KeyPress, key->key(), key->modifiers(), QString(letter));
                QCoreApplication::sendEvent(menu, &russian);
                return true;
            }
        // No visible item has the letter, so the menu gets the Latin press unchanged.
        return false;
    }
};

// Goes down through the submenus present now; one attached later gets no filter.
void FilterMenus(QMenu* menu, QObject* filter) {
    menu->installEventFilter(filter);
    for (QAction* action : menu->actions())
        if (QMenu* sub = action->menu())
            FilterMenus(sub, filter);
}

} // namespace

QChar RussianLetterOnKey(int latinKey) {
    if (latinKey >= Qt::Key_A && latinKey <= Qt::Key_Z)
        return QChar(LETTERS[latinKey - Qt::Key_A]);
    for (const PunctuationKey& p : PUNCTUATION)
        if (p.key == latinKey)
            return QChar(p.letter);
    return {};
}

bool IsKeyInEitherLayout(int key, int latinKey) {
    if (key == latinKey)
        return true;
    // Qt's key code for a Cyrillic letter is the Unicode value of its capital, so 0x0418 ("И")
    // matches Qt::Key_B.
    const QChar letter = RussianLetterOnKey(latinKey);
    return !letter.isNull() && key == letter.unicode();
}

void AcceptLatinMnemonics(QMenuBar* bar) {
    // The bar owns the one filter that all its menus share.
    auto* filter = new LatinMnemonics(bar);
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu())
            FilterMenus(menu, filter);
}

bool OpenMenuByKey(QMenuBar* bar, const QKeyEvent* event) {
    // Alt must be the only modifier: Alt+Shift with a letter opens nothing here.
    if (event->modifiers() != Qt::AltModifier)
        return false;
    const QChar letter = RussianLetterOnKey(event->key());
    if (letter.isNull())
        return false;
    for (QAction* action : bar->actions())
        if (action->isVisible() && action->menu() && Mnemonic(action->text()) == letter) {
            bar->setActiveAction(action);
            return true;
        }
    return false;
}

} // namespace trivens::platform
