/*
 * Tests the tables that turn a result code into a message and an NG kind, the pick of one of two
 * value triples by girder kind, and CVarByte.
 */
#include "engine/EngineArithmetic.h"
#include "engine/ResultCodes.h"

#include <gtest/gtest.h>

using namespace modVelkorCalc;

namespace {

// One result code with its expected message text and NG kind label.
struct CodeCase
{
    int code;
    const char *message;
    const char *kind;
};

// Codes 18, 28, 30, 31, 200 and 255 expect an empty message. Every code past 29 listed here
// expects "Lh_NG", so codes outside the table fall back to that kind.
const CodeCase kCodes[] = {
    {0, "エラーなし", "なし"},
    {1, "梁サイズが不正", "Lh_NG"},
    {2, "梁せいが大きすぎる", "はり成NG"},
    {3, "貫通孔径が不正", "NG"},
    {4, "梁のウェブ厚が不正", "NG"},
    {5, "偏芯量が不正", "e_NG"},
    {6, "総ピッチが不正", "Lh_NG"},
    {7, "P>=2.0dの条件を満たさない", "P_NG"},
    {8, "P'>=50mmの条件を満たさない", "P_NG"},
    {9, "スリーブ位置が端部限界以内", "Lh_NG"},
    {10, "ベルコール一覧に該当する物がありません", "NG"},
    {11, "スリーブ位置が各タイプで端部限界以内", "Lh_NG"},
    {12, "sQd > Qashのため適用不可", "Q_NG"},
    {13, "その他のエラー", "NG"},
    {14, "ウェブ幅厚比エラー", "幅厚比NG"},
    {15, "偏芯量が不正(NG表記)", "NG"},
    {16, "塑性化領域範囲なのでNG", "塑性化_NG"},
    {17, "配置領域が求まらないエラー", "NG"},
    {18, "", "Lh_NG"},
    {19, "塑性化領域がLoの半分以上になるのでエラー", "NG"},
    {20, "領域がないエラー", "NG"},
    {21, "鉄骨梁せいとフランジ幅の比が不正", "NG"},
    {22, "鉄骨梁せいとRC梁せいの比が不正", "NG"},
    {23, "テーパーエラー", "Lh_NG"},
    {24, "SRC梁ではベルコールⅢは使用不可能", "NG"},
    {25, "梁の材質が不正", "NG"},
    {26, "テーパーエラーで中央に移動してもエラー", "NG"},
    {27, "軸力(VQ)チェックでNの数値が不正", "N_NG"},
    {28, "", "無補強"},
    {29, "軸力(VQ)または軸力(PL)でFCまたはFDランクの場合は使用不可", "NG"},
    {30, "", "Lh_NG"},
    {31, "", "Lh_NG"},
    {200, "", "Lh_NG"},
    {255, "", "Lh_NG"},
};

TEST(ResultCodes, MessagesAndKinds)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Get_ErrorText(std::uint8_t(c.code)), QString::fromUtf8(c.message));
        EXPECT_EQ(Get_NGName(std::uint8_t(c.code)), QString::fromUtf8(c.kind));
    }
}

TEST(ResultCodes, SelectByGirderKindTakesTheSecondTripleOnlyForKindOne)
{
    const struct
    {
        std::uint8_t kind;
        double r1, r2, r3;
    } cases[] = {{0, 1, 2, 3}, {1, 4, 5, 6}, {2, 1, 2, 3}, {255, 1, 2, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        double r1 = -1, r2 = -1, r3 = -1;
        // The outputs start at -1, so an output left unwritten would show. Kind 1 takes the second
        // triple (4, 5, 6). Kinds 0, 2 and 255 take the first.
        Select_ByGirderKind(c.kind, 1, 2, 3, 4, 5, 6, r1, r2, r3);
        EXPECT_EQ(r1, c.r1);
        EXPECT_EQ(r2, c.r2);
        EXPECT_EQ(r3, c.r3);
    }
}

TEST(ResultCodes, CVarByteHoldsTheSecondArgument)
{
    // The first argument, 7, does not show in the result. Only 200 comes back, as an Integer.
    const core::Variant v = CVarByte(7, 200);
    ASSERT_EQ(v.type(), core::Variant::Type::Integer);
    EXPECT_EQ(v.toInteger(), 200);
}

} // namespace
