// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel beside the board: one organism's values, the priced captions (in the bold font
// while the player can pay for them), the two hint lines with their timers, and the
// mutation mode with its keyboard frame over the captions.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include "screen/mutation_focus.h"

class QLabel;

namespace trivens {

class GameWindow;

class StatsPanel : public QObject {
    Q_OBJECT
public:
    // The captions of the window's form hint and buy when hovered and clicked.
    explicit StatsPanel(GameWindow& window);
    ~StatsPanel() override;

    // The timers, for the tests: newerHintTimer clears the newer hint line newerHint after 4.5 s,
    // olderHintTimer the older line olderHint after 3 s.
    QTimer& newerHintTimer() { return newerHintTick; }
    QTimer& olderHintTimer() { return olderHintTick; }

    // The panel shows the record of organism `index`, an opponent's secrets hidden.
    void ShowStats(int index);
    // The mutations the player can buy now take the font of boldSample, the others that of
    // regularSample.
    void PaintAffordable();
    // The new hint goes to newerHint, the one it replaces to olderHint.
    void ShowHint(const QString& text);
    // A hint that is also spoken: what the rules or the keeping tell, not the hover's.
    void SayHint(const QString& text);
    // What the newer hint line says.
    QString hint() const;
    void clearNewerHint();
    void clearOlderHint();
    // The mouse over a caption, or a button held and moved: the price of its next level.
    void hoverCaption(const QString& senderName);
    void clickCaption(const QString& senderName);

    bool mutationMode() const;
    void setMutationMode(bool on);
    // The frame that the keys move over the captions in mutation mode.
    MutationFocus& mutationFocus() { return *focus; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(const char* name) const;
    void startMutationFocus();

    GameWindow& window;
    QTimer newerHintTick;
    QTimer olderHintTick;
    std::unique_ptr<MutationFocus> focus;
};

} // namespace trivens
