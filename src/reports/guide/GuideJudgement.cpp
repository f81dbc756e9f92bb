/*
 * Prints the judgement part of the capacity section from the rounded RingCheckResult in run.r: the
 * "(4)" heading with its formula pictures, the table of stresses, capacities, ratios and OK/NG
 * verdicts, the unit and safety-factor lines, and the axial-force notes. A small beam gets a
 * one-row heading and a four-row long-term table right after its stresses. Other beams get a new
 * page, a three-row heading and a ten-row table. Each block keeps CurrentY from before its table
 * so that its pictures can be drawn over the table's rows once the table is ended.
 */
#include "core/CADProc.h"
#include "core/Text.h"
#include "model/PrintTexts.h"
#include "reports/guide/GuideSections.h"
#include "reports/guide/GuideTables.h"
#include "state/Globals.h"

namespace modPrint::guide {

namespace {

using core::q;

QString verdict(bool ok)
{
    return ok ? q("OK") : q("NG");
}

} // namespace

// ChkEqualTol(mq, 0, 0.001) decides whether mq counts as zero. For example, mq 0.0004 beside shear
// 1.3 gives "-", while the same mq beside shear 0.9 prints Ratio(0.0004).
QString Get_MQRatioCell(double mq, double shear)
{
    // A zero moment ratio beside a failing shear says nothing: a dash.
    if (shear > 1 && zPBCADProc::ChkEqualTol(mq, 0, 0.001))
        return q("-");
    return Ratio(mq);
}

// Rows are 600 high, so the pictures for the long-term, short-term and ultimate rows land at y0,
// y0+600 and y0+1200. With family 2, row 3 is made 900 high to hold the n line. A family other
// than 1 or 2 gets no ultimate picture.
void Print_JudgementHeading(const CapacityRun &run, int rows)
{
    print::PrintSurface &p = run.p();
    run.heading(q("(4)判定"));
    const double y0 = p.CurrentY();
    const quint8 family = run.context.GuideRingFamily;
    StartTable(run.context, q("1000|5500|3600"), rows);
    Align(p, 8);
    Height(p, 600);
    if (family == 2)
        Height(p, 900, 3);
    Cell(p, 1, 1, q("長期時:"));
    if (rows >= 3) {
        Cell(p, 2, 1, q("短期時:"));
        Cell(p, 3, 1, q("終局時:"));
        if (family == 2)
            Cell(p, 3, 3, q("n ：孔径と梁せいによる係数 n=") + Num(run.r.n));
    }
    EndTable(run.context);
    run.picture("Com_Mdl_Judge", 1000, y0);
    if (rows >= 3) {
        run.picture("Com_Mds_Judge", 1000, y0 + 600);
        if (family == 1)
            run.picture("Com_Mdu_Judge_JCSM", 1000, y0 + 1200);
        else if (family == 2)
            run.picture("Com_Mdu_Judge_AB", 1000, y0 + 1200);
    }
}

void Print_JudgementTable(const CapacityRun &run, int rows, double mdl, double qdl)
{
    print::PrintSurface &p = run.p();
    const RingCheckResult &r = run.r;
    // Ten or more rows add the short-term and ultimate blocks. Any smaller count gives only the
    // header and long-term rows 1 to 4.
    const bool full = rows >= 10;
    StartTable(run.context, q("1000|1000|1000|1000|1000|1000|1000|1000|1000"), rows, 7);
    Align(p, 7);
    Height(p, 300);
    for (const auto &[row, col, n] : {std::tuple{1, 2, 2}, {1, 4, 3}, {1, 7, 3}, {2, 2, 2}, {2, 4, 3}})
        Span(p, row, col, n);
    if (full) {
        Span(p, 5, 7, 3);
        Span(p, 8, 7, 3);
    }
    for (const auto &[row, col] : {std::pair{1, 1}, {1, 2}, {1, 4}, {3, 1}, {3, 7}, {3, 8}, {3, 9}})
        RowSpan(p, row, col, 2);
    if (full) {
        for (const auto &[row, col] : {std::pair{6, 4}, {6, 5}, {6, 6}, {9, 4}, {9, 5}, {9, 6}})
            RowSpan(p, row, col, 2);
    }
    // Null entries are skipped, so cells covered by a span or row span are never written. Lists
    // shorter than nine columns leave the remaining cells empty.
    const auto line = [&](int row, const QStringList &texts) {
        for (int c = 0; c < texts.size(); ++c)
            if (!texts[c].isNull())
                Cell(p, row, c + 1, texts[c]);
    };
    line(1, {QString(), q("孔位置応力"), QString(), run.type4 ? q("サルドーラ補強耐力") : q("ベルコール補強耐力"), QString(),
             QString(), q("判定(応力/耐力)")});
    line(2, {QString(), QString(), QString(), QString(), QString(), QString(), q("MQ検定"), q("Q検定"), q("判定")});
    line(3, {q("長期"), q("Mdl"), q("Qdl"), q("Malh"), q("Malhf"), q("Qalh"), Ratio(r.RatioMl), Ratio(r.RatioQl),
             verdict(r.OkL)});
    line(4, {QString(), Num(mdl), Num(qdl), Num(r.Malh), Num(r.Malhf), Num(r.Qalh)});
    if (full) {
        // Unless UltimateCheck is 1, the ultimate ratio and verdict cells show "-" while the
        // ultimate stresses and capacities are still printed.
        const bool ultimate = run.project.UltimateCheck == 1;
        line(5, {q("短期"), q("Mds"), q("Qds"), q("Mash"), q("Mashf"), q("Qash"), q("-")});
        // Index 1 of the ratio and verdict arrays is the positive loading and index 2 the negative
        // one.
        line(6, {q("正"), Num(r.Mdsh1), Num(r.Qdsh1), Num(r.Mash), Num(r.Mashf), Num(r.Qash),
                 Get_MQRatioCell(r.RatioMs[1], r.RatioQs[1]), Ratio(r.RatioQs[1]), verdict(r.OkS[1])});
        line(7, {q("負"), Num(r.Mdsh2), Num(r.Qdsh2), QString(), QString(), QString(),
                 Get_MQRatioCell(r.RatioMs[2], r.RatioQs[2]), Ratio(r.RatioQs[2]), verdict(r.OkS[2])});
        line(8, {q("終局"), q("Mdu"), q("Qdu"), q("Muh"), q("Muhf"), q("Quh"), q("-")});
        const auto ultimateCells = [&](int k) {
            if (!ultimate)
                return QStringList{q("-"), q("-"), q("-")};
            return QStringList{Get_MQRatioCell(r.RatioMu[size_t(k)], r.RatioQu[size_t(k)]), Ratio(r.RatioQu[size_t(k)]),
                               verdict(r.OkU[size_t(k)])};
        };
        line(9, QStringList{q("正"), Num(r.Mduh1), Num(r.Qduh1), Num(r.Muh), Num(r.Muhf), Num(r.Quh)} + ultimateCells(1));
        line(10, QStringList{q("負"), Num(r.Mduh2), Num(r.Qduh2), QString(), QString(), QString()} + ultimateCells(2));
    }
    EndTable(run.context);
}

// The leading spaces push these lines toward the right edge: 73 for most lines, 69 before the
// shear-factor note. A factor of exactly 1.0 adds no note. The safety-factor note also needs
// KataPinMode above 25 and a CheckRatio that is neither 1 nor 0.
void Print_UnitAndSafetyLines(const CapacityRun &run)
{
    const FloorRecord &f = run.project;
    run.paragraph(QString(73, QLatin1Char(' ')) + q("(単位M：kNm、Q：kN)"));
    if (f.ShearFactor != 1.0)
        run.paragraph(QString(69, QLatin1Char(' ')) + q("せん断安全率") + Num(f.ShearFactor) + q("考慮済み"));
    if (f.KataPinMode > 25 && f.CheckRatio != 1.0 && f.CheckRatio != 0)
        run.paragraph(QString(73, QLatin1Char(' ')) + q("安全率") + Format_SafetyFactor(f.CheckRatio) + q("を考慮済み"));
}

void Print_ClosingLines(const CapacityRun &run)
{
    Print_UnitAndSafetyLines(run);
    const GirderRecord &g = run.girder;
    // Notes appear only when AxialPL or AxialVQ is 1 and Structure is not 2. AxialVQ takes
    // precedence and states that the axial force was designed in; otherwise the reader is warned
    // that separate reinforcement is needed.
    if ((g.AxialPL == 1 || g.AxialVQ == 1) && g.Structure != 2) {
        run.blank();
        if (g.AxialVQ == 1) {
            run.paragraph(q("注意:") + run.productWord() + q("補強で設計用軸力を考慮して検討しています。"));
            run.blank();
        } else {
            run.paragraph(q("注意:梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。"));
            run.paragraph(q("     設計者にご確認の上、別途補強をしてください。"));
        }
    }
}

void Print_SmallBeamJudgement(const CapacityRun &run)
{
    // AutoStress 0 means the long-term stresses were specified rather than computed, and this line
    // says so.
    if (run.sleeve.AutoStress == 0)
        run.paragraph(q("   Mdl、Qdl=指定応力による"));
    run.blank();
    Print_JudgementHeading(run, 1);
    run.blank();
    Print_JudgementTable(run, 4, run.r.Mdlh, run.r.Qdlh);
    Print_ClosingLines(run);
}

void Print_JudgementPage(const CapacityRun &run)
{
    run.p().NewPage();
    Print_JudgementHeading(run, 3);
    run.blank();
    Print_JudgementTable(run, 10, run.r.Mdlh, run.r.Qdlh);
    Print_ClosingLines(run);
}

} // namespace modPrint::guide
