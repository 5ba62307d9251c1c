// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lettering of the four windows: every caption fits the width its design gives it,
// every character of the game's texts is in the font that shows it, a bold caption of
// the panel is plainly bolder than a regular one, and letters sit evenly: none runs
// into its neighbour, and a Cyrillic letter drawn like a Latin one is spaced like it.
// In Russian, the texts as written; with TRIVENS_TEST_LANGUAGE=en, in English.
#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

#include "platform/fonts.h"
#include "platform/language.h"
#include "rules/mutations.h"
#include "rules/screen_requests.h"
#include "screen/trait_captions.h"
#include "shell/program.h"

using namespace trivens;

namespace {

// The width a control gives its text: a label's contents, a button's face inside its
// bevel, an edit box's text area.
int TextRoom(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->contentsRect().width() - 2 * std::max(label->margin(), 0) -
               std::max(label->indent(), 0);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // What QLineEdit keeps for its frame and the cursor on each side.
        return edit->contentsRect().width() - 2 * 2 - 2 * 1 - edit->textMargins().left() -
               edit->textMargins().right();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        // Room beside the scroll bar, whether or not the text is long enough for one.
        return memo->contentsRect().width() - memo->verticalScrollBar()->sizeHint().width() -
               2 * int(memo->document()->documentMargin());
    }
    return w->width();
}

QString TextOf(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    return {};
}

// Every string literal of the game's own sources: what the rules and the windows write.
QString LiteralsOfTheSources() {
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\n]|\\\\.)*)\""));
    QString all;
    for (const char* folder : {"rules", "screen", "shell", "savegame"}) {
        QDirIterator it(QStringLiteral(TRIVENS_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"},
                        QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            for (const QString& line : code.split('\n')) {
                const QString trimmed = line.trimmed();
                if (trimmed.startsWith(QLatin1String("//")) || trimmed.startsWith('#'))
                    continue;
                auto matches = literal.globalMatch(line);
                while (matches.hasNext())
                    all += matches.next().captured(1);
            }
        }
    }
    return all;
}

// The texts of the translations, which the same windows show in another language.
QString TranslatedTexts() {
    static const QRegularExpression translation(
        QStringLiteral("<translation>([^<]*)</translation>"));
    QString all;
    QDirIterator it(QStringLiteral(TRIVENS_SOURCE_DIR "/translations"), {"*.ts"}, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto matches = translation.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            all += '\n' + matches.next().captured(1);
    }
    for (const auto& [entity, character] :
         {std::pair{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}})
        all.replace(QLatin1String(entity), QChar::fromLatin1(character));
    return all;
}

bool InEnglish() {
    return qEnvironmentVariable("TRIVENS_TEST_LANGUAGE") == QLatin1String("en");
}

// The characters of `text` that the font itself lacks (a fallback font would draw them
// in another face).
QString Missing(const QFont& font, const QString& text) {
    const QRawFont drawn = QRawFont::fromFont(font);
    QString missing;
    for (const QChar c : text)
        if (!c.isSpace() && !drawn.supportsCharacter(c) && !missing.contains(c))
            missing += c;
    return missing;
}

// Dark pixels of a caption drawn in black on white.
int Ink(const QFont& font, const QString& text) {
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return int(ink / 255);
}

// How two letters stand side by side as Qt draws them at the screen's pixel ratio: each
// letter's ink in its own picture, at the place the pair's layout gives it.
struct PairInk {
    int overlap = 0; // device pixels more than half covered by both letters
    int gap = 0;     // device pixels between the ink of the first and of the second
};

// A pixel counts as ink of a letter when the letter covers more than half of it; two
// letters that never overlap cannot both do that to one pixel.
constexpr int HalfCovered = 128;

