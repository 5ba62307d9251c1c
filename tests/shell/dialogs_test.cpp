// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The name dialog and the about box on their own.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QValidator>

#include "platform/language.h"
#include "shell/about_box.h"
#include "shell/name_dialog.h"
#include "shell/title_bar_room.h"

using namespace trivens;

namespace {
// One key per character, as a player types; QTest's own typing knows only ASCII.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::KeyAction::Click, widget, Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}
} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void nameStartsAsTheDefaultAndHoldsFifteen();
    void nameTakesOnlyWhatASavedGameCanHold_data();
    void nameTakesOnlyWhatASavedGameCanHold();
    void bothWaysOutKeepTheName_data();
    void bothWaysOutKeepTheName();
    void linksAskTheOpenerForOurAddresses();
    void nameDialogIsAsWideAsItsTitleNeeds_data();
    void nameDialogIsAsWideAsItsTitleNeeds();
    void nameDialogKeepsItsControlsCentred();
    void nameDialogsButtonIsAPlainOkInEnglish();
};

void DialogsTest::nameDialogIsAsWideAsItsTitleNeeds_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("width");
    // At 1x, the narrowest widths at which the real title bars showed the title whole:
    // icewm's for the Russian one, openbox's for the English one. From 1.5x on, the
    // managers' fonts keep their pixels while the dialog's grow: the design's width holds.
    QTest::newRow("Russian at 1x") << "Введите свое имя:" << 1.0 << 230;
    QTest::newRow("Russian at 1.5x") << "Введите свое имя:" << 1.5 << 216;
    QTest::newRow("Russian at 2x") << "Введите свое имя:" << 2.0 << 216;
    QTest::newRow("English at 1x") << "Enter your name:" << 1.0 << 219;
    QTest::newRow("English at 2x") << "Enter your name:" << 2.0 << 216;
    QTest::newRow("a short title") << "Имя" << 1.0 << 216;
}

void DialogsTest::nameDialogIsAsWideAsItsTitleNeeds() {
    QFETCH(QString, title);
    QFETCH(double, ratio);
    QFETCH(int, width);
    QCOMPARE(DialogWidthForTitle(216, title, ratio), width);
}

void DialogsTest::nameDialogKeepsItsControlsCentred() {
    NameDialog dialog;
    QCOMPARE(dialog.width(), DialogWidthForTitle(216, dialog.windowTitle(), 1));
    QVERIFY(dialog.width() > 216);
    for (const char* name : {"nameEdit", "okButton"}) {
        const auto* control = dialog.findChild<QWidget*>(name);
        // As far off the middle as the design had them: half a pixel and five.
        const int off = control->geometry().center().x() - dialog.width() / 2;
        QVERIFY2(std::abs(off) <= 5, qPrintable(QStringLiteral("%1 off by %2").arg(name).arg(off)));
    }
}

// The design's cheerful "Ок!" is Russian; in English a button says a plain "OK".
void DialogsTest::nameDialogsButtonIsAPlainOkInEnglish() {
    platform::InstallTranslations(platform::ENGLISH);
    const auto russian = qScopeGuard([] { platform::InstallTranslations(platform::RUSSIAN); });
    const NameDialog dialog;
    QCOMPARE(dialog.findChild<QPushButton*>("okButton")->text(), QStringLiteral("OK"));
}

void DialogsTest::nameStartsAsTheDefaultAndHoldsFifteen() {
    NameDialog dialog;
    QCOMPARE(dialog.nameEdit()->text(), QString("Валеонис"));
    dialog.nameEdit()->clear();
    Type(dialog.nameEdit(), "Абвгдежзийклмнопрст");
    QCOMPARE(dialog.nameEdit()->text(), QString("Абвгдежзийклмно"));
    dialog.nameEdit()->clear();
    QVERIFY(dialog.nameEdit()->hasAcceptableInput()); // an empty name is allowed
}

void DialogsTest::nameTakesOnlyWhatASavedGameCanHold_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("cyrillic, signs, latin") << "Ёж №1 «Z»"
                                            << "Ёж №1 «Z»";
    QTest::newRow("chinese") << "Ан中я"
                             << "Аня";
    QTest::newRow("emoji") << "Я😀"
                           << "Я";
    QTest::newRow("latin with umlaut") << "Jürgen"
                                       << "Jrgen";
    QTest::newRow("zero character") << QString("Ко") + QChar(0) + "т"
                                    << "Кот";
    QTest::newRow("tab") << "К\tот"
                         << "Кот";
}

void DialogsTest::nameTakesOnlyWhatASavedGameCanHold() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    NameDialog dialog;
    dialog.nameEdit()->clear();
    Type(dialog.nameEdit(), typed);
    // A pasted text is refused as a whole when one character does not fit.
    QLineEdit* edit = dialog.nameEdit();
    int pos = 0;
    QString whole = typed;
    const bool fits = typed == kept;
    QCOMPARE(edit->validator()->validate(whole, pos) == QValidator::Acceptable, fits);
    QCOMPARE(edit->text(), kept);
}

void DialogsTest::bothWaysOutKeepTheName_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Ок!") << "button";
    QTest::newRow("Enter, the default button") << "Enter";
    QTest::newRow("close button") << "close";
}

void DialogsTest::bothWaysOutKeepTheName() {
    QFETCH(QString, way);
    const bool accepts = way != "close";
    NameDialog dialog;
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.nameEdit()->selectAll();
    Type(dialog.nameEdit(), "Тим");
    if (way == "button")
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    else if (way == "Enter")
        QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), accepts ? QDialog::Accepted : QDialog::Rejected);
    QCOMPARE(dialog.nameEdit()->text(), QString("Тим"));
    dialog.open();
    QCOMPARE(dialog.nameEdit()->text(), QString("Тим"));
}

void DialogsTest::linksAskTheOpenerForOurAddresses() {
    AboutBox about;
    QList<QUrl> opened;
    about.OpenUrl = [&opened](const QUrl& url) { opened.append(url); };
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.findChild<QLabel*>("webLink"), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QLabel*>("mailLink"), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QWidget*>("aboutText"), Qt::LeftButton);
    // Tab reaches the links, and Enter or Space opens them as a click does.
    for (auto [link, key] : {std::pair{"webLink", Qt::Key_Return}, {"mailLink", Qt::Key_Space}}) {
        auto* label = about.findChild<QLabel*>(link);
        QVERIFY(label->focusPolicy() & Qt::TabFocus);
        label->setFocus();
        QTest::keyClick(label, key);
    }
    const QList<QUrl> both{QUrl("http://trivens.example"), QUrl("mailto:team@trivens.example")};
    QCOMPARE(opened, both + both);
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
