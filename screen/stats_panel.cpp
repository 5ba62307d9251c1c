// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/stats_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "platform/language.h"
#include "rules/game.h"
#include "rules/mutations.h"
#include "rules/player_actions.h"
#include "screen/form_panels.h"
#include "screen/game_window.h"
#include "screen/spoken_texts.h"
#include "screen/trait_captions.h"
#include "ui_game_window.h"

namespace trivens {

namespace {

// The value labels that are plain numbers of the record; `secret` ones read "???"
// for an opponent.
struct ValueRow {
    // Must equal the objectName of a QLabel under the window, since ShowStats uses the result of
    // label() without a null check.
    const char* label;
    // A pointer to member lets one loop read every row from whichever organism is shown; only
    // std::int32_t fields fit.
    std::int32_t Organism::*field;
    bool secret;
};

// A further plain number needs only a row here. Name, life and amino acids are set apart in
// ShowStats because their texts are formatted differently.
constexpr ValueRow VALUES[] = {
    {"regenerationValue", &Organism::regeneration, false},
    {"speedValue", &Organism::speed, false},
    {"cellsValue", &Organism::size, false},
    {"aggressionValue", &Organism::aggression, true},
    {"sensorValue", &Organism::sensor, true},
    {"tentacleCountValue", &Organism::tentacleCount, false},
    {"tentacleLevelValue", &Organism::tentacleLevel, false},
    {"battlesWonValue", &Organism::battlesWon, false},
    {"spikeValue", &Organism::spike, false},
    {"bladesValue", &Organism::blades, false},
    {"clawsValue", &Organism::claws, false},
    {"tailValue", &Organism::tail, false},
    {"sporesValue", &Organism::spores, false},
    {"spikeProtectionValue", &Organism::spikeProtection, true},
    {"bladesProtectionValue", &Organism::bladesProtection, true},
    {"clawsProtectionValue", &Organism::clawsProtection, true},
    {"tailProtectionValue", &Organism::tailProtection, true},
    {"sporesProtectionValue", &Organism::sporesProtection, true},
};

// Captions of the panel that explain themselves when hovered but buy nothing.
struct FixedHint {
    const char* label;
    const char* text;
};
// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it untranslated; hoverCaption
// translates it each time it is shown.
constexpr FixedHint FIXED_HINTS[] = {
    {"cellsCaption", QT_TRANSLATE_NOOP("trivens", "Показывает количество захваченных клеток.")},
    {"battlesWonCaption", QT_TRANSLATE_NOOP("trivens", "Количество выигранных сражений!")},
};
// These labels pass the event filter's click test like the priced captions, but hovering them
// gives no hint.
constexpr const char* KEY_LABELS[] = {"exitKeyLegend", "menuKeyLegend",    "mutationKeyLegend",
                                      "turnKeyLegend", "keyLegendHeading", "helpKeyLegend"};
const char* const PERFECT_TENTACLES_HINT =
    QT_TRANSLATE_NOOP("trivens", "Мои щупальца совершенны! :-)");

// ShowHint starts both timers together, so this must stay the longer interval: when B replaces A,
// A goes after 3 s and B after 4.5 s.
constexpr int NEWER_HINT_MS = 4500;
constexpr int OLDER_HINT_MS = 3000;

// The hint of a caption that only explains itself, or nullptr.
const char* FixedHintOf(const QString& name) {
    for (const FixedHint& hint : FIXED_HINTS)
        if (name == QLatin1String(hint.label))
            return hint.text;
    return nullptr;
}

bool IsKeyLabel(const QString& name) {
    for (const char* key : KEY_LABELS)
        if (name == QLatin1String(key))
            return true;
    return false;
}

} // namespace

StatsPanel::StatsPanel(GameWindow& window) : window(window) {
    Ui::GameWindow& form = window.form();
    newerHintTick.setInterval(NEWER_HINT_MS);
    olderHintTick.setInterval(OLDER_HINT_MS);
    // The older hint line must always go first: no coarse slack on these two.
    newerHintTick.setTimerType(Qt::PreciseTimer);
    olderHintTick.setTimerType(Qt::PreciseTimer);
    connect(&newerHintTick, &QTimer::timeout, this, &StatsPanel::clearNewerHint);
    connect(&olderHintTick, &QTimer::timeout, this, &StatsPanel::clearOlderHint);
    // findChildren searches all levels below the panel, so labels in nested forms are reached too.
    // Only labels that react to the mouse get the filter, and eventFilter relies on each watched
    // object being a widget.
    for (QLabel* l : form.statsPanel->findChildren<QLabel*>()) {
        const QString name = l->objectName();
        if (TraitOfCaption(name.toStdString()) || IsKeyLabel(name) || FixedHintOf(name))
            l->installEventFilter(this);
    }
    focus = std::make_unique<MutationFocus>(form.statsPanel);
}

StatsPanel::~StatsPanel() = default;

// Searches from the whole window by objectName and returns nullptr when nothing matches.
QLabel* StatsPanel::label(const char* name) const {
    return window.findChild<QLabel*>(QLatin1String(name));
}

// Fills the panel from one organism; `index` goes straight into the organisms array, so it must be
// in range.
void StatsPanel::ShowStats(int index) {
    Ui::GameWindow& form = window.form();
    Ui::BoardPanelForm& samples = form.boardFrame->form;
    Ui::StatsPanelForm& panel = form.statsPanel->form;
    Ui::OrganismValuesForm& values = panel.OrganismValues->form;
    const bool player = index == PLAYER;
    if (player) {
        PaintAffordable();
    } else {
        // Prices concern the player only, so an opponent's view resets every caption, clearing
        // bold left from an earlier view of the player.
        for (const MutationRow& row : MUTATIONS)
            label(CaptionOf(row.trait).label)->setFont(samples.regularSample->font());
    }
    const Organism& g = window.game().organisms[index];
    const QString secret = QStringLiteral("???");
    values.organismName->setText(QString::fromStdString(g.name));
    values.lifeValue->setText(platform::Translated(QT_TRANSLATE_NOOP("trivens", "%1/%2 ед."))
                                  .arg(g.life)
                                  .arg(FullLife(g)));
    for (const ValueRow& row : VALUES)
        label(row.label)->setText(row.secret && !player ? secret : QString::number(g.*row.field));
    // The count passed to translate both replaces %n and selects the plural form of the
    // translation.
    panel.aminoAcidsValue->setText(
        player ? QCoreApplication::translate("trivens", "%n ед.", nullptr, g.aminoAcids) : secret);
}

// Judges by the player's record whichever organism is on show. Each caption gets one of the two
// fonts, so one that has become too dear loses its bold.
void StatsPanel::PaintAffordable() {
    Ui::BoardPanelForm& samples = window.form().boardFrame->form;
    for (const MutationRow& row : MUTATIONS)
        label(CaptionOf(row.trait).label)
            ->setFont(CheckPurchase(window.game().organisms[PLAYER], row) == MutationCheck::Allowed
                          ? samples.boldSample->font()
                          : samples.regularSample->font());
}

// Speech does not depend on the line changing: a repeated text is ignored by ShowHint but still
// spoken.
void StatsPanel::SayHint(const QString& text) {
    ShowHint(text);
    window.reader().say(text);
}

void StatsPanel::ShowHint(const QString& text) {
    Ui::HintLinesForm& lines = window.form().hintArea->form;
    // Hovering sends the same text with every mouse move. Returning here keeps it from being
    // copied into the older line and leaves the running timers alone, so the hint still expires on
    // time.
    if (lines.newerHint->text() == text)
        return;
    newerHintTick.stop();
    olderHintTick.stop();
    // Has to come before the newer line is overwritten, or the replaced hint would be lost. If
    // that line had already been cleared, the older one becomes empty as well.
    lines.olderHint->setText(lines.newerHint->text());
    olderHintTick.start();
    lines.newerHint->setText(text);
    newerHintTick.start();
}

QString StatsPanel::hint() const {
    return window.form().hintArea->form.newerHint->text();
}

void StatsPanel::clearNewerHint() {
    window.form().hintArea->form.newerHint->clear();
    // A QTimer repeats by default; stopping it here makes each hint expire once.
    newerHintTick.stop();
}

void StatsPanel::clearOlderHint() {
    window.form().hintArea->form.olderHint->clear();
    olderHintTick.stop();
}

// Runs on every mouse move over a watched label. It first returns the panel to the player's
// values, because the prices below are worked out from them.
void StatsPanel::hoverCaption(const QString& senderName) {
    ShowStats(PLAYER);
    PaintAffordable();
    const std::string name = senderName.toStdString();
    if (const std::optional<Trait> trait = TraitOfCaption(name)) {
        const MutationRow* row = &MutationOf(*trait);
        const Organism& player = window.game().organisms[PLAYER];
        // Anything short of the highest level shows its price, even one the player cannot afford.
        // At the highest level only the tentacle level has a text; for other traits the hint lines
        // stay as they are.
        if (CheckPurchase(player, *row) != MutationCheck::Highest)
            ShowHint(platform::Translated(
                         QT_TRANSLATE_NOOP("trivens", "Для мутации требуется %1 аминокислот"))
                         .arg(MutationCost(row->trait, player.*row->field)));
        else if (row->trait == Trait::TentacleLevel)
            ShowHint(platform::Translated(PERFECT_TENTACLES_HINT));
        return;
    }
    if (const char* text = FixedHintOf(senderName))
        ShowHint(platform::Translated(text));
}

// The key legend's captions share this handler and find no trait: they buy nothing.
void StatsPanel::clickCaption(const QString& senderName) {
    const std::optional<Trait> trait = TraitOfCaption(senderName.toStdString());
    // The lambda holds the trait by value, so it does not depend on this call's locals. An empty
    // trait is passed on too, so BuyLevel has to accept one.
    window.runRule([this, trait] { BuyLevel(window.game(), trait); });
}

bool StatsPanel::mutationMode() const {
    return window.game().mutationMode;
}

// The mode itself is kept in the game, not in this panel; the buttons and the frame are brought
// into line with it here.
void StatsPanel::setMutationMode(bool on) {
    Ui::GameWindow& form = window.form();
    window.game().mutationMode = on;
    form.turnButton->setEnabled(!on);
    form.statsPanel->form.mutationButton->setText(
        on ? platform::Translated(QT_TRANSLATE_NOOP("trivens", "Отмена"))
           : platform::Translated(QT_TRANSLATE_NOOP("trivens", "Мутация +")));
    // Switching on while the frame is already shown leaves it where the keys moved it and does not
    // speak the introduction again.
    if (!on)
        focus->hide();
    else if (!focus->shown())
        startMutationFocus();
}

// On the first caption the player can afford, where there is one.
void StatsPanel::startMutationFocus() {
    // Stays 0 when nothing can be bought, so the frame still has a place. If rows 0 and 1 are
    // refused and row 2 is allowed, the loop stops with 2.
    int first = 0;
    for (std::size_t i = 0; i < std::size(MUTATIONS); ++i)
        if (CheckPurchase(window.game().organisms[PLAYER], MUTATIONS[i]) ==
            MutationCheck::Allowed) {
            first = int(i);
            break;
        }
    focus->show(first);
    window.reader().say(MutationModeText(window.game(), first));
}

// A caption hovered shows its price; a left click released over it buys.
bool StatsPanel::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    if (event->type() == QEvent::MouseMove) {
        hoverCaption(name);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        // Captions with only a fixed hint are left out, so clicking them does nothing.
        const bool clickable = TraitOfCaption(name.toStdString()) || IsKeyLabel(name);
        // Qt delivers the release to the widget where the button was pressed, even when the
        // pointer has since left it. The rectangle test, in the label's own coordinates, lets the
        // player cancel by dragging away.
        if (clickable && mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            clickCaption(name);
    }
    // The base filter returns false, so the label still receives the event after it has been
    // handled here.
    return QObject::eventFilter(watched, event);
}

} // namespace trivens
