// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed assets are exactly what the generator writes today, so that the
// generator stays the one source of the artwork and the sounds.
#include "tools/assetgen/asset_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Regenerate, WritesTheCommittedFilesByteForByte) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QString failed;
    ASSERT_TRUE(assetgen::WriteAllAssets(out.path(), &failed)) << failed.toStdString();
    const QDir committed(TRIVENS_ASSETS_DIR);
    for (const QString& path : assetgen::AssetFiles()) {
        const QByteArray fresh = Read(QDir(out.path()).filePath(path));
        ASSERT_FALSE(fresh.isEmpty()) << path.toStdString();
        EXPECT_TRUE(fresh == Read(committed.filePath(path)))
            << path.toStdString() << " differs from a fresh generation";
    }
}

// A committed picture or sound that the generator no longer writes is stale.
TEST(Regenerate, EveryCommittedAssetIsGenerated) {
    const QStringList generated = assetgen::AssetFiles();
    const QDir committed(TRIVENS_ASSETS_DIR);
    QDirIterator it(TRIVENS_ASSETS_DIR, {"*.png", "*.wav", "*.svg"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = committed.relativeFilePath(it.next());
        EXPECT_TRUE(generated.contains(path)) << path.toStdString();
    }
}

// What the game links gets every picture as a resource, under ":/" and its path.
TEST(Regenerate, EveryGeneratedPictureIsAResourceOfTheProgram) {
    for (const QString& path : assetgen::AssetFiles()) {
        if (path.endsWith(".png") || path.endsWith(".svg")) {
            EXPECT_TRUE(QFile::exists(":/" + path)) << path.toStdString();
        }
    }
}

} // namespace