PairInk InkOfPair(const QFont& font, const QString& pair) {
    QTextLayout layout(pair, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    const QFontMetrics metrics(font);
    const qreal ratio = qApp->devicePixelRatio();
    const QSize size(metrics.horizontalAdvance(pair) + 2 * metrics.height(), 2 * metrics.height());
    std::vector<QImage> letters;
    for (const QGlyphRun& run : runs)
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QGlyphRun one = run;
            one.setGlyphIndexes({run.glyphIndexes()[i]});
            one.setPositions({run.positions()[i]});
            QPainter painter(&image);
            painter.setPen(Qt::black);
            painter.drawGlyphRun(QPointF(metrics.height(), metrics.height() / 2), one);
            painter.end();
            letters.push_back(image);
        }
    PairInk ink;
    if (letters.size() != 2)
        return ink;
    int firstRight = -1;
    int secondLeft = letters[1].width();
    for (int y = 0; y < letters[0].height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(letters[0].constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(letters[1].constScanLine(y));
        for (int x = 0; x < letters[0].width(); ++x) {
            const bool inA = qAlpha(a[x]) >= HalfCovered;
            const bool inB = qAlpha(b[x]) >= HalfCovered;
            ink.overlap += inA && inB;
            if (inA)
                firstRight = std::max(firstRight, x);
            if (inB)
                secondLeft = std::min(secondLeft, x);
        }
    }
    ink.gap = secondLeft - firstRight - 1;
    return ink;
}

// The Cyrillic letters drawn like Latin ones, and those Latin letters.
const QString Cyrillic = QStringLiteral("аеорсухАВЕКМНОРСТХ");
const QString Latin = QStringLiteral("aeopcyxABEKMHOPCTX");

QString Latinized(QString text) {
    for (QChar& c : text)
        if (const auto at = Cyrillic.indexOf(c); at >= 0)
            c = Latin[at];
    return text;
}

// A long list of faults, cut to what a failure message can show.
QString Listed(const QStringList& faults) {
    return QStringLiteral("%1 in all: %2").arg(faults.size()).arg(faults.mid(0, 12).join(", "));
}

} // namespace

class LetteringTest : public QObject {
    Q_OBJECT

    ProgramWindows windows;

    QList<QWidget*> allWindows() const {
        return {windows.menuWindow.get(), windows.gameWindow.get(), windows.nameDialog.get(),
                windows.aboutBox.get()};
    }
    QWidget* control(const QString& path) const {
        const QString window = path.section('/', 0, 0);
        const QString name = path.section('/', 1);
        for (QWidget* w : allWindows())
            if (w->objectName() == window)
                return name.isEmpty() ? w : w->findChild<QWidget*>(name);
        return nullptr;
    }

    QLabel* label(const char* name) const { return windows.gameWindow->findChild<QLabel*>(name); }

    // The bundled face at every size and weight the windows draw it in.
    QList<QFont> facesOfTheWindows() const {
        QList<QFont> fonts;
        auto add = [&fonts](const QFont& font) {
            if (QRawFont::fromFont(font).familyName().toLower() != QLatin1String("trivens comic"))
                return;
            for (const QFont& known : fonts)
                if (QFontInfo(known).pixelSize() == QFontInfo(font).pixelSize() &&
                    known.bold() == font.bold())
                    return;
            fonts.append(font);
        };
        for (QWidget* window : allWindows())
            for (QWidget* w : window->findChildren<QWidget*>())
                add(w->font());
        add(boldCaptionFont());
        return fonts;
    }

    // Every two characters that stand side by side in a text of the game, in any of its
    // languages.
    QStringList neighbours() const {
        QString texts = LiteralsOfTheSources() + TranslatedTexts();
        for (const auto& [path, text] : shownTexts())
            texts += '\n' + text;
        QSet<QString> pairs;
        for (qsizetype i = 0; i + 1 < texts.size(); ++i)
            if (!texts[i].isSpace() && !texts[i + 1].isSpace())
                pairs.insert(texts.mid(i, 2));
        // Rows of underscores draw the panel's rules: they are meant to join.
        pairs.remove(QStringLiteral("__"));
        QStringList sorted(pairs.begin(), pairs.end());
        sorted.sort();
        return sorted;
    }

    static QString described(const QFont& font) {
        return QStringLiteral("%1 px%2 at %3x")
            .arg(QFontInfo(font).pixelSize())
            .arg(font.bold() ? QStringLiteral(" bold") : QString())
            .arg(qApp->devicePixelRatio());
    }
    QFont boldCaptionFont() const { return label("boldSample")->font(); }

