// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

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
    if (InstalledLanguage() != Language::Russian)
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
