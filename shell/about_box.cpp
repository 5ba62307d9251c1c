// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/about_box.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/window_placement.h"
#include "screen/accessible_names.h"
#include "ui_about_box.h"

namespace trivens {

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      OpenUrl([this](const QUrl& url) {
          // Where Qt finds no browser or mail program, the player is told so rather than
          // left with a link that does nothing.
          if (!QDesktopServices::openUrl(url))
              platform::ShowMessage(
                  this, platform::Translated(
                            QT_TRANSLATE_NOOP("trivens", "Не удаётся открыть %1: на этом "
                                                         "компьютере нет программы, которая его "
                                                         "откроет."))
                            .arg(url.host().isEmpty() ? url.path() : url.host()));
      }),
      ui(std::make_unique<Ui::AboutBox>()) {
    ui->setupUi(this);
    setFixedSize(size());
    platform::CentreWhenShown(this);
    ui->webLink->installEventFilter(this);
    ui->mailLink->installEventFilter(this);
    GiveAccessibleNames(this);
}

AboutBox::~AboutBox() = default;

void AboutBox::openWebLink() {
    OpenUrl(QUrl(QStringLiteral("http://") + ui->webLink->text()));
}

void AboutBox::openMailLink() {
    OpenUrl(QUrl(QStringLiteral("mailto:") + MAKER_MAIL));
}

// A label has no click of its own: a left button released over it counts as one, and
// so do Enter and Space while it has the focus.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    bool clicked = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QWidget*>(watched);
        clicked = mouse->button() == Qt::LeftButton &&
                  label->rect().contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        clicked = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }
    if (!clicked)
        return QDialog::eventFilter(watched, event);
    if (watched == ui->webLink)
        openWebLink();
    else if (watched == ui->mailLink)
        openMailLink();
    return true;
}

} // namespace trivens