    // Each control's path ("window/control") and each line of its text.
    QList<std::pair<QString, QString>> shownTexts() const {
        QList<std::pair<QString, QString>> texts;
        for (QWidget* window : allWindows())
            for (QWidget* w : window->findChildren<QWidget*>())
                for (const QString& line : TextOf(w).split('\n', Qt::SkipEmptyParts))
                    texts.append({window->objectName() + '/' + w->objectName(), line});
        return texts;
    }

private slots:
    void initTestCase() {
        platform::InstallGameFonts();
        platform::InstallTranslations(InEnglish() ? platform::ENGLISH : platform::RUSSIAN);
        windows = CreateProgramWindows();
        // The English run really shows the translation.
        QCOMPARE(windows.menuWindow->windowTitle(),
                 InEnglish() ? QStringLiteral("Trivens v1.0") : QStringLiteral("Тривены v1.0"));
        for (QWidget* w : allWindows())
            w->ensurePolished();
        for (QWidget* w : allWindows())
            for (QWidget* child : w->findChildren<QWidget*>())
                child->ensurePolished();
    }

    // The font that stands for "Comic Sans MS" is the bundled one, in both weights.
    void comicSansIsTheBundledFace() {
        QFont font(QStringLiteral("Comic Sans MS"));
        font.setPixelSize(12);
        QCOMPARE(QRawFont::fromFont(font).familyName().toLower(), QStringLiteral("trivens comic"));
        QCOMPARE(QRawFont::fromFont(font).styleName(), QStringLiteral("Regular"));
        font.setBold(true);
        QCOMPARE(QRawFont::fromFont(font).styleName(), QStringLiteral("Bold"));
    }

