// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform layer: copy modes and clipping of the canvas, pattern fills, the masked
// draw, cursors by name, where sound cues are found, the file dialog's language and the
// names it lists, and the place of the windows.
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/canvas.h"
#include "platform/cursors.h"
#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/window_placement.h"
#include "tests/deadline.h"
#include "tests/temporary_home.h"

using trivens::platform::Canvas;
using trivens::platform::CopyMode;

namespace {

// Calls `look` with the file dialog on screen every 20 ms while `poll` runs.
void LookAtFileDialogs(QTimer& poll, std::function<void(QFileDialog&)> look) {
    QObject::connect(&poll, &QTimer::timeout, [look = std::move(look)] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            look(*dialog);
    });
    poll.start(20);
}

QImage Solid(int w, int h, QRgb c) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

QByteArray Le(quint32 v, int bytes) {
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
    return b;
}

// A mono 16-bit wave whose format chunk gives `byteRate` and whose data chunk announces
// `announced` bytes but holds `held`.
QByteArray Wave(quint32 byteRate, quint32 announced, int held, quint32 fmtSize = 16) {
    QByteArray w = "RIFF" + Le(36 + announced, 4) + "WAVE";
    w += "fmt " + Le(fmtSize, 4) + Le(1, 2) + Le(1, 2) + Le(byteRate / 2, 4) + Le(byteRate, 4) +
         Le(2, 2) + Le(16, 2) + QByteArray(int(fmtSize) - 16, '\0');
    return w + "data" + Le(announced, 4) + QByteArray(held, '\0');
}

