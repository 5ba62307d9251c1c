// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/mutation_focus.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <iterator>

#include "screen/trait_captions.h"

namespace trivens {

namespace {

constexpr int ROW_COUNT = int(std::size(TRAIT_CAPTIONS));
constexpr int MARGIN = 2;

} // namespace

MutationFocus::MutationFocus(QWidget* panel) : panel(panel), frame(new QFrame(panel)) {
    frame->setObjectName(QStringLiteral("MutFocus"));
    // The maroon of the hint line, so the frame reads as the game's own mark.
    frame->setStyleSheet(QStringLiteral("#MutFocus { border: 2px solid #800000; }"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
}

void MutationFocus::show(int at) {
    index = std::clamp(at, 0, ROW_COUNT - 1);
    place();
    frame->show();
    frame->raise();
}

void MutationFocus::hide() {
    frame->hide();
}

void MutationFocus::step(int delta) {
    index = std::clamp(index + delta, 0, ROW_COUNT - 1);
    place();
}

bool MutationFocus::shown() const {
    return !frame->isHidden();
}

QString MutationFocus::label() const {
    return QString::fromLatin1(TRAIT_CAPTIONS[index].label);
}

// Around the caption's text rather than its whole box, which is wider than most texts.
void MutationFocus::place() {
    const auto* caption = panel->findChild<QLabel*>(label());
    if (!caption)
        return;
    // The captions may stand in a group of their own within the panel.
    QRect r(caption->mapTo(panel, QPoint(0, 0)), caption->size());
    // Wide enough for the bold letters of an affordable caption.
    QFont bold = caption->font();
    bold.setBold(true);
    r.setWidth(std::min(r.width(), QFontMetrics(bold).horizontalAdvance(caption->text()) + 2));
    frame->setGeometry(r.adjusted(-MARGIN - 1, -MARGIN + 1, MARGIN + 1, MARGIN - 1));
}

} // namespace trivens
