// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <utility>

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
// are written here instead, in the game's language.
class FileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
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
            // Short enough for the column's width, unlike the locale's own short format.
            return QLocale().toString(files->lastModified(file),
                                      //: The date of a file in the file dialog, in the
                                      //: letters of QDateTime::toString: short, for a
                                      //: narrow column.
                                      Translated(QT_TRANSLATE_NOOP("trivens", "dd.MM.yy HH:mm")));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

QString WithSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Qt sizes the detail columns for English samples ("mp3Folder" for the type): Russian
// headings and type names need more room, or they are cut to "Не...но". Each column
// takes the width of its heading and of every text it shows in the folder, and the
// dialog widens, about its middle, until the columns fit beside the names.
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
    int columns = header->sectionSize(0);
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
        columns += header->isSectionHidden(column) ? 0 : width;
    }
    const int missing = columns + view.verticalScrollBar()->sizeHint().width() +
                        2 * view.frameWidth() - view.width();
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
    if (TestAnswerer()) {
        chosen = TestAnswerer()(*this);
    } else {
        QFileDialog dialog(parent);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new FileColumns(&dialog));
        dialog.setAcceptMode(kind_ == Kind::Save ? QFileDialog::AcceptSave
                                                 : QFileDialog::AcceptOpen);
        // AnyFile also for opening: a name of a missing file is taken and then fails to open.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(suffix);
        dialog.setNameFilter(filter_);
        const QString proposed = proposedPath();
        if (proposed.endsWith(QLatin1Char('/')))
            dialog.setDirectory(proposed);
        else if (!proposed.isEmpty())
            dialog.selectFile(proposed);
        FitColumnsToRussian(dialog);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    if (QFileInfo(*chosen).suffix().isEmpty())
        *chosen += QLatin1Char('.') + suffix;
    lastChosen = *chosen;
    if (!folderKey.isEmpty())
        WriteSetting(folderKey, QFileInfo(*chosen).absolutePath());
    return chosen;
}

} // namespace trivens::platform