// A literal's bytes, zero bytes included.
template <std::size_t N> QByteArray Raw(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

void WriteWave(const QString& path, int sampleRate, int samples) {
    WriteFile(path, Wave(quint32(sampleRate) * 2, quint32(samples) * 2, samples * 2));
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void copyModesCombineBitByBit_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<uint>("expected");
        QTest::newRow("plain") << int(CopyMode::Plain) << uint(0xff0f0f0f);
        QTest::newRow("and") << int(CopyMode::And) << uint(0xff0c0c0c);
        QTest::newRow("or") << int(CopyMode::Or) << uint(0xff3f3f3f);
    }
    void copyModesCombineBitByBit() {
        QFETCH(int, mode);
        QFETCH(uint, expected);
        Canvas c(4, 4);
        c.setBrushColor(qRgb(0x3c, 0x3c, 0x3c));
        c.fillRect(QRect(0, 0, 4, 4));
        c.setCopyMode(CopyMode(mode));
        c.copyRect(QPoint(1, 1), Solid(2, 2, 0xff0f0f0f), QPoint(0, 0), QSize(2, 2));
        QCOMPARE(c.image().pixel(1, 1), expected);
        QCOMPARE(c.image().pixel(2, 2), expected);
        QCOMPARE(c.image().pixel(0, 0), 0xff3c3c3cu);
        QCOMPARE(c.image().pixel(3, 3), 0xff3c3c3cu);
    }

    // A copy hanging over any edge of the target or the source keeps only the overlap.
    void copiesAreClippedAtEveryEdge() {
        QImage src(4, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                src.setPixel(x, y, qRgb(x * 10, y * 10, 1));
        Canvas c(6, 6);
        c.copyRect(QPoint(-2, -1), src, QPoint(0, 0), QSize(4, 4));
        QCOMPARE(c.image().pixel(0, 0), qRgb(20, 10, 1));
        QCOMPARE(c.image().pixel(1, 2), qRgb(30, 30, 1));
        QCOMPARE(c.image().pixel(2, 0), qRgb(0, 0, 0));
        c.copyRect(QPoint(4, 4), src, QPoint(2, 2), QSize(10, 10));
        QCOMPARE(c.image().pixel(5, 5), qRgb(30, 30, 1));
        c.copyRect(QPoint(3, 0), src, QPoint(-1, 0), QSize(2, 1));
        QCOMPARE(c.image().pixel(3, 0), qRgb(0, 0, 0));
        QCOMPARE(c.image().pixel(4, 0), qRgb(0, 0, 1));
        c.copyRect(QPoint(100, 100), src, QPoint(0, 0), QSize(4, 4)); // nothing left
    }

    void patternBrushTilesFromTheOrigin() {
        QImage tile(2, 2, QImage::Format_RGB32);
        tile.setPixel(0, 0, qRgb(1, 1, 1));
        tile.setPixel(1, 0, qRgb(2, 2, 2));
        tile.setPixel(0, 1, qRgb(3, 3, 3));
        tile.setPixel(1, 1, qRgb(4, 4, 4));
        Canvas c(5, 5);
        c.setBrushPattern(tile);
        c.fillRect(QRect(1, 1, 10, 10));
        QCOMPARE(c.image().pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(c.image().pixel(1, 1), qRgb(4, 4, 4));
        QCOMPARE(c.image().pixel(4, 2), qRgb(1, 1, 1));
        c.setBrushColor(qRgb(9, 9, 9));
        c.fillRect(QRect(0, 0, 1, 1));
        QCOMPARE(c.image().pixel(0, 0), qRgb(9, 9, 9));
    }

    // The fused draw gives what AND of the mask then OR of the image gives, also
    // where the sprite is cut by the target's edge.
    void maskedDrawMatchesTheTwoCopies() {
        QImage sheet(3, 6, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const bool opaque = (x + y) % 2 == 0;
                sheet.setPixel(x, y, opaque ? qRgb(200, 10 * x, 10 * y) : qRgb(0, 0, 0));
                sheet.setPixel(x, y + 3, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        for (const QPoint at : {QPoint(1, 1), QPoint(-1, 2), QPoint(3, 3)}) {
            Canvas fused(5, 5), twoCopies(5, 5);
            for (Canvas* c : {&fused, &twoCopies}) {
                c->setBrushColor(qRgb(7, 70, 140));
                c->fillRect(QRect(0, 0, 5, 5));
            }
            fused.drawMasked(at, sheet, QPoint(0, 0), QPoint(0, 3), QSize(3, 3));
            twoCopies.setCopyMode(CopyMode::And);
            twoCopies.copyRect(at, sheet, QPoint(0, 3), QSize(3, 3));
            twoCopies.setCopyMode(CopyMode::Or);
            twoCopies.copyRect(at, sheet, QPoint(0, 0), QSize(3, 3));
            QCOMPARE(fused.image(), twoCopies.image());
            QCOMPARE(fused.copyMode(), CopyMode::Or);
        }
    }

    void missingCursorFallsBackToTheArrow() {
        QCOMPARE(trivens::platform::LoadCursorByName("NO_SUCH").shape(), Qt::ArrowCursor);
    }

    // X takes the enlarged picture as it is; Wayland divides it by its ratio, and must
    // be left with the output's own scale so that the cursor keeps the game's size.
    void cursorRatioIsTheOutputsOwnOnWayland() {
        struct Case {
            const char* platform;
            int wholeRatio;
            double toolkitFactor;
            int ratio;
        };
        const Case cases[] = {
            {"xcb", 1, 1.0, 1},
            {"xcb", 2, 2.0, 2},
            {"xcb", 3, 1.0, 3},
            {"wayland", 1, 1.0, 1},
            {"wayland", 2, 2.0, 1},
            {"wayland", 3, 3.0, 1},
            // a HiDPI output of scale 2 under the game's 2x
            {"wayland", 4, 2.0, 2},
            {"wayland-egl", 2, 1.0, 2},
            // a fractional factor of the player's own rounds to a whole buffer scale
            {"wayland", 2, 1.5, 1},
        };
        for (const Case& c : cases)
            QCOMPARE(
                trivens::platform::CursorBufferScale(c.platform, c.wholeRatio, c.toolkitFactor),
                c.ratio);
    }

    void cueIsTakenFromTheFirstFolderHoldingIt() {
        QTemporaryDir first, second;
        WriteWave(second.filePath("No.wav"), 8000, 4000);
        const QStringList folders{first.path(), second.path()};
        QCOMPARE(trivens::platform::FindSoundFile("No.wav", folders), second.filePath("No.wav"));
        WriteWave(first.filePath("No.wav"), 8000, 800);
        QCOMPARE(trivens::platform::FindSoundFile("No.wav", folders), first.filePath("No.wav"));
        QVERIFY(trivens::platform::FindSoundFile("Sabot.wav", folders).isEmpty());
    }

    // A pipe in a cue's place is no cue, and never waited on.
    void aPipeForACueIsNoCue() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("Smeh_1.wav");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const auto decoded =
            trivens::testing::WithDeadline([pipe] { return trivens::platform::DecodeWave(pipe); });
        QVERIFY2(decoded.has_value(), "the cue waited on the pipe");
        QVERIFY(!decoded->has_value());
    }

    void soundFoldersAreCurrentThenBesideTheProgram() {
        const QStringList folders = trivens::platform::SoundFolders();
        QCOMPARE(folders.size(), 3);
        QCOMPARE(folders[0], QDir::current().filePath("Sound"));
        QCOMPARE(folders[1], QDir(QCoreApplication::applicationDirPath()).filePath("Sound"));
        QVERIFY(folders[2].endsWith("/trivens/Sound"));
    }

    // -1 stands for a header that makes no sense: the cue plays nothing.
    void waveLengthIsWhatTheFileHolds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("lengthMs");
        QTest::addColumn<int>("syncWaitMs");
        QTest::addRow("half a second") << Wave(16000, 8000, 8000) << qint64(500) << 500;
        QTest::addRow("a minute") << Wave(16000, 960000, 960000) << qint64(60000) << 3000;
        QTest::addRow("empty data") << Wave(16000, 0, 0) << qint64(0) << 0;
        QTest::addRow("byte rate 0") << Wave(0, 8000, 8000) << qint64(-1) << 0;
        QTest::addRow("one frame a second, largest data size")
            << Wave(2, 0xFFFFFFFF, 100) << qint64(50000) << 3000;
        QTest::addRow("largest data size, a tenth of a second held")
            << Wave(16000, 0xFFFFFFFF, 1600) << qint64(100) << 100;
        QTest::addRow("data past the end") << Wave(16000, 16000, 8000) << qint64(500) << 500;
        QTest::addRow("format with extra bytes")
            << Wave(16000, 8000, 8000, 18) << qint64(500) << 500;
        QTest::addRow("format too short") << Wave(16000, 8000, 8000, 14) << qint64(-1) << 0;
        QTest::addRow("odd chunk before the format")
            << Raw("RIFF\0\0\0\0WAVELIST\3\0\0\0abc\0") + Wave(16000, 800, 800).mid(12)
            << qint64(50) << 50;
        QTest::addRow("chunk past the end before the data")
            << Raw("RIFF\0\0\0\0WAVELIST\xF0\xFF\xFF\xFF") + Wave(16000, 800, 800).mid(12)
            << qint64(-1) << 0;
        QTest::addRow("data before the format")
            << Raw("RIFF\x10\0\0\0WAVEdata\4\0\0\0\0\0\0\0") << qint64(-1) << 0;
        QTest::addRow("not a wave") << Raw("RIFX\0\0\0\0WAVE") << qint64(-1) << 0;
        QTest::addRow("empty file") << QByteArray() << qint64(-1) << 0;
    }
    void waveLengthIsWhatTheFileHolds() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, lengthMs);
        QFETCH(int, syncWaitMs);
        QTemporaryDir dir;
        WriteFile(dir.filePath("cue.wav"), bytes);
        const std::optional<trivens::platform::Pcm> pcm =
            trivens::platform::DecodeWave(dir.filePath("cue.wav"));
        const std::optional<std::int64_t> length =
            pcm ? std::optional<std::int64_t>(pcm->lengthMs()) : std::nullopt;
        QCOMPARE(length.value_or(-1), lengthMs);
        QCOMPARE(trivens::platform::SyncCueWaitMs(length), syncWaitMs);
    }

    void aMissingWaveHasNoLength() { QVERIFY(!trivens::platform::DecodeWave("no/such/cue.wav")); }

    // Every width of integer sample comes out as the same 16-bit sample, channels kept in
    // their order; a compressed or floating-point wave plays nothing.
    void waveSamplesOfEveryWidthBecome16Bit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("frame"); // left then right
        QTest::addColumn<bool>("decoded");
        QTest::addRow("8 bits") << 1 << 8 << Raw("\x80\xC0") << true;
        QTest::addRow("16 bits") << 1 << 16 << Raw("\0\0\0\x40") << true;
        QTest::addRow("24 bits") << 1 << 24 << Raw("\x7F\0\0\x7F\0\x40") << true;
        QTest::addRow("32 bits, extensible") << 0xFFFE << 32 << Raw("\0\0\0\0\0\0\0\x40") << true;
        QTest::addRow("floating point") << 3 << 32 << Raw("\0\0\0\0\0\0\0\x40") << false;
        QTest::addRow("12 bits") << 1 << 12 << Raw("\0\0\0\x40") << false;
    }
    void waveSamplesOfEveryWidthBecome16Bit() {
        QFETCH(int, kind);
        QFETCH(int, bits);
        QFETCH(QByteArray, frame);
        QFETCH(bool, decoded);
        const int frameBytes = 2 * ((bits + 7) / 8);
        QByteArray format = Le(quint32(kind), 2) + Le(2, 2) + Le(8000, 4) +
                            Le(8000u * quint32(frameBytes), 4) + Le(quint32(frameBytes), 2) +
                            Le(quint32(bits), 2);
        if (kind == 0xFFFE) // the extensible format names its sample kind: integer PCM
            format += Le(22, 2) + Le(quint32(bits), 2) + Le(3, 4) + Le(1, 2) + QByteArray(14, '\0');
        const QByteArray wave = "RIFF" + Le(quint32(20 + format.size() + frame.size()), 4) +
                                "WAVEfmt " + Le(quint32(format.size()), 4) + format + "data" +
                                Le(quint32(frame.size()), 4) + frame;
        QTemporaryDir dir;
        WriteFile(dir.filePath("cue.wav"), wave);
        const std::optional<trivens::platform::Pcm> pcm =
            trivens::platform::DecodeWave(dir.filePath("cue.wav"));
        QCOMPARE(bool(pcm), decoded);
        if (!pcm)
            return;
        QCOMPARE(pcm->rate, 8000);
        QCOMPARE(pcm->channels, 2);
        QCOMPARE(pcm->samples, (std::vector<std::int16_t>{0, 0x4000}));
    }

    // Headless there is no audio device: the synchronous cue must still come back,
    // within the sound's length.
    void synchronousCueReturnsWithinItsLength() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Sound"));
        WriteWave(dir.filePath("Sound/NewGame.wav"), 8000, 2400);
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QElapsedTimer clock;
        clock.start();
        trivens::platform::PlayCue("NewGame.wav", true);
        trivens::platform::PlayCue("Missing.wav", false);
        QDir::setCurrent(old);
        QVERIFY2(clock.elapsed() < 300 + 1000, qPrintable(QString::number(clock.elapsed())));
    }

    // Qt's own dialog, whatever the desktop's language (none where the tests run): the
    // size, the type of a folder and the date of the file list are Russian.
    void fileDialogListsFilesInRussian() {
        trivens::platform::InstallTranslations(trivens::platform::RUSSIAN);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QFile file(dir.filePath("eight.trv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("12345678");
        file.close();
        QStringList shown;
        QTimer poll;
        int ticks = 0;
        LookAtFileDialogs(poll, [&](QFileDialog& dialog) {
            const QAbstractProxyModel* proxy = dialog.proxyModel();
            if (!proxy) { // Qt's own columns
                dialog.reject();
                return;
            }
            const auto* files = qobject_cast<const QFileSystemModel*>(proxy->sourceModel());
            const auto cell = [&](const QString& name, int column) {
                const QModelIndex source = files->index(dir.filePath(name)).siblingAtColumn(column);
                return proxy->mapFromSource(source).data().toString();
            };
            shown = {cell("eight.trv", 1), cell("folder", 2), cell("eight.trv", 3)};
            if (!shown.contains(QString()) || ++ticks > 250)
                dialog.reject();
        });
        trivens::platform::FileDialog save(trivens::platform::FileDialog::Kind::Save, "trv",
                                           "Тривены (*.trv)", dir.filePath("NewTriven"));
        QVERIFY(!save.run(nullptr));
        QCOMPARE(shown.value(0), QStringLiteral("8 байт"));
        QCOMPARE(shown.value(1), QStringLiteral("Папка"));
        QVERIFY2(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$")
                     .match(shown.value(2))
                     .hasMatch(),
                 qPrintable(shown.value(2)));
    }

    // Every heading of the file list, every type name and a kept game's long name show
    // whole, and the columns fit without a scroll bar.
    void fileDialogColumnsHoldTheirRussianTexts() {
        trivens::platform::InstallTranslations(trivens::platform::RUSSIAN);
        QTemporaryDir dir;
        QFile unknown(dir.filePath("Игра 2027-01-04 15-13 - Валеонис Великий и Ужасный (2).trv"));
        QVERIFY(unknown.open(QIODevice::WriteOnly));
        unknown.close();
        QStringList faults;
        bool looked = false;
        QTimer poll;
        int ticks = 0;
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || ++ticks < 10) // the widening waits for the dialog on screen
                return;
            const auto* view = dialog->findChild<QTreeView*>("treeView");
            const QHeaderView* header = view->header();
            const QFontMetrics fm(view->font());
            const QAbstractItemModel* model = view->model();
            int columns = 0;
            for (int column = 0; column < header->count(); ++column) {
                columns += header->sectionSize(column);
                QStringList texts;
                if (column > 0)
                    texts << model->headerData(column, Qt::Horizontal).toString();
                for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                    texts << model->index(row, column, view->rootIndex()).data().toString();
                // A name may be cut only where the dialog takes the screen's whole width.
                if (column == 0 && dialog->width() >= dialog->screen()->availableGeometry().width())
                    continue;
                const int room = column == 0 ? view->iconSize().width() + 8 : 8;
                for (const QString& text : texts)
                    if (fm.horizontalAdvance(text) + room > header->sectionSize(column))
                        faults << QStringLiteral("\"%1\" in %2 px")
                                      .arg(text)
                                      .arg(header->sectionSize(column));
            }
            if (columns > view->viewport()->width())
                faults << QStringLiteral("columns of %1 px in %2")
                              .arg(columns)
                              .arg(view->viewport()->width());
            looked = model->rowCount(view->rootIndex()) > 0 || ticks > 250;
            if (looked)
                dialog->reject();
        });
        poll.start(20);
        trivens::platform::FileDialog open(trivens::platform::FileDialog::Kind::Open, "trv",
                                           "Тривены (*.trv)", {}, {}, dir.path() + '/');
        QVERIFY(!open.run(nullptr));
        QVERIFY(looked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    // Games copied from a Windows machine have names in Windows-1251, which Qt's list
    // leaves out: the open dialog lists them under their Russian names (with replacement
    // characters where that name is taken already), and a double click, or the name
    // proposed again the next time, returns the path of the very bytes.
    void openDialogListsNamesThatAreNotUtf8() {
        trivens::platform::InstallTranslations(trivens::platform::RUSSIAN);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + '/';
        const QByteArray game = "\xc8\xe3\xf0\xe0.trv"; // "Игра.trv"
        const QByteArray files[] = {game, "\xcf\xe0\xf0\xf2\xe8\xff.trv", "Партия.trv",
                                    "\xc8\xe3\xf0\xe0.txt"};
        const QByteArray subfolder = folder + "\xcf\xe0\xef\xea\xe0.trv";
        // Qt cannot remove what it cannot name.
        const auto removeFiles = qScopeGuard([&] {
            for (const QByteArray& name : files)
                ::unlink((folder + name).constData());
            ::rmdir(subfolder.constData());
        });
        for (const QByteArray& name : files) {
            const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "12345", 5), 5);
            ::close(fd);
        }
        QCOMPARE(::mkdir(subfolder.constData(), 0700), 0);
        const auto fromBytes = [](QByteArrayView bytes) {
            return QString::fromLatin1(bytes.data(), bytes.size());
        };
        trivens::platform::FileDialog open(trivens::platform::FileDialog::Kind::Open, "trv",
                                           "Тривены (*.trv)", {}, {}, dir.path() + '/');
        open.setNameFromBytes(fromBytes);

        QStringList names;
        QStringList gameRow;
        QString proposed;
        QTimer poll;
        int ticks = 0;
        LookAtFileDialogs(poll, [&](QFileDialog& dialog) {
            auto* view = dialog.findChild<QTreeView*>("treeView");
            const QAbstractItemModel* model = view->model();
            names.clear();
            QModelIndex picked;
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                const QModelIndex name = model->index(row, 0, view->rootIndex());
                names << name.data().toString();
                if (name.data().toString() == QStringLiteral("Игра.trv"))
                    picked = name;
            }
            if (names.size() < 3 && ++ticks < 250)
                return;
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            proposed = name->text();
            if (!proposed.isEmpty() || !picked.isValid()) {
                QTest::keyClick(name, Qt::Key_Return);
                return;
            }
            for (int column = 1; column < 4; ++column)
                gameRow << picked.siblingAtColumn(column).data().toString();
            view->scrollTo(picked);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(picked).center());
        });
        QCOMPARE(open.run(nullptr), std::optional(fromBytes(folder + game)));
        names.sort();
        QCOMPARE(names,
                 QStringList({"Игра.trv", "Партия.trv", QString(6, QChar(0xFFFD)) + ".trv"}));
        QCOMPARE(gameRow.value(0), QStringLiteral("5 байт"));
        QVERIFY(!gameRow.value(1).isEmpty());
        QVERIFY2(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$")
                     .match(gameRow.value(2))
                     .hasMatch(),
                 qPrintable(gameRow.value(2)));

        // The next time the same game is proposed under the same name, and taken as it is.
        QCOMPARE(open.proposedPath(), fromBytes(folder + game));
        QCOMPARE(open.run(nullptr), std::optional(fromBytes(folder + game)));
        QCOMPARE(proposed, QStringLiteral("Игра.trv"));
    }

    // A first save proposes the player's documents folder, or the home folder where
    // there is none, never a folder of the program's own; later runs the folder of the
    // last save, while it is there.
    void saveDialogProposesTheDocumentsThenTheLastFolder() {
        const trivens::testing::TemporaryHome home;
        const trivens::platform::FileDialog save(trivens::platform::FileDialog::Kind::Save, "trv",
                                                 "Тривены (*.trv)", "NewTriven", "folders/save");
        QCOMPARE(save.proposedPath(), QDir(home.path()).filePath("NewTriven"));
        QVERIFY(QDir(home.path()).mkdir("Documents"));
        const QString documents = QDir(home.path()).filePath("Documents/NewTriven");
        QCOMPARE(save.proposedPath(), documents);
        auto last = std::make_unique<QTemporaryDir>();
        trivens::platform::WriteSetting("folders/save", last->path());
        QCOMPARE(save.proposedPath(), QDir(last->path()).filePath("NewTriven"));
        last.reset();
        QCOMPARE(save.proposedPath(), documents);
    }

    // A message over a window not yet on screen stands in the middle of the screen, not
    // in the corner where the hidden window has its place.
    void aMessageOverAHiddenWindowIsCentred() {
        QWidget hidden;
        hidden.setGeometry(0, 0, 200, 230);
        QPoint off(9999, 9999);
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            off = box->frameGeometry().center() - box->screen()->availableGeometry().center();
            box->accept();
        });
        poll.start(20);
        trivens::platform::ShowMessage(&hidden, "Файл не удается открыть... :(");
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                 qPrintable(QStringLiteral("off by %1, %2").arg(off.x()).arg(off.y())));
    }

    // A path of 100 kB with no break in it, and a text far too long: the box stays inside
    // the screen, shows where it shortened the text, and has the whole in its details.
    void aMessageNeverGrowsPastTheScreen_data() {
        QTest::addColumn<QString>("text");
        const QString path = "/home/" + QString(100000, QChar(u'п')) + ".trv";
        QTest::newRow("a long path") << "Файл " + path + " не удаётся открыть: такого файла нет.";
        QTest::newRow("many words") << QString("слово ").repeated(20000) + "конец.";
        QTest::newRow("many lines") << QString("строка\n").repeated(5000) + "конец.";
    }
    void aMessageNeverGrowsPastTheScreen() {
        QFETCH(QString, text);
        QRect frame, screen;
        QString shown, details;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            frame = box->frameGeometry();
            screen = box->screen()->availableGeometry();
            shown = box->text();
            details = box->detailedText();
            box->accept();
        });
        poll.start(20);
        trivens::platform::ShowMessage(nullptr, text);
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(screen.width())
                                                        .arg(screen.height())));
        QVERIFY(shown.contains(u'…'));
        QVERIFY(shown.endsWith("конец.") || shown.endsWith("такого файла нет."));
        QCOMPARE(details, text);
        // A short text is shown as it is, with no details.
        QCOMPARE(trivens::platform::ShownInBox("Файл не удается открыть... :("),
                 "Файл не удается открыть... :(");
    }

    // A window stands in the middle of the screen at every showing, wherever it was
    // moved in between; a dialog too, which Qt would rather put over its parent.
    void windowsAreCentredAtEveryShowing() {
        QWidget parent;
        parent.setGeometry(10, 10, 100, 80);
        parent.show();
        QDialog dialog(&parent);
        dialog.setFixedSize(216, 64);
        QWidget window(nullptr, Qt::Window);
        window.setFixedSize(193, 203);
        const QPoint centre = parent.screen()->availableGeometry().center();
        for (QWidget* w : {static_cast<QWidget*>(&dialog), &window}) {
            trivens::platform::CentreWhenShown(w);
            for (int showing = 0; showing < 2; ++showing) {
                w->show();
                QVERIFY(QTest::qWaitForWindowExposed(w));
                const QPoint off = w->frameGeometry().center() - centre;
                QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                         qPrintable(QStringLiteral("%1 off by %2, %3")
                                        .arg(w->metaObject()->className())
                                        .arg(off.x())
                                        .arg(off.y())));
                w->move(0, 0);
                w->hide();
            }
        }
    }
};

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
