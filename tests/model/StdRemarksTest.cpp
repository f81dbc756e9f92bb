/*
 * Checks the fixed list of eleven standard remark texts. Init_StdRemarks resets a RemarkLists to
 * those texts, all unticked, with a single empty free remark. Upgrade_StdRemarks appends texts
 * eight to eleven, unticked, only to a list of exactly seven entries and leaves lists of other
 * sizes untouched.
 */
#include "model/records/StdRemarks.h"

#include <gtest/gtest.h>

namespace {

// The expected texts, in order. The last four are the entries an upgrade appends to a seven-entry
// list.
const QStringList kStandardTexts = {
    QStringLiteral("格子梁は1本で検討しています。"),
    QStringLiteral("拡幅内―内で検討しています。"),
    QStringLiteral("間柱は無視して、1本で検討しています。"),
    QStringLiteral("構造部材（スプライスプレート/ガセットプレート）との干渉が見受けられます。ご確認をお願いします。"),
    QStringLiteral("軸組図がないため、ブレース等の確認は出来ておりません。"),
    QStringLiteral("スリーブと寸法線がずれている場合は、寸法線を正として検討しています。"),
    QStringLiteral("修正箇所は雲マーク等でご指示をお願いします。"),
    QStringLiteral("指定箇所のみ軸力検討。"),
    QStringLiteral("指定された資料に基づき床荷重を反映(10,000N/㎡を超える梁のみ)。"),
    QStringLiteral("指定された資料に基づき床荷重を反映(10,000N/㎡以下の梁を含む)。"),
    QStringLiteral("ブレース、斜め柱等に取付く梁は検討除外としています。軸力考慮要否をご指示ください。"),
};

TEST(StdRemarks, InitGivesElevenUntickedTextsAndOneEmptyFreeLine)
{
    RemarkLists r;
    // A stale free remark shows that Init replaces the free list rather than appending to it.
    r.FreeRemarks = {QStringLiteral("old")};
    VELKOR_Data::Init_StdRemarks(r);
    ASSERT_EQ(r.StdRemarks.size(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(r.StdRemarks[i].Text, kStandardTexts[i]) << "remark " << i + 1;
        EXPECT_EQ(r.StdRemarks[i].Tick, 0);
    }
    EXPECT_EQ(r.FreeRemarks, QVector<QString>{QString()});
}

TEST(StdRemarks, UpgradeExtendsOnlyASevenEntryList)
{
    RemarkLists seven;
    for (int i = 0; i < 7; ++i)
        seven.StdRemarks.append({QStringLiteral("t%1").arg(i), quint8(i % 2)});
    const RemarkLists before = seven;
    VELKOR_Data::Upgrade_StdRemarks(seven);
    ASSERT_EQ(seven.StdRemarks.size(), 11);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(seven.StdRemarks[i], before.StdRemarks[i]);
    for (int i = 7; i < 11; ++i) {
        EXPECT_EQ(seven.StdRemarks[i].Text, kStandardTexts[i]);
        EXPECT_EQ(seven.StdRemarks[i].Tick, 0);
    }

    RemarkLists eleven = seven;
    // A tick on one of the appended entries shows an eleven-entry list comes through the upgrade
    // unchanged.
    eleven.StdRemarks[9].Tick = 1;
    const RemarkLists kept = eleven;
    VELKOR_Data::Upgrade_StdRemarks(eleven);
    EXPECT_EQ(eleven, kept);

    RemarkLists three;
    // Three entries is not seven, so nothing is appended.
    three.StdRemarks.resize(3);
    VELKOR_Data::Upgrade_StdRemarks(three);
    EXPECT_EQ(three.StdRemarks.size(), 3);
}

} // namespace
