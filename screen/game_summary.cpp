// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/game_summary.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/language.h"
#include "platform/message_box.h"
#include "savegame/background_writer.h"
#include "screen/records_view.h"

namespace trivens {

namespace {

// The picture is written at twice the window's pixels, sharp when it is looked at closely.
constexpr qreal PICTURE_RATIO = 2;
// In the window's pixels; at the ratio above the saved file comes to 1840 by 1080. It is also the
// chart's preferred size on screen.
const QSize PICTURE_SIZE(920, 540);

// The canvas is read as the chart it shows.
QAccessibleInterface* ChartRole(const QString& className, QObject* object) {
    // Qt asks with the full class name, namespace included. Renaming the class or the namespace
    // without this text would lose the chart's role with no error.
    if (className == QLatin1String("trivens::SummaryCanvas"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    // Null tells Qt to go on looking, so other widgets keep their usual interfaces.
    return nullptr;
}

// The keyboard's place on the black of the chart and the table.
void PaintFocusFrame(QPainter& painter, const QRect& rect) {
    // The caller's pen and brush come back afterwards; the delegate paints with the view's own
    // painter.
    painter.save();
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so a cell of
    // 100 by 20 is drawn as 99 by 19 to stay inside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The table over the painted one shows nothing of its own but the frame of its cell.
class FrameOnly : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class is not called, so neither text nor background covers the figures painted
    // underneath.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view && view->hasFocus() && view->currentIndex() == index)
            PaintFocusFrame(*painter, option.rect);
    }
};

} // namespace

// Sets up two layers: the canvas paints chart and table itself, and the transparent QTableWidget
// above it gives the keyboard and screen readers real cells to walk. The table stays empty until
// setFacts().
SummaryCanvas::SummaryCanvas(QWidget* parent) : QWidget(parent) {
    // A static is initialised once, so further canvases do not install the factory again.
    static const bool installed = (QAccessible::installFactory(ChartRole), true);
    Q_UNUSED(installed);
    // An interface made while the widget was still a plain QWidget gives way to the chart.
    if (QAccessible::isActive())
        if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(this))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
    setObjectName(QStringLiteral("SummaryCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(platform::Translated(QT_TRANSLATE_NOOP("trivens", "Клетки по ходам")));
    figureTable = new QTableWidget(this);
    figureTable->setObjectName(QStringLiteral("SummaryFigures"));
    figureTable->setAccessibleName(
        platform::Translated(QT_TRANSLATE_NOOP("trivens", "Итоги тривенов")));
    figureTable->setItemDelegate(new FrameOnly(figureTable));
    figureTable->setFrameShape(QFrame::NoFrame);
    // The table and its viewport each have a background; both must stay unfilled for the painted
    // figures to show through.
    figureTable->setAutoFillBackground(false);
    figureTable->viewport()->setAutoFillBackground(false);
    figureTable->setShowGrid(false);
    // The headers are hidden but still carry the column names set in setFacts(). The minimum of 1
    // lets placeFigures() make sections as small as the painted ones, where the style's minimum
    // could be larger.
    for (QHeaderView* header : {figureTable->horizontalHeader(), figureTable->verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
    }
    figureTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figureTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figureTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figureTable->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the table instead of going from cell to cell, which lets
    // GameSummary::focusNextPrevChild() decide where it goes.
    figureTable->setTabKeyNavigation(false);
    figureTable->setWordWrap(false);
    FocusCellWithTable(figureTable);
}

// SpokenRows() must give the column names in row 0 and then one row for each organism, none
// shorter than row 0: organism k is read from row k + 1. The cells are placed last, since their
// widths depend on the new column count.
void SummaryCanvas::setFacts(const SummaryFacts& f) {
    facts = f;
    setAccessibleDescription(SpokenChart(facts));
    const std::vector<QStringList> rows = SpokenRows(facts);
    figureTable->clear();
    figureTable->setColumnCount(int(rows[0].size()));
    figureTable->setRowCount(ORGANISM_COUNT);
    figureTable->setHorizontalHeaderLabels(rows[0]);
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        for (int c = 0; c < rows[0].size(); ++c)
            figureTable->setItem(k, c, new QTableWidgetItem(rows[std::size_t(k) + 1][c]));
    // The reader starts on the player's own row.
    figureTable->setCurrentCell(PLAYER, 0);
    placeFigures();
    update();
}

// Uses the same SummaryLayout as the painting, so the unseen cells lie on the painted ones. It
// must run again whenever the size or the facts change. Before the first setFacts() there are no
// columns or rows and both loops do nothing.
void SummaryCanvas::placeFigures() {
    const SummaryLayout layout(rect(), facts);
    figureTable->setGeometry(layout.rows);
    for (int c = 0; c < figureTable->columnCount(); ++c)
        figureTable->setColumnWidth(c, layout.columns[std::size_t(c)].width());
    // The division drops the remainder, so up to ORGANISM_COUNT - 1 pixels at the bottom belong to
    // no row.
    for (int k = 0; k < figureTable->rowCount(); ++k)
        figureTable->setRowHeight(k, layout.rows.height() / ORGANISM_COUNT);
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
    // Drawn when the canvas itself has the focus; while the table has it, FrameOnly marks the cell
    // instead.
    if (hasFocus())
        PaintFocusFrame(painter, SummaryLayout(rect(), facts).chart.adjusted(2, 2, -2, -2));
}

void SummaryCanvas::resizeEvent(QResizeEvent*) {
    placeFigures();
}

void SummaryCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void SummaryCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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
    // The action role does not emit accepted(), so saving a picture leaves the window open; the
    // closing button's accept role ends it.
    QPushButton* save = saveButton =
        buttons->addButton(platform::Translated(QT_TRANSLATE_NOOP("trivens", "Сохранить картинку")),
                           QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("BSavePicture"));
    // Enter closes the window even after a picture has been saved.
    save->setAutoDefault(false);
    QPushButton* close = closeButton =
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

// The keyboard goes through the page's contents, then the buttons, then the pages' tabs.
bool GameSummary::focusNextPrevChild(bool next) {
    // Holds the widgets of both pages; those on the page not shown are invisible and get skipped
    // below.
    const QList<QWidget*> order = {
        canvas,      canvas->figures(), recordsView->best(), recordsView->recent(),
        closeButton, saveButton,        tabs->tabBar()};
    // Focus on a widget outside the list gives -1 and is left to Qt's own order.
    const qsizetype at = order.indexOf(focusWidget());
    if (at < 0)
        return QDialog::focusNextPrevChild(next);
    for (qsizetype step = 1; step < order.size(); ++step) {
        // Adding size minus step walks backwards without a negative index. With 7 widgets, going
        // back from 0 gives (0 + 6) % 7 = 6, the tabs, and going on from 6 gives 0.
        QWidget* widget = order[(at + (next ? step : order.size() - step)) % order.size()];
        if (widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // True even if no other widget could take the focus, which then stays where it is.
    return true;
}

// Keeps its own copy of the facts, from which savePicture() paints later.
void GameSummary::showGame(const SummaryFacts& f, const AddedRecord& added) {
    facts = f;
    canvas->setFacts(facts);
    recordsView->showTable(added.table, added.bestPlace, 0);
    // The window may have been left on the records; the chart's page must be in front before the
    // canvas can take the focus.
    tabs->setCurrentIndex(0);
    // The window opens saying how the game ended, on the chart.
    setAccessibleDescription(SpokenSummary(facts));
    canvas->setFocus();
    // The whole window on the screen, whatever its factor: the chart shrinks first.
    QSize size = sizeHint().expandedTo(PICTURE_SIZE + QSize(30, 80));
    // Leaves 16 by 48 pixels of the free area. If the first size is 950 by 620 and the free area
    // 1024 by 600, the window becomes 950 by 552.
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size() - QSize(16, 48));
    resize(size);
}

// The PNG is made whole in memory first. If that fails, the file is not touched, as the && stops
// before WriteFileWaiting(), whose empty result means success. Both failures end in the same
// message.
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

// Without a path from the dialog nothing happens. The result of savePicture() can be dropped,
// since it has already told the player of a failure.
void GameSummary::savePictureClicked() {
    if (const std::optional<QString> path = pictureDialog.run(this))
        savePicture(*path);
}

} // namespace trivens
