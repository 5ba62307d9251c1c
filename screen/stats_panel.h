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

class TFGame;

class StatsPanel : public QObject {
    Q_OBJECT
public:
    // The captions of the window's form hint and buy when hovered and clicked.
    explicit StatsPanel(TFGame& window);
    ~StatsPanel() override;

    // The timers, for the tests: T1 clears the newer hint line H1 after 4.5 s, T2 the
    // older line H2 after 3 s.
    QTimer& T1() { return t1; }
    QTimer& T2() { return t2; }

    // The panel shows the record of organism `index`, an opponent's secrets hidden.
    void ShowStats(int index);
    // The mutations the player can buy now take the font of L1, the others that of L2.
    void PaintAffordable();
    // The new hint goes to H1, the one it replaces to H2.
    void ShowHint(const QString& text);
    // A hint that is also spoken: what the rules or the keeping tell, not the hover's.
    void SayHint(const QString& text);
    // What the newer hint line says.
    QString hint() const;
    void T1Timer();
    void T2Timer();
    // The mouse over a caption, or a button held and moved: the price of its next level.
    void Label3MouseMove(const QString& senderName);
    void Label3Click(const QString& senderName);

    bool mutationMode() const;
    void setMutationMode(bool on);
    // The frame that the keys move over the captions in mutation mode.
    MutationFocus& mutationFocus() { return *focus; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(const char* name) const;
    void startMutationFocus();

    TFGame& window;
    QTimer t1;
    QTimer t2;
    std::unique_ptr<MutationFocus> focus;
};

} // namespace trivens
