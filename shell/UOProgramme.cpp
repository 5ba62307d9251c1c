// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/UOProgramme.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/window_placement.h"
#include "screen/accessible_names.h"
#include "ui_UOProgramme.h"

namespace trivens {

TFOProgramme::TFOProgramme(QWidget* parent)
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
      ui(std::make_unique<Ui::TFOProgramme>()) {
    ui->setupUi(this);
    setFixedSize(size());
    platform::CentreWhenShown(this);
    ui->Label1->installEventFilter(this);
    ui->Label2->installEventFilter(this);
    GiveAccessibleNames(this);
}

TFOProgramme::~TFOProgramme() = default;

void TFOProgramme::Label1Click() {
    OpenUrl(QUrl(QStringLiteral("http://") + ui->Label1->text()));
}

void TFOProgramme::Label2Click() {
    OpenUrl(QUrl(QStringLiteral("mailto:") + MAKER_MAIL));
}

// A label has no click of its own: a left button released over it counts as one, and
// so do Enter and Space while it has the focus.
bool TFOProgramme::eventFilter(QObject* watched, QEvent* event) {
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
    if (watched == ui->Label1)
        Label1Click();
    else if (watched == ui->Label2)
        Label2Click();
    return true;
}

} // namespace trivens
