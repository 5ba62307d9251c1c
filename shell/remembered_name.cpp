#include "shell/remembered_name.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/settings.h"
#include "shell/UNastroiki.h"

namespace trivens {

namespace {

const QString NAME_KEY = QStringLiteral("player/name");

bool DialogWouldTake(const QLineEdit& edit, QString name) {
    int pos = 0;
    return name.size() <= edit.maxLength() &&
           (!edit.validator() || edit.validator()->validate(name, pos) == QValidator::Acceptable);
}

} // namespace

void RememberPlayerName(TFNastroiki& dialog) {
    QLineEdit* edit = dialog.EName();
    if (const std::optional<QString> name = platform::ReadSetting(NAME_KEY);
        name && DialogWouldTake(*edit, *name))
        edit->setText(*name);
    QObject::connect(&dialog, &QDialog::finished, edit,
                     [edit] { platform::WriteSetting(NAME_KEY, edit->text()); });
}

} // namespace trivens
