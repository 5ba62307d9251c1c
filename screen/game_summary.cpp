// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/game_summary.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/language.h"
#include "platform/message_box.h"
#include "savegame/background_writer.h"
#include "screen/records_view.h"

namespace trivens {

namespace {

// The picture is written at twice the window's pixels, sharp when it is looked at closely.
constexpr qreal PICTURE_RATIO = 2;
const QSize PICTURE_SIZE(920, 540);

} // namespace

SummaryCanvas::SummaryCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SummaryCanvas"));
}

void SummaryCanvas::setFacts(const SummaryFacts& f) {
    facts = f;
    update();
}

QSize SummaryCanvas::sizeHint() const {
    return PICTURE_SIZE;
}

QSize SummaryCanvas::minimumSizeHint() const {
    return SummaryMinimumSize();
}

void SummaryCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintSummary(painter, rect(), facts);
}

GameSummary::GameSummary(QWidget* parent)
    : QDialog(parent),
      pictureDialog(platform::FileDialog::Kind::Save, QStringLiteral("png"),
                    platform::Translated(QT_TRANSLATE_NOOP("trivens", "Картинка PNG (*.png)")),
                    platform::Translated(QT_TRANSLATE_NOOP("trivens", "Итоги игры")),
                    QStringLiteral("folders/pictures")) {
    setWindowTitle(platform::Translated(QT_TRANSLATE_NOOP("trivens", "Итоги игры")));
    canvas = new SummaryCanvas(this);
    recordsView = new RecordsView(this);
    tabs = new QTabWidget(this);
    tabs->addTab(canvas, platform::Translated(QT_TRANSLATE_NOOP("trivens", "Ход игры")));
    tabs->addTab(recordsView, platform::Translated(QT_TRANSLATE_NOOP("trivens", "Рекорды")));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save =
        buttons->addButton(platform::Translated(QT_TRANSLATE_NOOP("trivens", "Сохранить картинку")),
                           QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("BSavePicture"));
    // Enter closes the window even after a picture has been saved.
    save->setAutoDefault(false);
    QPushButton* close =
        buttons->addButton(platform::Translated(QT_TRANSLATE_NOOP("trivens", "Закрыть")),
                           QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("BClose"));
    close->setDefault(true);
    connect(save, &QPushButton::clicked, this, &GameSummary::savePictureClicked);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
}

void GameSummary::showGame(const SummaryFacts& f, const AddedRecord& added) {
    facts = f;
    canvas->setFacts(facts);
    recordsView->showTable(added.table, added.bestPlace, 0);
    tabs->setCurrentIndex(0);
    // The whole window on the screen, whatever its factor: the chart shrinks first.
    QSize size = sizeHint().expandedTo(PICTURE_SIZE + QSize(30, 80));
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size() - QSize(16, 48));
    resize(size);
}

bool GameSummary::savePicture(const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Written as every file of the game is: never into a pipe or a device, nor over one.
    if (SummaryPicture(facts, PICTURE_SIZE, PICTURE_RATIO).save(&buffer, "PNG") &&
        WriteFileWaiting(path, png).isEmpty())
        return true;
    platform::ShowMessage(this, platform::Translated(QT_TRANSLATE_NOOP(
                                    "trivens", "Картинку не удается сохранить... :(")));
    return false;
}

void GameSummary::savePictureClicked() {
    if (const std::optional<QString> path = pictureDialog.run(this))
        savePicture(*path);
}

} // namespace trivens