    // Every text a control shows, the design's own and the ones the game puts there
    // later, in the control's font; the priced captions also in the bold font they take
    // when the player can afford them.
    void everyCaptionFitsItsWidth_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        for (const auto& [path, text] : shownTexts()) {
            QTest::newRow(qPrintable(path + " \"" + text + '"')) << path << text << false;
            if (TraitOfCaption(path.section('/', 1).toStdString()))
                QTest::newRow(qPrintable(path + " bold")) << path << text << true;
        }
        // The texts as the game writes them, in the language it speaks, with the widest
        // values: a name of 15 of the widest letters, the largest numbers.
        const QString name = QStringLiteral("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
        const struct {
            const char* path;
            const char* text;
            QStringList values;
        } later[] = {
            {"GameWindow/turnButton", "Ход %1", {"10000"}},
            {"GameWindow/mutationButton", "Отмена", {}},
            {"GameWindow/organismName", "%1", {name}},
            {"GameWindow/lifeValue", "%1/%2 ед.", {"100000", "100000"}},
            {"GameWindow/aminoAcidsValue", "%1 ед.", {"1000000"}},
            {"GameWindow/newerHint", "Мои сенсоры не позволяют сканировать этот сектор!", {}},
            {"GameWindow/newerHint", "Для мутации требуется %1 аминокислот", {"1000000"}},
            {"GameWindow/newerHint", "%1 напал на  %2 и ПОБЕДИЛ!", {name, name}},
            {"GameWindow/newerHint", "Язык изменится при следующем запуске", {}},
            {"nameDialog/nameEdit", "%1", {name}},
        };
        for (const auto& row : later) {
            const QString shown = QString::fromStdString(
                FillIn(platform::Translated(row.text).toStdString(),
                       {row.values.value(0).toStdString(), row.values.value(1).toStdString()}));
            QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\"").arg(row.path, shown)))
                << QString::fromLatin1(row.path) << shown << false;
        }
    }
    void everyCaptionFitsItsWidth() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QWidget* w = this->control(control);
        QVERIFY(w);
        const QFont font = bold ? boldCaptionFont() : w->font();
        const int width = QFontMetrics(font).horizontalAdvance(text);
        QVERIFY2(width <= TextRoom(w),
                 qPrintable(QStringLiteral("%1 px of %2").arg(width).arg(TextRoom(w))));
    }

    // The heading ends well before the name that follows it on the same line.
    void theNameStandsApartFromItsHeading() {
        const auto* heading = windows.gameWindow->findChild<QLabel*>("traitsHeading");
        const auto* name = windows.gameWindow->findChild<QLabel*>("organismName");
        const int headingEnd =
            heading->x() + QFontMetrics(heading->font()).horizontalAdvance(heading->text());
        QVERIFY2(name->x() - headingEnd >= 8, qPrintable(QString::number(name->x() - headingEnd)));
    }

    void everyCharacterIsInTheFontThatShowsIt_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        for (const auto& [path, text] : shownTexts()) {
            QTest::newRow(qPrintable(path)) << control(path)->font() << text;
            if (TraitOfCaption(path.section('/', 1).toStdString()))
                QTest::newRow(qPrintable(path + " bold")) << boldCaptionFont() << text;
        }
        for (QMenu* menu : windows.gameWindow->findChildren<QMenu*>()) {
            QString items = menu->title();
            for (const QAction* item : menu->actions())
                items += item->text();
            QTest::newRow(qPrintable("menu " + menu->objectName())) << menu->font() << items;
        }
        // What the rules and the windows write at run time reaches the hint lines, the
        // captions (the turn button's bold among them), the name label and the message box.
        QString literals = LiteralsOfTheSources();
        QVERIFY(literals.contains(QStringLiteral("Всэх зарэзаль!")));
        if (InEnglish())
            literals += TranslatedTexts();
        QTest::newRow("texts in the hint lines") << label("newerHint")->font() << literals;
        QTest::newRow("texts in bold captions") << boldCaptionFont() << literals;
        QTest::newRow("texts in the name label") << label("organismName")->font() << literals;
        QTest::newRow("texts in message boxes") << QApplication::font("QMessageBox") << literals;
    }
    void everyCharacterIsInTheFontThatShowsIt() {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QCOMPARE(Missing(font, text), QString());
    }

    // Bold is the one sign of what the player can afford: it must show at a glance.
    void aBoldCaptionCarriesClearlyMoreInk() {
        for (const TraitCaption& row : TRAIT_CAPTIONS) {
            const QString caption = QString::fromUtf8(row.text);
            const double ratio = double(Ink(boldCaptionFont(), caption)) /
                                 Ink(label("regularSample")->font(), caption);
            QVERIFY2(ratio >= 1.3, qPrintable(caption + ": " + QString::number(ratio)));
        }
    }

    // No letter's ink runs into the next one's ("ю" into "щ" in "колющей"), in any face
    // and size of the windows.
    void adjacentLettersNeverOverlap() {
        const QStringList pairs = neighbours();
        QVERIFY(pairs.contains(QStringLiteral("ющ")));
        QVERIFY(pairs.contains(QStringLiteral("Tu"))); // "Turn" of the English window
        const QList<QFont> fonts = facesOfTheWindows();
        QVERIFY(fonts.size() >= 4);
        QStringList overlapping;
        for (const QFont& font : fonts)
            for (const QString& pair : pairs)
                if (const int overlap = InkOfPair(font, pair).overlap; overlap > 0)
                    overlapping +=
                        QStringLiteral("\"%1\" %2 (%3 px)").arg(pair, described(font)).arg(overlap);
        QVERIFY2(overlapping.isEmpty(), qPrintable(Listed(overlapping)));
    }

    // "Жизнеспособность" reads as evenly as it would in Latin letters: between two
    // letters, a Cyrillic letter drawn like a Latin one leaves the Latin one's gap.
    void cyrillicSpacedAsLatin() {
        QStringList pairs;
        for (const QString& pair : neighbours())
            if (pair[0].isLetter() && pair[1].isLetter() && Latinized(pair) != pair)
                pairs += pair;
        QVERIFY(pairs.contains(QStringLiteral("со")));
        QStringList uneven;
        for (const QFont& font : facesOfTheWindows())
            for (const QString& pair : pairs) {
                const int cyrillic = InkOfPair(font, pair).gap;
                const int latin = InkOfPair(font, Latinized(pair)).gap;
                if (std::abs(cyrillic - latin) > 1)
                    uneven += QStringLiteral("\"%1\" %2: %3 px, \"%4\" %5 px")
                                  .arg(pair, described(font))
                                  .arg(cyrillic)
                                  .arg(Latinized(pair))
                                  .arg(latin);
            }
        QVERIFY2(uneven.isEmpty(), qPrintable(Listed(uneven)));
    }
};

QTEST_MAIN(LetteringTest)
#include "lettering_test.moc"
