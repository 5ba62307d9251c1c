// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The name dialog and the about box on their own.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QValidator>

#include "shell/UNastroiki.h"
#include "shell/UOProgramme.h"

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
};

void DialogsTest::nameStartsAsTheDefaultAndHoldsFifteen() {
    TFNastroiki dialog;
    QCOMPARE(dialog.EName()->text(), QString("Валеонис"));
    dialog.EName()->clear();
    Type(dialog.EName(), "Абвгдежзийклмнопрст");
    QCOMPARE(dialog.EName()->text(), QString("Абвгдежзийклмно"));
    dialog.EName()->clear();
    QVERIFY(dialog.EName()->hasAcceptableInput()); // an empty name is allowed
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
    TFNastroiki dialog;
    dialog.EName()->clear();
    Type(dialog.EName(), typed);
    // A pasted text is refused as a whole when one character does not fit.
    QLineEdit* edit = dialog.EName();
    int pos = 0;
    QString whole = typed;
    const bool fits = typed == kept;
    QCOMPARE(edit->validator()->validate(whole, pos) == QValidator::Acceptable, fits);
    QCOMPARE(edit->text(), kept);
}

void DialogsTest::bothWaysOutKeepTheName_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Ок!") << true;
    QTest::newRow("close button") << false;
}

void DialogsTest::bothWaysOutKeepTheName() {
    QFETCH(bool, byButton);
    TFNastroiki dialog;
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.EName()->selectAll();
    Type(dialog.EName(), "Тим");
    if (byButton)
        QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), byButton ? QDialog::Accepted : QDialog::Rejected);
    QCOMPARE(dialog.EName()->text(), QString("Тим"));
    dialog.open();
    QCOMPARE(dialog.EName()->text(), QString("Тим"));
}

void DialogsTest::linksAskTheOpenerForOurAddresses() {
    TFOProgramme about;
    QList<QUrl> opened;
    about.OpenUrl = [&opened](const QUrl& url) { opened.append(url); };
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.findChild<QLabel*>("Label1"), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QLabel*>("Label2"), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QWidget*>("Memo1"), Qt::LeftButton);
    QCOMPARE(opened,
             (QList<QUrl>{QUrl("http://trivens.example"), QUrl("mailto:team@trivens.example")}));
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
