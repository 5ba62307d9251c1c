// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetgen/asset_writer.h"

#include "tools/assetgen/pictures.h"
#include "tools/assetgen/sounds.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <functional>
#include <vector>

namespace assetgen {
namespace {

// Pairs each output path with a function that makes its bytes, so one table serves both public
// functions. AssetFiles reads only the paths and draws nothing, while WriteAllAssets calls make
// and saves the result, one asset at a time. An entry added in Assets therefore shows up in both
// the reported list and the written folder.
struct Asset {
    QString path;
    std::function<QByteArray()> make;
};

// An image that the writer refuses, such as a null one, leaves bytes empty, and WriteAllAssets
// takes empty bytes as a failure.
QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

std::vector<Asset> Assets() {
    std::vector<Asset> list = {
        {"Im_m.png", [] { return Png(CellSheet()); }},
        {"Im_vyd.png", [] { return Png(SelectionSheet()); }},
        {"Im_s.png", [] { return Png(HeartSheet()); }},
        {"Im_z.png", [] { return Png(SparkSheet()); }},
        {"Im_texture.png", [] { return Png(MenuTexture()); }},
    };
    for (const char* name : {"CURS", "CURSPOLE", "CURSTRV"})
        list.push_back({QString("cursors/%1.png").arg(name), [name] { return Png(Cursor(name)); }});
    for (const char* name : {"load", "save", "exit", "about", "help"})
        list.push_back({QString("menu/%1.png").arg(name), [name] { return Png(MenuImage(name)); }});
    list.push_back({"icons/trivens.svg", [] { return AppIconSvg(); }});
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        list.push_back(
            {QString("icons/trivens-%1.png").arg(size), [size] { return Png(AppIcon(size)); }});
    // Here name refers into a temporary list, so the lambda must capture it by value to outlive
    // the loop.
    for (const QString& name : CueNames())
        list.push_back({"Sound/" + name + ".wav", [name] { return WaveFile(Cue(name)); }});
    return list;
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a short write
// leaves an older file as it was.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QStringList AssetFiles() {
    QStringList paths;
    for (const Asset& a : Assets())
        paths << a.path;
    return paths;
}

bool WriteAllAssets(const QString& outDir, QString* failed) {
    for (const Asset& a : Assets()) {
        const QString path = QDir(outDir).filePath(a.path);
        const QByteArray bytes = a.make();
        // The first failure ends the run; files already written stay in place.
        if (bytes.isEmpty() || !WriteFile(path, bytes)) {
            if (failed)
                *failed = path;
            return false;
        }
    }
    return true;
}

} // namespace assetgen
