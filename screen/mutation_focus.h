// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's place among the priced captions of the status panel in mutation mode:
// a frame around one caption, moved up and down in the panel's order.
#pragma once

#include <QString>

class QWidget;

namespace trivens {

class MutationFocus {
public:
    // The frame is drawn over the captions of `panel`, the characteristics panel.
    explicit MutationFocus(QWidget* panel);

    // Shows the frame around the caption of MUTATIONS[index].
    void show(int index);
    void hide();
    // One caption up (-1) or down (+1); it stops at the first and the last.
    void step(int delta);

    bool shown() const;
    // The index in MUTATIONS of the caption under the frame.
    int current() const { return index; }
    // The object name of the caption under the frame: "vitalityCaption".
    QString label() const;

private:
    void place();

    QWidget* panel;
    QWidget* frame;
    int index = 0;
};

} // namespace trivens
