#include "core/Text.h"
#include "csvlink/LinkImportRules.h"
#include "csvlink/LinkNotices.h"

#include "support/LinkRow.h"

#include <gtest/gtest.h>

using csvlink::RowIcon;
using testsupport::linkRow;

namespace {

using core::q;

const QVector<double> kSizes{100, 125, 150, 175, 200};

// The rows as the reading gives them to the check: fields and notices.
QVector<modMain::LinkRow> rows(const QVector<QStringList> &list)
{
    QVector<modMain::LinkRow> out;
    for (const QStringList &r : list) {
        modMain::LinkRow row;
        row.Fields.Fields = r;
        int count = 0;
        modVelkorCalc::Get_CsvNotices(row.Fields, count, row.Notices, int(kSizes.size()), kSizes);
        out << row;
    }
    return out;
}

} // namespace

TEST(LinkImportRules, SettingsChecks)
{
    EXPECT_TRUE(csvlink::Get_PitchNote(q("1.5"), 1.5).isEmpty());
    EXPECT_EQ(csvlink::Get_PitchNote(q("1.49"), 1.5), q("1.5以上の数値を入力してください"));
    EXPECT_EQ(csvlink::Get_PitchNote(q("2.99"), 3.0), q("3.0以上の数値を入力してください"));
    EXPECT_EQ(csvlink::Get_PitchNote(q("abc"), 1.5), q("1.5以上の数値を入力してください"));
    struct Case
    {
        const char *u, *d;
        int code;
    };
    // A negative part is refused, even where the quotient would pass.
    const Case ratios[] = {{"2", "3", 0},  {"4", "6", 0},  {"0.67", "1", 1}, {"1", "0", 2},   {"0", "3", 0},
                           {"-1", "3", 3}, {"x", "3", 0},  {"1", "-3", 4},   {"-2", "-3", 3}, {"-1", "0", 3}};
    for (const Case &c : ratios)
        EXPECT_EQ(csvlink::Get_HoleRatioCheck(q(c.u), q(c.d)).Code, c.code) << c.u << "/" << c.d;
    EXPECT_EQ(csvlink::Get_HoleRatioCheck(q("0.67"), q("1")).Note, q("2/3以下の数値を入力してください"));
    EXPECT_EQ(csvlink::Get_HoleRatioCheck(q("1"), q("-3")).Note, q("正の数値を入力してください"));

    csvlink::SettingsTexts t;
    EXPECT_EQ(csvlink::Chk_Settings(t).FocusBox, -1);
    t.MainU = q("0.67");
    t.MainD = q("1");
    t.SubD = q("0");
    EXPECT_EQ(csvlink::Chk_Settings(t).FocusBox, 2); // the 大梁 pair first, its numerator
    t.MainU = q("2");
    t.MainD = q("3");
    EXPECT_EQ(csvlink::Chk_Settings(t).FocusBox, 5); // then the 小梁 denominator
    EXPECT_EQ(csvlink::Chk_Settings(t).Note, q("分母に0が指定されています"));
    t.SubD = q("-3");
    EXPECT_EQ(csvlink::Chk_Settings(t).FocusBox, 5);
    t.SubD = q("3");
    t.MainD = q("-3");
    EXPECT_EQ(csvlink::Chk_Settings(t).FocusBox, 3);
}

TEST(LinkImportRules, RowStatesIconsAndFlags)
{
    // Two of three rows lack the load: no overall notice, every line OK.
    csvlink::ImportCheck some(rows({linkRow({{57, QString()}}), linkRow({{57, QString()}}), linkRow()}));
    EXPECT_TRUE(some.overall().isEmpty());
    EXPECT_EQ(some.icon(0), RowIcon::OK);
    EXPECT_EQ(some.rowNotices(0), QVector<int>{1});

    // Every row lacks it: an overall notice, and the lines warn.
    csvlink::ImportCheck all(rows({linkRow({{57, QString()}}), linkRow({{57, QString()}})}));
    EXPECT_EQ(all.overall(), QStringList{csvlink::Get_NoticeText(1)});
    EXPECT_EQ(all.icon(1), RowIcon::Warning);

    // An unreinforced row is an error; another maker's ring only warns.
    QVector<modMain::LinkRow> four = rows({linkRow({{56, q("NO")}}), linkRow({{56, q("FR")}}), linkRow({{61, q("160")}}),
                                           linkRow({{15, q("g")}, {61, q("800")}})});
    csvlink::ImportCheck mixed(four);
    EXPECT_EQ(mixed.overall(), (QStringList{csvlink::Get_NoticeText(3), csvlink::Get_NoticeText(4)}));
    EXPECT_EQ(mixed.icon(0), RowIcon::Error);
    EXPECT_EQ(mixed.icon(1), RowIcon::Warning);
    EXPECT_TRUE(mixed.rowNotices(1).isEmpty()); // notice 3 is not listed per row
    EXPECT_EQ(mixed.icon(2), RowIcon::OK);      // a raised diameter alone
    EXPECT_EQ(mixed.rowNotices(2), QVector<int>{5});
    EXPECT_EQ(mixed.rowNotices(3), (QVector<int>{8, 7}));
    EXPECT_FALSE(mixed.canConfirm());
    mixed.setExcludedAll(true);
    EXPECT_EQ(mixed.icon(0), RowIcon::Delete);
    EXPECT_EQ(mixed.noticeIcon(3, 8), RowIcon::Delete);
    EXPECT_EQ(mixed.icon(1), RowIcon::Warning);
    EXPECT_TRUE(mixed.canConfirm());
    mixed.confirmFlags(four);
    QVector<bool> flags;
    for (const modMain::LinkRow &row : four)
        flags << row.ImportFlag;
    EXPECT_EQ(flags, (QVector<bool>{false, true, true, false}));
    mixed.setExcludedAll(false);
    EXPECT_FALSE(mixed.canConfirm());

    csvlink::ImportCheck none({});
    EXPECT_TRUE(none.overall().isEmpty());
    EXPECT_TRUE(none.canConfirm());
}
