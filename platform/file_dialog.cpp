#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace trivens::platform {

namespace {
FileDialog::Answerer& TestAnswerer() {
    static FileDialog::Answerer answerer;
    return answerer;
}
} // namespace

FileDialog::FileDialog(Kind kind, QString defaultSuffix, QString filter, QString initialName)
    : kind_(kind), suffix(std::move(defaultSuffix)), filter_(std::move(filter)),
      proposed(std::move(initialName)) {}

void FileDialog::SetAnswerer(Answerer answerer) { TestAnswerer() = std::move(answerer); }

std::optional<QString> FileDialog::run(QWidget* parent) {
    std::optional<QString> chosen;
    if (TestAnswerer()) {
        chosen = TestAnswerer()(*this);
    } else {
        QFileDialog dialog(parent);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(kind_ == Kind::Save ? QFileDialog::AcceptSave
                                                 : QFileDialog::AcceptOpen);
        // AnyFile also for opening: a name of a missing file is taken and then fails to open.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(suffix);
        dialog.setNameFilter(filter_);
        if (!proposed.isEmpty())
            dialog.selectFile(proposed);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    if (QFileInfo(*chosen).suffix().isEmpty())
        *chosen += QLatin1Char('.') + suffix;
    proposed = *chosen;
    return chosen;
}

} // namespace trivens::platform
