/*
 * Checks behind the import settings and import check windows, kept apart from their widgets.
 * Chk_Settings runs the pitch and hole-ratio checks in box order and stops at the first failure,
 * naming the box to focus. ImportCheck reads every row's notices once, in its constructor. For
 * each row it counts the notices 1 to 4 and marks notices 4, 7 and 8 as errors, then gathers the
 * file-wide notices. Icons, confirmation and the final import flags all follow from these row
 * states and the Excluded flags set through setExcludedAll.
 */
#include "csvlink/LinkImportRules.h"

#include "core/ComProc.h"
#include "core/Text.h"
#include "csvlink/LinkNotices.h"

namespace csvlink {

using core::q;

QString Get_PitchNote(const QString &text, double limit)
{
    // A factor at or above its limit passes; "1.4" against 1.5 gets the 1.5 note.
    if (zPBComProc::CDblSafe(text) >= limit)
        return {};
    // Any limit other than 1.5 gets the 3.0 text.
    return limit == 1.5 ? q("1.5以上の数値を入力してください") : q("3.0以上の数値を入力してください");
}

RatioCheck Get_HoleRatioCheck(const QString &numerator, const QString &denominator)
{
    // The numerator's sign is tested first, so when both parts are negative the result is code 3.
    const double u = zPBComProc::CDblSafe(numerator), d = zPBComProc::CDblSafe(denominator);
    // A hole ratio is a positive fraction: a negative part limits nothing.
    if (u < 0)
        return {3, q("正の数値を入力してください")};
    if (d < 0)
        return {4, q("正の数値を入力してください")};
    // Zero is tested after the signs, so "0" over "0" reports code 2, not 3.
    if (d == 0)
        return {2, q("分母に0が指定されています")};
    // A quotient beyond the Double range fails like any ratio above two thirds.
    const double ratio = u / d;
    // "3" over "4" gives 0.75 and fails with code 1. The defaults, 2 over 3, compute the same
    // double as 2.0 / 3.0 and pass.
    if (!std::isfinite(ratio) || ratio > 2.0 / 3.0)
        return {1, q("2/3以下の数値を入力してください")};
    return {};
}

SettingsVerdict Chk_Settings(const SettingsTexts &t)
{
    if (const QString note = Get_PitchNote(t.PitchS, 1.5); !note.isEmpty())
        return {note, 0};
    if (const QString note = Get_PitchNote(t.PitchSRC, 3.0); !note.isEmpty())
        return {note, 1};
    // Codes 2 and 4 concern the denominator, so the focus goes to box 3 (or 5 for 小梁); the other
    // codes go to the numerator box, 2 (or 4).
    if (const RatioCheck c = Get_HoleRatioCheck(t.MainU, t.MainD); c.Code != 0)
        return {c.Note, c.onDenominator() ? 3 : 2};
    if (const RatioCheck c = Get_HoleRatioCheck(t.SubU, t.SubD); c.Code != 0)
        return {c.Note, c.onDenominator() ? 5 : 4};
    return {};
}

QString Get_NoticeText(int notice)
{
    switch (notice) {
    case 1: return q("等分布荷重が入力されていないため、仮荷重にて検討します。インポート後、必要に応じて等分布荷重の修正をしてください。");
    case 2: return q("軸力を考慮せず検討します。");
    case 3: return q("他メーカーの補強リングが設定されています。ベルコールで検討します。");
    case 4: return q("無補強、在来工法で設定された孔は読込みません。");
    case 5: return q("指定の孔径のベルコールがありません。貫通孔径を繰り上げて検討します。");
    case 6: return q("指定の孔径のベルコールがありません。オルネスタ営業担当へご連絡ください。");
    case 7: return q("指定の孔径のベルコールがありません。貫通孔径が適用範囲外です。");
    case 8: return q("データが不足しているため、読込み出来ません。");
    default: return {};
    }
}

QString Get_RowNoticeText(int line, int notice)
{
    return QString::number(line) + q("行目: ") + Get_NoticeText(notice);
}

ImportCheck::ImportCheck(const QVector<modMain::LinkRow> &rows) : m_states(rows.size())
{
    m_notices.reserve(rows.size());
    for (const modMain::LinkRow &row : rows)
        m_notices << row.Notices;
    int with[5] = {};
    for (int i = 0; i < count(); ++i) {
        const QVector<qint16> &list = m_notices[i];
        const int n = int(list.size());
        CsvRowState &s = m_states[i];
        // Chk_InList only tests presence, so a notice listed twice counts once.
        for (int k = 1; k <= 4; ++k) {
            if (modVelkorCalc::Chk_InList(n, list, qint16(k))) {
                ++s.NoticeCount;
                ++with[k];
            }
        }
        // Notices 5 and 6 never make an error; the row is still imported.
        s.HasError = modVelkorCalc::Chk_InList(n, list, 4) || modVelkorCalc::Chk_InList(n, list, 7)
            || modVelkorCalc::Chk_InList(n, list, 8);
    }
    const int n = count();
    // Without this guard an empty file would have with[1] == n, since both are 0, and would list
    // notices 1 and 2.
    if (n >= 1) {
        // Notices 1 and 2 become file-wide only when every row has them, notices 3 and 4 when any
        // row does.
        if (with[1] == n)
            m_overall << Get_NoticeText(1);
        if (with[2] == n)
            m_overall << Get_NoticeText(2);
        if (with[3] > 0)
            m_overall << Get_NoticeText(3);
        if (with[4] > 0)
            m_overall << Get_NoticeText(4);
    }
}

RowIcon ImportCheck::icon(int row) const
{
    const CsvRowState &s = m_states[row];
    if (s.HasError)
        return s.Excluded ? RowIcon::Delete : RowIcon::Error;
    // A row whose only notices are 5 or 6 has NoticeCount 0, so it shows OK.
    if (s.NoticeCount != 0 && criticalAll())
        return RowIcon::Warning;
    return RowIcon::OK;
}

QVector<int> ImportCheck::rowNotices(int row) const
{
    const QVector<qint16> &list = m_notices[row];
    QVector<int> shown;
    // Notice 3 is not listed per row; it appears only in overall().
    for (const int k : {8, 5, 6, 7, 1, 2, 4})
        if (modVelkorCalc::Chk_InList(int(list.size()), list, qint16(k)))
            shown << k;
    return shown;
}

RowIcon ImportCheck::noticeIcon(int row, int notice) const
{
    if (notice == 4 || notice == 7 || notice == 8)
        return m_states[row].Excluded ? RowIcon::Delete : RowIcon::Error;
    return RowIcon::Warning;
}

void ImportCheck::setExcludedAll(bool excluded)
{
    for (CsvRowState &s : m_states)
        s.Excluded = excluded;
}

bool ImportCheck::canConfirm() const
{
    for (const CsvRowState &s : m_states)
        if (s.HasError && !s.Excluded)
            return false;
    return true;
}

void ImportCheck::confirmFlags(QVector<modMain::LinkRow> &rows) const
{
    // Bounded by both sizes, so a shorter rows vector is not overrun.
    for (int i = 0; i < count() && i < rows.size(); ++i)
        if (m_states[i].HasError && m_states[i].Excluded)
            rows[i].ImportFlag = false;
}

} // namespace csvlink
