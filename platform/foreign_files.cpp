// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/foreign_files.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace trivens::platform {

namespace {

// A name copied from a Windows machine is most often Windows-1251: it is shown so when it
// reads back to the same bytes, else with replacement characters for what is not UTF-8.
QString ShownName(const QByteArray& name) {
    // Trusts the Windows-1251 reading only if encoding it again yields the very bytes of `name`;
    // otherwise each invalid UTF-8 sequence turns into a replacement character.
    QStringDecoder decoder("windows-1251");
    QStringEncoder encoder("windows-1251");
    // Which encodings beyond the Unicode ones exist depends on how Qt was built, so a missing
    // codec leads to the fallback too.
    if (decoder.isValid() && encoder.isValid()) {
        const QString decoded = decoder(name);
        const QByteArray again = encoder(decoded);
        if (!decoder.hasError() && !encoder.hasError() && again == name)
            return decoded;
    }
    return QString::fromUtf8(name);
}

// What Qt's list says of a file's type, from its name and first bytes.
QString FileType(int folder, const char* name, const QString& shownName) {
    QByteArray start(4096, Qt::Uninitialized);
    // The raw bytes are opened relative to the folder's descriptor, as such a name does not
    // survive a QString. O_NONBLOCK keeps the dialog from hanging should the entry be a pipe by
    // now.
    const int fd = ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const ssize_t got = fd < 0 ? 0 : ::read(fd, start.data(), size_t(start.size()));
    if (fd >= 0)
        ::close(fd);
    // A failed open or read leaves no bytes, and the type then comes from the name alone; the cut
    // also drops the uninitialized rest of the buffer.
    start.truncate(std::max<ssize_t>(got, 0));
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(shownName, start);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

} // namespace

// "Maps (*.a *.b)" gives "*.a" and "*.b"; a filter without parentheses is itself split at its
// spaces. Only the first pair of parentheses counts.
QStringList FilterPatterns(const QString& filter) {
    const QRegularExpressionMatch inParentheses =
        QRegularExpression(QStringLiteral("\\(([^()]*)\\)")).match(filter);
    return (inParentheses.hasMatch() ? inParentheses.captured(1) : filter)
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Works in two passes: the first gathers every readable name into `taken`, so that the second can
// check an invented name against the whole folder, whatever order readdir gives. `fromBytes` must
// hold a function, as it is called for each listed name that is not UTF-8.
QList<ForeignFile> ForeignFiles(const QString& folder, const QStringList& patterns,
                                const FileDialog::NameFromBytes& fromBytes,
                                const std::optional<QSet<QString>>& listed) {
    const QByteArray folderBytes = QFile::encodeName(folder);
    DIR* listing = ::opendir(folderBytes.constData());
    if (!listing)
        return {};
    QSet<QString> taken;
    QList<QByteArray> foreign;
    while (const dirent* entry = ::readdir(listing)) {
        // Copied, because the next readdir may overwrite the entry.
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue; // hidden, as in Qt's list
        const QString readable = QFile::decodeName(name);
        // Bytes that change on the way through QString and back are a name Qt cannot express.
        if (QFile::encodeName(readable) != name) {
            foreign.append(name);
            continue;
        }
        taken.insert(readable);
        if (listed && !listed->contains(readable))
            foreign.append(name);
    }
    QList<ForeignFile> files;
    for (const QByteArray& name : std::as_const(foreign)) {
        struct stat status;
        // Flag 0 follows symbolic links: a link to a regular file is listed with its target's size
        // and time, a dangling one is skipped.
        if (::fstatat(::dirfd(listing), name.constData(), &status, 0) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        const bool utf8 = QFile::encodeName(QFile::decodeName(name)) == name;
        QString shown = utf8 ? QFile::decodeName(name) : ShownName(name);
        if (!utf8 && taken.contains(shown))
            shown = QString::fromUtf8(name);
        // Split once, before numbering, so a second clash turns "a (2).trv" into "a (3).trv" and
        // not "a (2) (3).trv".
        const QFileInfo parts(shown);
        for (int copy = 2; !utf8 && taken.contains(shown); ++copy)
            shown = QStringLiteral("%1 (%2)%3")
                        .arg(parts.completeBaseName())
                        .arg(copy)
                        .arg(parts.suffix().isEmpty() ? QString() : '.' + parts.suffix());
        if (!QDir::match(patterns, shown))
            continue;
        taken.insert(shown);
        ForeignFile file;
        file.shownPath = QDir(folder).filePath(shown);
        file.path = utf8 ? file.shownPath
                         : fromBytes(folderBytes + (folderBytes.endsWith('/') ? "" : "/") + name);
        file.size = status.st_size;
        file.modified = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec);
        // Needs the folder's descriptor, so it must run before closedir.
        file.type = FileType(::dirfd(listing), name.constData(), shown);
        files.append(std::move(file));
    }
    ::closedir(listing);
    std::sort(files.begin(), files.end(), [](const ForeignFile& a, const ForeignFile& b) {
        return QString::localeAwareCompare(a.shownPath, b.shownPath) < 0;
    });
    return files;
}

} // namespace trivens::platform
