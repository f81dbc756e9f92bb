/*
 * Holds the column titles of the data-link layout and maps link columns to the text slots of a
 * beam or an opening. LinkTextIndex looks a column up first in kSaved, where the position is the
 * slot, then in kOthers, whose slots start at kFirstOtherSlot. LinkText and SetLinkText go through
 * it and ignore any column it does not find.
 */
#include "csvlink/LinkCsv.h"

#include "csvlink/CsvReader.h"

namespace csvlink {

namespace {

// Beam columns in slot order: the saved sixteen, then from slot 19 on.
constexpr int kSaved[] = {7, 8, 9, 10, 11, 12, 13, 14, 43, 44, 45, 46, 47, 48, 50, 51};
// Thirteen columns at slots 18 to 30: column 35 is slot 20 and column 83 is slot 30; this lookup
// never reaches slots 16 and 17.
constexpr int kOthers[] = {6, 15, 35, 36, 49, 52, 53, 54, 55, 80, 81, 82, 83};
constexpr int kFirstOtherSlot = 18; // slot 19, 0-based

// Titles in column order; the 79-column layout takes the first 79, so the last four appear only in
// the 83-column one.
const char *const kTitles[kLinkColumns83] = {
    "//ID",
    "No",
    "IDG",
    "階名",
    "梁断面記号",
    "通り",
    "左端位置",
    "左端位置座標",
    "左端位置座標",
    "左端梁基準高さ(勾配ポイント)",
    "右端位置",
    "右端位置座標",
    "右端位置座標",
    "右端梁基準高さ(勾配ポイント)",
    "梁種別",
    "断面記号 (左)",
    "断面記号 (中)",
    "断面記号 (右)",
    "梁せい (左)",
    "ハンチ梁の最大梁せい (左)",
    "フランジ幅 (左)",
    "拡幅部フランジ幅 (左)",
    "ウェブ厚 (左)",
    "フランジ厚 (左)",
    "梁せい (中)",
    "梁幅 (中)",
    "ウェブ厚 (中)",
    "フランジ厚 (中)",
    "梁せい (右)",
    "ハンチ梁の最大梁せい (右)",
    "フランジ幅 (右)",
    "拡幅部フランジ幅 (右)",
    "ウェブ厚 (右)",
    "フランジ厚 (右)",
    "左端部の固定法",
    "右端部の固定法",
    "ウェブF値 (左)",
    "フランジF値 (左)",
    "ウェブF値 (中)",
    "フランジF値 (中)",
    "ウェブF値 (右)",
    "フランジF値 (右)",
    "ウェブ鋼種（左）",
    "フランジ鋼種（左）",
    "ウェブ鋼種（中）",
    "フランジ鋼種（中）",
    "ウェブ鋼種（右）",
    "フランジ鋼種（右）",
    "スパン長 L0",
    "梁部材までの距離(左)Lf",
    "梁部材までの距離(右)Lf",
    "ハンチ長 (左)",
    "ハンチ長 (右)",
    "継手位置（左）Lj",
    "継手位置（右）Lj",
    "補強方法",
    "長期分布荷重",
    "軸力",
    "Lh",
    "e",
    "φ",
    "偏心判定（e_NG）",
    "位置判定（Lh_NG）",
    "ピッチ判定（P_NG）",
    "軸力判定（N_NG）",
    "その他判定（OT_NG）",
    "将来NG用",
    "将来NG用",
    "メーカーコメント",
    "リング型式名",
    "リング外径",
    "WEB面からの突出寸法",
    "リングクリア１",
    "リングクリア２",
    "スティック長さ",
    "スティックの巾寸法",
    "スティックの突出寸法",
    "スティック取付寸法",
    "スティッククリア",
    "下孔径",
    "設置段",
    "負担幅",
    "床荷重"};

} // namespace

QStringList Get_LinkTitles(double ver)
{
    QStringList titles;
    // The comparison is exact: 1.0 gives 79 titles, while 1.1 or 2 give 83.
    const int count = ver == 1.0 ? kLinkColumns79 : kLinkColumns83;
    for (int i = 0; i < count; ++i)
        titles << QString::fromUtf8(kTitles[i]);
    return titles;
}

QString CsvFields::text(int n) const
{
    // n counts from 1: in a row of 61 fields text(61) is Fields[60], and text(0) or text(62)
    // throws error 9.
    if (n < 1 || n > FieldCount())
        throw CsvError(9, QStringLiteral("CsvFields"), QStringLiteral("インデックスが有効範囲にありません。"));
    return Fields[n - 1];
}

int LinkTextIndex(int column)
{
    // Column 43 sits at kSaved position 8, giving slot 8; column 80 sits at kOthers position 9,
    // giving slot 27.
    for (int i = 0; i < int(std::size(kSaved)); ++i)
        if (kSaved[i] == column)
            return i;
    for (int i = 0; i < int(std::size(kOthers)); ++i)
        if (kOthers[i] == column)
            return kFirstOtherSlot + i;
    return -1;
}

QString LinkText(const GirderRecord &girder, int column)
{
    const int i = LinkTextIndex(column);
    // A column without a slot reads as an empty text, and SetLinkText ignores it.
    return i < 0 ? QString() : girder.LinkTexts[size_t(i)];
}

void SetLinkText(GirderRecord &girder, int column, const QString &text)
{
    const int i = LinkTextIndex(column);
    if (i >= 0)
        girder.LinkTexts[size_t(i)] = text;
}

QString SleeveLinkText(const SleeveRecord &sleeve, int column)
{
    // Columns 59 to 61 map to slots 0 to 2; any other column reads as empty and is never stored.
    if (column >= 59 && column <= 61)
        return sleeve.LinkTexts[size_t(column - 59)];
    return {};
}

void SetSleeveLinkText(SleeveRecord &sleeve, int column, const QString &text)
{
    if (column >= 59 && column <= 61)
        sleeve.LinkTexts[size_t(column - 59)] = text;
}

} // namespace csvlink
