// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_dialog.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <utility>

#include "platform/foreign_files.h"
#include "platform/language.h"
#include "platform/settings.h"

namespace trivens::platform {

namespace {
FileDialog::Answerer& TestAnswerer() {
    static FileDialog::Answerer answerer;
    return answerer;
}

// "1 байт", "2 байта", "5 байт", "12 байт"; from a kilobyte on, "211,9 кБ" and so on. Other
// languages take their plural forms from their translation ("1 byte", "5 bytes").
QString SizeText(qint64 bytes) {
    if (bytes >= 1024)
        return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    if (InstalledLanguage() != QLatin1String(RUSSIAN))
        return QCoreApplication::translate("trivens", "%n байт", nullptr, int(bytes));
    const qint64 ones = bytes % 10;
    const bool few = ones >= 2 && ones <= 4 && (bytes % 100 < 12 || bytes % 100 > 14);
    return QStringLiteral("%1 %2").arg(bytes).arg(few ? QStringLiteral("байта")
                                                      : QStringLiteral("байт"));
}

// Qt's file dialog writes sizes and dates in the system's language, whatever the default
// locale, and calls a folder "Folder" even with its Russian translations: the columns
// are written here instead, in the game's language. The files of the folder shown that
// Qt's list leaves out follow its own rows.
class FileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Shows `files` in `folder` (an index of the file system model) in place of the
    // foreign files shown so far.
    void showForeign(const QModelIndex& folder, QList<ForeignFile> files) {
        if (folder == QModelIndex(foreignFolder) && files == foreign)
            return;
        if (!foreign.isEmpty()) {
            const int first = sourceModel()->rowCount(foreignFolder);
            beginRemoveRows(mapFromSource(foreignFolder), first, first + int(foreign.size()) - 1);
            foreign.clear();
            endRemoveRows();
        }
        foreignFolder = folder;
        if (!files.isEmpty() && folder.isValid()) {
            const int first = sourceModel()->rowCount(folder);
            beginInsertRows(mapFromSource(folder), first, first + int(files.size()) - 1);
            foreign = std::move(files);
            endInsertRows();
        }
    }
    // The foreign file of a row, if it is one.
    const ForeignFile* foreignFile(const QModelIndex& index) const {
        if (!isForeign(index) || !foreignFolder.isValid())
            return nullptr;
        const qsizetype at = index.row() - foreignStart();
        return at >= 0 && at < foreign.size() ? &foreign[at] : nullptr;
    }
    // The path to open for a path the dialog returns, when it is one of a foreign file.
    std::optional<QString> foreignPath(const QString& shownPath) const {
        for (const ForeignFile& file : foreign)
            if (file.shownPath == shownPath)
                return file.path;
        return std::nullopt;
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override {
        if (isForeign(parent))
            return {};
        if (holdsForeign(parent) && row >= foreignStart() && row < rowCount(parent) &&
            column >= 0 && column < columnCount(parent))
            return createIndex(row, column, &FOREIGN);
        return QIdentityProxyModel::index(row, column, parent);
    }
    QModelIndex parent(const QModelIndex& child) const override {
        return isForeign(child) ? mapFromSource(foreignFolder) : QIdentityProxyModel::parent(child);
    }
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override {
        const QModelIndex folder = parent(index);
        if (isForeign(index) || (holdsForeign(folder) && row >= foreignStart()))
            return this->index(row, column, folder);
        return QIdentityProxyModel::sibling(row, column, index);
    }
    int rowCount(const QModelIndex& parent) const override {
        if (isForeign(parent))
            return 0;
        return QIdentityProxyModel::rowCount(parent) +
               (holdsForeign(parent) ? int(foreign.size()) : 0);
    }
    int columnCount(const QModelIndex& parent) const override {
        return isForeign(parent) ? 0 : QIdentityProxyModel::columnCount(parent);
    }
    bool hasChildren(const QModelIndex& parent) const override {
        if (isForeign(parent))
            return false;
        return (holdsForeign(parent) && !foreign.isEmpty()) ||
               QIdentityProxyModel::hasChildren(parent);
    }
    bool canFetchMore(const QModelIndex& parent) const override {
        return !isForeign(parent) && QIdentityProxyModel::canFetchMore(parent);
    }
    void fetchMore(const QModelIndex& parent) override {
        if (!isForeign(parent))
            QIdentityProxyModel::fetchMore(parent);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return isForeign(index)
                   ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                   : QIdentityProxyModel::flags(index);
    }
    QModelIndex buddy(const QModelIndex& index) const override {
        return isForeign(index) ? index : QIdentityProxyModel::buddy(index);
    }
    QMap<int, QVariant> itemData(const QModelIndex& index) const override {
        return isForeign(index) ? QAbstractItemModel::itemData(index)
                                : QIdentityProxyModel::itemData(index);
    }
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override {
        return isForeign(proxyIndex) ? QModelIndex() : QIdentityProxyModel::mapToSource(proxyIndex);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (const ForeignFile* file = foreignFile(index))
            return foreignData(*file, index.column(), role);
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case 1:
            return files->isDir(file) ? QString() : SizeText(files->size(file));
        case 2:
            return files->isDir(file) ? Translated(QT_TRANSLATE_NOOP("trivens", "Папка"))
                                      : QIdentityProxyModel::data(index, role);
        case 3:
            return DateText(files->lastModified(file));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static QString DateText(const QDateTime& modified) {
        // Short enough for the column's width, unlike the locale's own short format.
        return QLocale().toString(modified,
                                  //: The date of a file in the file dialog, in the
                                  //: letters of QDateTime::toString: short, for a
                                  //: narrow column.
                                  Translated(QT_TRANSLATE_NOOP("trivens", "dd.MM.yy HH:mm")));
    }

    QVariant foreignData(const ForeignFile& file, int column, int role) const {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            switch (column) {
            case 0:
                return file.shownName();
            case 1:
                return SizeText(file.size);
            case 2:
                return file.type;
            case 3:
                return DateText(file.modified);
            default:
                return {};
            }
        case Qt::DecorationRole:
            if (column == 0 && files && files->iconProvider())
                return files->iconProvider()->icon(QAbstractFileIconProvider::File);
            return {};
        case Qt::TextAlignmentRole:
            return column == 1 ? QVariant(Qt::AlignTrailing | Qt::AlignVCenter) : QVariant();
        case QFileSystemModel::FilePathRole:
            return file.shownPath;
        case QFileSystemModel::FileNameRole:
            return file.shownName();
        default:
            return {};
        }
    }

    bool isForeign(const QModelIndex& index) const {
        return index.isValid() && index.model() == this && index.internalPointer() == &FOREIGN;
    }
    bool holdsForeign(const QModelIndex& parent) const {
        return foreignFolder.isValid() && !isForeign(parent) &&
               mapToSource(parent) == foreignFolder;
    }
    int foreignStart() const { return sourceModel()->rowCount(foreignFolder); }

    // The mark of the rows of foreign files; Qt's rows carry the file system model's.
    static inline char FOREIGN = 0;
    QPersistentModelIndex foreignFolder;
    QList<ForeignFile> foreign;
};

QString WithSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Qt sizes the detail columns for English samples ("mp3Folder" for the type): Russian
// headings and type names need more room, or they are cut to "Не...но". Each column
// takes the width of its heading and of every text it shows in the folder, and the
// dialog widens, about its middle, until the columns fit beside the names, and the
// names fit too as far as the screen allows.
void FitColumns(QFileDialog& dialog, QTreeView& view) {
    QHeaderView* header = view.header();
    const QAbstractItemModel* model = view.model();
    const QFontMetrics text(view.font());
    const QFontMetrics heading(header->font());
    // A heading also holds the sort arrow; each has its margins.
    const int headingRoom =
        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
        header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 8;
    const int cellRoom =
        2 * view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 8;
    int others = 0;
    for (int column = 1; column < model->columnCount(); ++column) {
        int width = header->sectionSize(column);
        width = std::max(
            width, heading.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) +
                       headingRoom);
        for (int row = 0; row < model->rowCount(view.rootIndex()); ++row)
            width =
                std::max(width, text.horizontalAdvance(
                                    model->index(row, column, view.rootIndex()).data().toString()) +
                                    cellRoom);
        header->resizeSection(column, width);
        others += header->isSectionHidden(column) ? 0 : width;
    }
    const int fixed = others + view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth();
    // The kept games' names are long: the names take the room of the longest one, as far
    // as the screen lets the dialog grow.
    int names = 0;
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row)
        names = std::max(names, text.horizontalAdvance(
                                    model->index(row, 0, view.rootIndex()).data().toString()) +
                                    view.iconSize().width() + view.indentation() + cellRoom);
    if (const QScreen* screen = dialog.screen())
        names = std::min(names, screen->availableGeometry().width() - dialog.width() +
                                    view.width() - fixed);
    names = std::max(names, header->sectionSize(0));
    if (header->sectionResizeMode(0) != QHeaderView::Stretch)
        header->resizeSection(0, names);
    const int missing = names + fixed - view.width();
    if (missing > 0 && dialog.isVisible())
        dialog.setGeometry(dialog.geometry().adjusted(-missing / 2, 0, missing - missing / 2, 0));
}

