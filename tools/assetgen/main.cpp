// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// trivens-assetgen: draws every picture and synthesises every sound cue of the game
// and writes them into the given folder, byte for byte the same on every run.
// Regenerate the committed assets from the top of the source tree with
//     cmake --build build/dev --target trivens-assetgen &&
//     build/dev/tools/assetgen/trivens-assetgen assets
#include "tools/assetgen/asset_writer.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: trivens-assetgen OUTPUT_FOLDER\n");
        return 2;
    }
    QString failed;
    if (!assetgen::WriteAllAssets(args[1], &failed)) {
        std::fprintf(stderr, "trivens-assetgen: cannot write %s\n", qPrintable(failed));
        return 1;
    }
    std::printf("wrote %lld files into %s\n", static_cast<long long>(assetgen::AssetFiles().size()),
                qPrintable(args[1]));
    return 0;
}
