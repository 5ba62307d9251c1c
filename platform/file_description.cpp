// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_description.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace trivens::platform {

void AddFileDescription(QFileDialog& dialog, DescribeFile describe) {
    auto* line = new QLabel(&dialog);
    line->setObjectName(QStringLiteral("fileDescription"));
    line->setTextFormat(Qt::PlainText);
    // Room for one line even while it is empty, so that the list does not jump.
    line->setMinimumHeight(line->fontMetrics().height());
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());
    else if (dialog.layout())
        dialog.layout()->addWidget(line);
    const auto tell = [line, describe = std::move(describe)](const QString& path) {
        line->setText(!path.isEmpty() && QFileInfo(path).isFile() ? describe(path) : QString());
    };
    // The file under the list's cursor, and the one selected, also by a name typed or
    // proposed, once its folder is listed.
    QObject::connect(&dialog, &QFileDialog::currentChanged, line, tell);
    const auto selected = [&dialog, tell] { tell(dialog.selectedFiles().value(0)); };
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
        if (view->selectionModel())
            QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, line,
                             selected);
    selected();
}

} // namespace trivens::platform