// Fits the columns once the dialog is on screen and again whenever a folder is listed.
void FitColumnsToRussian(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view ? view->model() : nullptr);
    const auto* files =
        qobject_cast<const QFileSystemModel*>(proxy ? proxy->sourceModel() : nullptr);
    if (!files)
        return;
    const auto fit = [&dialog, view] { FitColumns(dialog, *view); };
    QTimer::singleShot(0, &dialog, fit);
    // Queued: the rows of the folder reach the view after the signal.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, fit, Qt::QueuedConnection);
}

// Lists, beside Qt's rows, the files of the folder shown whose names Qt cannot read, and
// lets the player pick them as Qt's own: a click puts the name in the name field, a double
// click or Enter opens the file.
class ForeignFileList : public QObject {
public:
    ForeignFileList(QFileDialog& dialog, FileColumns& columns, const QString& filter,
                    FileDialog::NameFromBytes fromBytes)
        : QObject(&dialog), dialog(dialog), columns(columns) {
        auto* files = qobject_cast<QFileSystemModel*>(columns.sourceModel());
        list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!files || !list || !tree || !name || !list->selectionModel())
            return;
        // Until Qt's list has loaded the folder, its rows are not yet a sign of what it lacks.
        const auto show = [files, &columns, patterns = FilterPatterns(filter),
                           fromBytes = std::move(fromBytes)](const QString& folder, bool loaded) {
            if (folder != files->rootPath())
                return;
            const QModelIndex shown = files->index(folder);
            std::optional<QSet<QString>> listed;
            if (loaded) {
                listed.emplace();
                for (int row = 0; row < files->rowCount(shown); ++row)
                    listed->insert(files->fileName(files->index(row, 0, shown)));
            }
            columns.showForeign(shown, ForeignFiles(folder, patterns, fromBytes, listed));
        };
        connect(files, &QFileSystemModel::rootPathChanged, this,
                [show](const QString& folder) { show(folder, false); });
        connect(files, &QFileSystemModel::directoryLoaded, this,
                [show](const QString& folder) { show(folder, true); });
        show(files->rootPath(), false);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            const QModelIndexList rows = list->selectionModel()->selectedRows();
            const ForeignFile* file =
                rows.size() == 1 ? this->columns.foreignFile(rows[0]) : nullptr;
            if (file && !name->hasFocus())
                name->setText(file->shownName());
        });
        for (QAbstractItemView* view :
             {static_cast<QAbstractItemView*>(list), static_cast<QAbstractItemView*>(tree)}) {
            view->installEventFilter(this);
            view->viewport()->installEventFilter(this);
        }
    }

