/*
 * Builds the study report's standard remark list and extends a seven-entry list to eleven.
 * Init_StdRemarks calls the upgrade itself, so new lists and upgraded old lists end with the same
 * four added remarks.
 */
#include "model/records/StdRemarks.h"

#include "state/Globals.h"

namespace VELKOR_Data {

void Init_StdRemarks(RemarkLists &remarks)
{
    static const char16_t *const texts[] = {
        u"格子梁は1本で検討しています。",
        u"拡幅内―内で検討しています。",
        u"間柱は無視して、1本で検討しています。",
        u"構造部材（スプライスプレート/ガセットプレート）との干渉が見受けられます。ご確認をお願いします。",
        u"軸組図がないため、ブレース等の確認は出来ておりません。",
        u"スリーブと寸法線がずれている場合は、寸法線を正として検討しています。",
        u"修正箇所は雲マーク等でご指示をお願いします。",
    };
    remarks.StdRemarks.clear();
    for (const char16_t *text : texts)
        remarks.StdRemarks.append({QString::fromUtf16(text), 0});
    remarks.FreeRemarks = {QString()};
    Upgrade_StdRemarks(remarks);
}

void Upgrade_StdRemarks(RemarkLists &remarks)
{
    // The size test makes the upgrade run at most once: afterwards the list has eleven entries, so
    // a second call returns here.
    if (remarks.StdRemarks.size() != 7)
        return;
    static const char16_t *const texts[] = {
        u"指定箇所のみ軸力検討。",
        u"指定された資料に基づき床荷重を反映(10,000N/㎡を超える梁のみ)。",
        u"指定された資料に基づき床荷重を反映(10,000N/㎡以下の梁を含む)。",
        u"ブレース、斜め柱等に取付く梁は検討除外としています。軸力考慮要否をご指示ください。",
    };
    for (const char16_t *text : texts)
        remarks.StdRemarks.append({QString::fromUtf16(text), 0});
}

QString Get_ImportFolder()
{
    return gstrLinkFolder + QStringLiteral("KVVELKOR/");
}

} // namespace VELKOR_Data
