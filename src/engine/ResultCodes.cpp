/*
 * Maps each result code to a fixed message and an NG kind through one table indexed by the code.
 * Both lookups check the code against the table size, so codes 30 and above read as no message
 * with kind Lh. Get_NGName goes through the kind, so codes that share a kind share a name.
 */
#include "engine/ResultCodes.h"

#include <array>

namespace modVelkorCalc {

namespace {

struct CodeEntry
{
    const char *message;
    NGKind kind;
};

// Codes 0 to 29; every higher code has no message and the kind "Lh_NG".
constexpr std::array<CodeEntry, 30> kCodes{{
    {"エラーなし", NGKind::None},
    {"梁サイズが不正", NGKind::Lh},
    {"梁せいが大きすぎる", NGKind::BeamDepth},
    {"貫通孔径が不正", NGKind::General},
    {"梁のウェブ厚が不正", NGKind::General},
    {"偏芯量が不正", NGKind::Eccentricity},
    {"総ピッチが不正", NGKind::Lh},
    {"P>=2.0dの条件を満たさない", NGKind::Pitch},
    {"P'>=50mmの条件を満たさない", NGKind::Pitch},
    {"スリーブ位置が端部限界以内", NGKind::Lh},
    {"ベルコール一覧に該当する物がありません", NGKind::General},
    {"スリーブ位置が各タイプで端部限界以内", NGKind::Lh},
    {"sQd > Qashのため適用不可", NGKind::Shear},
    {"その他のエラー", NGKind::General},
    {"ウェブ幅厚比エラー", NGKind::WidthThickness},
    {"偏芯量が不正(NG表記)", NGKind::General},
    {"塑性化領域範囲なのでNG", NGKind::Plastic},
    {"配置領域が求まらないエラー", NGKind::General},
    {"", NGKind::Lh},
    {"塑性化領域がLoの半分以上になるのでエラー", NGKind::General},
    {"領域がないエラー", NGKind::General},
    {"鉄骨梁せいとフランジ幅の比が不正", NGKind::General},
    {"鉄骨梁せいとRC梁せいの比が不正", NGKind::General},
    {"テーパーエラー", NGKind::Lh},
    {"SRC梁ではベルコールⅢは使用不可能", NGKind::General},
    {"梁の材質が不正", NGKind::General},
    {"テーパーエラーで中央に移動してもエラー", NGKind::General},
    {"軸力(VQ)チェックでNの数値が不正", NGKind::Axial},
    {"", NGKind::Unreinforced},
    {"軸力(VQ)または軸力(PL)でFCまたはFDランクの場合は使用不可", NGKind::General},
}};

} // namespace

QString Get_ErrorText(std::uint8_t code)
{
    if (code < kCodes.size())
        return QString::fromUtf8(kCodes[code].message);
    return QString();
}

NGKind Get_NGKind(std::uint8_t code)
{
    return code < kCodes.size() ? kCodes[code].kind : NGKind::Lh;
}

QString Get_NGName(std::uint8_t code)
{
    // A code past the table therefore gets the name of the Lh kind.
    return NGKindText(Get_NGKind(code));
}

} // namespace modVelkorCalc