protected:
    // Qt's own activation would take a row it cannot name for the list of drives.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the two views and their viewports are watched.
        QModelIndex picked;
        QAbstractItemView* view = nullptr;
        if (event->type() == QEvent::MouseButtonDblClick) {
            view = qobject_cast<QAbstractItemView*>(watched->parent());
            const auto* click = static_cast<QMouseEvent*>(event);
            if (view && watched == view->viewport() && click->button() == Qt::LeftButton)
                picked = view->indexAt(click->position().toPoint());
        } else if (event->type() == QEvent::KeyPress) {
            view = qobject_cast<QAbstractItemView*>(watched);
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (view && (key == Qt::Key_Return || key == Qt::Key_Enter))
                picked = view->currentIndex();
        }
        if (!columns.foreignFile(picked))
            return false;
        view->selectionModel()->select(picked, QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
        static_cast<QDialog&>(dialog).accept(); // as the Open button does
        return true;
    }

private:
    QFileDialog& dialog;
    FileColumns& columns;
    QListView* list = nullptr;
    QTreeView* tree = nullptr;
    QLineEdit* name = nullptr;
};

// The player's documents folder; the home folder where the desktop has none.
QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return WithSlash(!documents.isEmpty() && QFileInfo(documents).isDir() ? documents
                                                                          : QDir::homePath());
}
} // namespace

