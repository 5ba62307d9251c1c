// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/stats_panel.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/language.h"
#include "rules/game.h"
#include "rules/mutations.h"
#include "rules/player_actions.h"
#include "screen/UGame.h"
#include "screen/form_panels.h"
#include "screen/trait_captions.h"
#include "ui_UGame.h"

namespace trivens {

namespace {

// The value labels that are plain numbers of the record; `secret` ones read "???"
// for an opponent.
struct ValueRow {
    const char* label;
    std::int32_t TGamer::*field;
    bool secret;
};

constexpr ValueRow VALUES[] = {
    {"Lreg", &TGamer::reg, false},           {"Lspeed", &TGamer::speed, false},
    {"Lsize", &TGamer::size, false},         {"Lagsize", &TGamer::agsize, true},
    {"Lsensor", &TGamer::sensor, true},      {"Lkolschup", &TGamer::kolschup, false},
    {"Lurschup", &TGamer::urschup, false},   {"Lbitv", &TGamer::bitv, false},
    {"Lschip", &TGamer::schip, false},       {"Llezvie", &TGamer::lezvie, false},
    {"Lkleschni", &TGamer::kleschni, false}, {"Lhvost", &TGamer::hvost, false},
    {"Lspory", &TGamer::spory, false},       {"LZschip", &TGamer::Zschip, true},
    {"LZlezvie", &TGamer::Zlezvie, true},    {"LZkleschni", &TGamer::Zkleschni, true},
    {"LZhvost", &TGamer::Zhvost, true},      {"LZspory", &TGamer::Zspory, true},
};

// Captions of the panel that explain themselves when hovered but buy nothing.
struct FixedHint {
    const char* label;
    const char* text;
};
constexpr FixedHint FIXED_HINTS[] = {
    {"Label6", QT_TRANSLATE_NOOP("trivens", "Показывает количество захваченных клеток.")},
    {"Label10", QT_TRANSLATE_NOOP("trivens", "Количество выигранных сражений!")},
};
constexpr const char* KEY_LABELS[] = {"Label20", "Label22", "Label24",
                                      "Label26", "Label27", "Label28"};
const char* const PERFECT_TENTACLES_HINT =
    QT_TRANSLATE_NOOP("trivens", "Мои щупальца совершенны! :-)");

constexpr int T1_MS = 4500;
constexpr int T2_MS = 3000;

// The player's level of a row and whether its cap still allows a raise.
bool BelowCap(const MutationRow& row, std::int32_t level) {
    return row.playerCap == NO_CAP || level < row.playerCap;
}

bool Affordable(const TGamer& p, const MutationRow& row) {
    const std::int32_t level = p.*row.field;
    return BelowCap(row, level) && p.amin >= MutationCost(row.trait, level);
}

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

StatsPanel::StatsPanel(TFGame& window) : window(window) {
    Ui::TFGame& form = window.form();
    t1.setInterval(T1_MS);
    t2.setInterval(T2_MS);
    // The older hint line must always go first: no coarse slack on these two.
    t1.setTimerType(Qt::PreciseTimer);
    t2.setTimerType(Qt::PreciseTimer);
    connect(&t1, &QTimer::timeout, this, &StatsPanel::T1Timer);
    connect(&t2, &QTimer::timeout, this, &StatsPanel::T2Timer);
    for (QLabel* l : form.Panel4->findChildren<QLabel*>()) {
        const QString name = l->objectName();
        if (TraitOfCaption(name.toStdString()) || IsKeyLabel(name) || FixedHintOf(name))
            l->installEventFilter(this);
    }
    focus = std::make_unique<MutationFocus>(form.Panel4);
}

StatsPanel::~StatsPanel() = default;

QLabel* StatsPanel::label(const char* name) const {
    return window.findChild<QLabel*>(QLatin1String(name));
}

void StatsPanel::ShowStats(int index) {
    Ui::TFGame& form = window.form();
    Ui::BoardPanelForm& samples = form.Panel1->form;
    Ui::StatsPanelForm& panel = form.Panel4->form;
    Ui::OrganismValuesForm& values = panel.OrganismValues->form;
    const bool player = index == PLAYER;
    if (player) {
        PaintAffordable();
    } else {
        for (const MutationRow& row : MUTATIONS)
            label(CaptionOf(row.trait).label)->setFont(samples.L2->font());
    }
    const TGamer& g = window.game().organisms[index];
    const QString secret = QStringLiteral("???");
    values.Label2->setText(QString::fromStdString(g.name));
    values.Llive->setText(platform::Translated(QT_TRANSLATE_NOOP("trivens", "%1/%2 ед."))
                              .arg(g.live)
                              .arg(FullLife(g)));
    for (const ValueRow& row : VALUES)
        label(row.label)->setText(row.secret && !player ? secret : QString::number(g.*row.field));
    panel.Lamin->setText(
        player ? platform::Translated(QT_TRANSLATE_NOOP("trivens", "%1 ед.")).arg(g.amin) : secret);
}

void StatsPanel::PaintAffordable() {
    Ui::BoardPanelForm& samples = window.form().Panel1->form;
    for (const MutationRow& row : MUTATIONS)
        label(CaptionOf(row.trait).label)
            ->setFont(Affordable(window.game().organisms[PLAYER], row) ? samples.L1->font()
                                                                       : samples.L2->font());
}

void StatsPanel::ShowHint(const QString& text) {
    Ui::HintLinesForm& lines = window.form().Panel2->form;
    if (lines.H1->text() == text)
        return;
    t1.stop();
    t2.stop();
    lines.H2->setText(lines.H1->text());
    t2.start();
    lines.H1->setText(text);
    t1.start();
}

QString StatsPanel::hint() const {
    return window.form().Panel2->form.H1->text();
}

void StatsPanel::T1Timer() {
    window.form().Panel2->form.H1->clear();
    t1.stop();
}

void StatsPanel::T2Timer() {
    window.form().Panel2->form.H2->clear();
    t2.stop();
}

void StatsPanel::Label3MouseMove(const QString& senderName) {
    ShowStats(PLAYER);
    PaintAffordable();
    const std::string name = senderName.toStdString();
    if (const std::optional<Trait> trait = TraitOfCaption(name)) {
        const MutationRow* row = &MutationOf(*trait);
        const std::int32_t level = window.game().organisms[PLAYER].*row->field;
        if (BelowCap(*row, level))
            ShowHint(platform::Translated(
                         QT_TRANSLATE_NOOP("trivens", "Для мутации требуется %1 аминокислот"))
                         .arg(MutationCost(row->trait, level)));
        else if (row->trait == Trait::Urschup)
            ShowHint(platform::Translated(PERFECT_TENTACLES_HINT));
        return;
    }
    if (const char* text = FixedHintOf(senderName))
        ShowHint(platform::Translated(text));
}

// The key legend's captions share this handler and find no trait: they buy nothing.
void StatsPanel::Label3Click(const QString& senderName) {
    const std::optional<Trait> trait = TraitOfCaption(senderName.toStdString());
    window.runRule([this, trait] { BuyLevel(window.game(), trait); });
}

bool StatsPanel::mutationMode() const {
    return window.game().mutationMode;
}

void StatsPanel::setMutationMode(bool on) {
    Ui::TFGame& form = window.form();
    window.game().mutationMode = on;
    form.HOD->setEnabled(!on);
    form.Panel4->form.BMut->setText(
        on ? platform::Translated(QT_TRANSLATE_NOOP("trivens", "Отмена"))
           : platform::Translated(QT_TRANSLATE_NOOP("trivens", "Мутация +")));
    if (!on)
        focus->hide();
    else if (!focus->shown())
        startMutationFocus();
}

// On the first caption the player can afford, where there is one.
void StatsPanel::startMutationFocus() {
    int first = 0;
    for (std::size_t i = 0; i < std::size(MUTATIONS); ++i)
        if (Affordable(window.game().organisms[PLAYER], MUTATIONS[i])) {
            first = int(i);
            break;
        }
    focus->show(first);
}

// A caption hovered shows its price; a left click released over it buys.
bool StatsPanel::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    if (event->type() == QEvent::MouseMove) {
        Label3MouseMove(name);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        const bool clickable = TraitOfCaption(name.toStdString()) || IsKeyLabel(name);
        if (clickable && mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            Label3Click(name);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace trivens
