// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed sound cues: plain PCM waves that any player opens, short enough for
// their moment, and without clipping or clicks at their ends.
#include <QFile>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct CueCase {
    const char* name;
    double maxSeconds;
};

class Wave : public ::testing::TestWithParam<CueCase> {};

TEST_P(Wave, IsShortMonoSixteenBitPcmWithoutClippingOrClicks) {
    const CueCase c = GetParam();
    QFile file(QString(TRIVENS_ASSETS_DIR "/Sound/%1.wav").arg(c.name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray w = file.readAll();
    ASSERT_GE(w.size(), 44);
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(w.constData() + at); };
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(w.constData() + at); };
    EXPECT_EQ(w.left(4), "RIFF");
    EXPECT_EQ(u32(4), quint32(w.size() - 8));
    EXPECT_EQ(w.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1) << "not PCM";
    EXPECT_EQ(u16(22), 1) << "not mono";
    const quint32 rate = u32(24);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    EXPECT_EQ(u32(28), rate * 2);
    EXPECT_EQ(u16(32), 2);
    EXPECT_EQ(u16(34), 16);
    ASSERT_EQ(w.mid(36, 4), "data");
    const quint32 bytes = u32(40);
    ASSERT_EQ(bytes, quint32(w.size() - 44));
    const int n = int(bytes / 2);
    const double seconds = double(n) / rate;
    EXPECT_GE(seconds, 0.1) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    int peak = 0;
    for (int i = 0; i < n; ++i)
        peak = std::max(peak, std::abs(int(qint16(u16(44 + 2 * i)))));
    EXPECT_LT(peak, 32000) << "clipped";
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_EQ(qint16(u16(44)), 0) << "starts with a click";
    EXPECT_EQ(qint16(u16(44 + 2 * (n - 1))), 0) << "ends with a click";
}

// NewGame plays while the menu waits for it; every other cue must not outlast its moment.
INSTANTIATE_TEST_SUITE_P(Cues, Wave,
                         ::testing::Values(CueCase{"NewGame", 1.5}, CueCase{"ClickHod", 0.8},
                                           CueCase{"ClickMut", 0.8}, CueCase{"Zahvat", 0.8},
                                           CueCase{"No", 0.8}, CueCase{"Attak", 0.8},
                                           CueCase{"Smeh_1", 0.8}, CueCase{"Smeh_2", 0.8},
                                           CueCase{"Sabot", 0.8}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