FileDialog::FileDialog(Kind kind, QString defaultSuffix, QString filter, QString initialName,
                       QString folderKey, QString defaultPath)
    : kind_(kind), suffix(std::move(defaultSuffix)), filter_(std::move(filter)),
      initialName(std::move(initialName)), folderKey(std::move(folderKey)),
      defaultPath(std::move(defaultPath)) {}

void FileDialog::SetAnswerer(Answerer answerer) {
    TestAnswerer() = std::move(answerer);
}

QString FileDialog::proposedPath() const {
    if (!lastChosen.isEmpty())
        return lastChosen;
    // A remembered folder that has gone since is forgotten.
    const std::optional<QString> folder =
        folderKey.isEmpty() ? std::nullopt : ReadSetting(folderKey);
    if (folder && QDir::isAbsolutePath(*folder) && QFileInfo(*folder).isDir())
        return initialName.isEmpty() ? WithSlash(*folder) : QDir(*folder).filePath(initialName);
    // A first save goes to the player's documents, never to where the program keeps
    // its own files (which Qt's dialog would propose after an open from there).
    if (defaultPath.isEmpty() && kind_ == Kind::Save)
        return DocumentsFolder() + initialName;
    const QFileInfo fallback(defaultPath);
    if (!defaultPath.isEmpty() && fallback.isFile())
        return defaultPath;
    if (!defaultPath.isEmpty() && fallback.dir().exists())
        return WithSlash(fallback.path());
    return initialName;
}

std::optional<QString> FileDialog::run(QWidget* parent) {
    std::optional<QString> chosen;
    QString shown; // the path the player saw, when the name chosen is not UTF-8
    if (TestAnswerer()) {
        chosen = TestAnswerer()(*this);
    } else {
        QFileDialog dialog(parent);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* columns = new FileColumns(&dialog);
        dialog.setProxyModel(columns);
        dialog.setAcceptMode(kind_ == Kind::Save ? QFileDialog::AcceptSave
                                                 : QFileDialog::AcceptOpen);
        // AnyFile also for opening: a name of a missing file is taken and then fails to open.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(suffix);
        dialog.setNameFilter(filter_);
        if (nameFromBytes)
            new ForeignFileList(dialog, *columns, filter_, nameFromBytes);
        QString proposed = proposedPath();
        if (!lastShown.isEmpty() && proposed == lastChosen)
            proposed = lastShown;
        if (proposed.endsWith(QLatin1Char('/')))
            dialog.setDirectory(proposed);
        else if (!proposed.isEmpty())
            dialog.selectFile(proposed);
        if (!place_.isEmpty() && QFileInfo(place_).isDir()) {
            QList<QUrl> places = dialog.sidebarUrls();
            const QUrl url = QUrl::fromLocalFile(place_);
            if (!places.contains(url))
                dialog.setSidebarUrls(places << url);
        }
        FitColumnsToRussian(dialog);
        if (description)
            AddFileDescription(dialog, description);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
        if (const std::optional<QString> path =
                chosen ? columns->foreignPath(*chosen) : std::nullopt) {
            shown = *chosen;
            chosen = path;
        }
    }
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    if (shown.isEmpty() && QFileInfo(*chosen).suffix().isEmpty())
        *chosen += QLatin1Char('.') + suffix;
    unusedChosen = *chosen;
    unusedShown = shown;
    if (!waitForUse)
        used();
    return chosen;
}

void FileDialog::used() {
    if (unusedChosen.isEmpty())
        return;
    lastChosen = std::exchange(unusedChosen, {});
    lastShown = std::exchange(unusedShown, {});
    if (!folderKey.isEmpty())
        WriteSetting(folderKey, QFileInfo(lastChosen).absolutePath());
}

} // namespace trivens::platform
