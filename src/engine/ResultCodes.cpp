#include "engine/ResultCodes.h"

#include <array>

namespace modVelkorCalc {

namespace {

struct CodeEntry
{
    const char *message;
    const char *kind;
};

// Codes 0 to 29; every higher code has no message and the kind "Lh_NG".
constexpr std::array<CodeEntry, 30> kCodes{{
    {"エラーなし", "なし"},
    {"梁サイズが不正", "Lh_NG"},
    {"梁せいが大きすぎる", "はり成NG"},
    {"貫通孔径が不正", "NG"},
    {"梁のウェブ厚が不正", "NG"},
    {"偏芯量が不正", "e_NG"},
    {"総ピッチが不正", "Lh_NG"},
    {"P>=2.0dの条件を満たさない", "P_NG"},
    {"P'>=50mmの条件を満たさない", "P_NG"},
    {"スリーブ位置が端部限界以内", "Lh_NG"},
    {"ベルコール一覧に該当する物がありません", "NG"},
    {"スリーブ位置が各タイプで端部限界以内", "Lh_NG"},
    {"sQd > Qashのため適用不可", "Q_NG"},
    {"その他のエラー", "NG"},
    {"ウェブ幅厚比エラー", "幅厚比NG"},
    {"偏芯量が不正(NG表記)", "NG"},
    {"塑性化領域範囲なのでNG", "塑性化_NG"},
    {"配置領域が求まらないエラー", "NG"},
    {"", "Lh_NG"},
    {"塑性化領域がLoの半分以上になるのでエラー", "NG"},
    {"領域がないエラー", "NG"},
    {"鉄骨梁せいとフランジ幅の比が不正", "NG"},
    {"鉄骨梁せいとRC梁せいの比が不正", "NG"},
    {"テーパーエラー", "Lh_NG"},
    {"SRC梁ではベルコールⅢは使用不可能", "NG"},
    {"梁の材質が不正", "NG"},
    {"テーパーエラーで中央に移動してもエラー", "NG"},
    {"軸力(VQ)チェックでNの数値が不正", "N_NG"},
    {"", "無補強"},
    {"軸力(VQ)または軸力(PL)でFCまたはFDランクの場合は使用不可", "NG"},
}};

} // namespace

QString Get_ErrorText(std::uint8_t code)
{
    if (code < kCodes.size())
        return QString::fromUtf8(kCodes[code].message);
    return QString();
}

QString Get_NGName(std::uint8_t code)
{
    if (code < kCodes.size())
        return QString::fromUtf8(kCodes[code].kind);
    return QStringLiteral("Lh_NG");
}

} // namespace modVelkorCalc
