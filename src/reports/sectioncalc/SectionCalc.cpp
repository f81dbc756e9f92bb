#include "reports/sectioncalc/SectionCalc.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "core/ComProc.h"
#include "core/VbMath.h"
#include "engine/MQInteraction.h"
#include "engine/ResultCodes.h"
#include "engine/ResultPrint.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/PitchNG.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <stdexcept>

namespace modPrint {

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}


const QString kDash = QStringLiteral("-");

} // namespace

void Print_SectionCalcColumn(print::ReportContext &c, const clsVELKORData &store, const GirderRecord &g,
                             const FloorRecord &floor, qint32 sleeveId, int k, int count, int col, int columns,
                             bool firstOnPage, const PrintSetting &setting)
{
    print::PrintSurface &p = *c.Printer;
    const auto cell = [&](int row, const QString &text) { p.setTableCell(print::CellText, row, col, text); };
    const auto size = [&](int row, double pts) { p.setTableCell(print::CellFontSize, row, col, pts); };
    const auto bytes = [](const QString &t) { return zPBComProc::AnsiByteLength(t); };
    SleeveRecord s;
    if (!store.Get_Sleeve(sleeveId, s))
        return;

    qint32 sleevePos = 0, girderPos = 0;
    const QString label = store.Get_SleeveLabel(g, s.SleeveID, sleevePos, girderPos);
    cell(1, floor.FloorName + q("-") + label.section(QLatin1Char('-'), 0, 0));
    cell(2, g.GridLines);
    QString kind = (g.Structure == 2 ? q("SRC造") : q("S造")) + (g.Kind == 0 ? q("/大梁") : g.Kind == 1 ? q("/小梁") : q("/片持梁"));
    kind += Get_SupportNote(g);
    cell(3, kind);
    if (bytes(kind) >= 16)
        size(3, 7);
    cell(4, g.GirderMark);
    const QString centre = Get_SectionName(g);
    cell(5, centre);
    if (bytes(centre) > 16)
        size(5, 6);
    const auto f = [](const QString &grade) { return modMain::FormatRound3(gobjMaterial.Get_FValue(grade)); };
    cell(6, f(g.WebGrade));
    const bool endParts = g.HasEnds == 1 && g.Kind != 2;
    if (endParts && g.EndMemberStart == 1) {
        const QString start = Get_SectionNameStart(g), end = Get_SectionNameEnd(g);
        const bool two = g.EndMemberEnd == 1 && end != start;
        cell(7, two ? start + q("/") + end : start);
        const int more = std::min(columns - col, count - k);
        if (two)
            size(7, more == 2 ? 6 : more < 2 ? 4 : 8);
        else if (bytes(start) > 16)
            size(7, 6);
        const bool twoF = g.EndMemberEnd == 1 && g.WebGradeEnd != g.WebGradeStart;
        cell(8, twoF ? f(g.WebGradeStart) + q("/") + f(g.WebGradeEnd) : f(g.WebGradeStart));
    } else {
        cell(7, kDash);
        cell(8, kDash);
    }
    if (endParts) {
        QString lt = Format_Round1(g.JointDistStart);
        if (g.JointDistEnd > 0 && g.JointDistEndOwn == 1 && g.JointDistEnd != g.JointDistStart)
            lt += q("/") + Format_Round1(g.JointDistEnd);
        cell(9, lt);
    } else {
        cell(9, kDash);
    }
    cell(10, Format_Round1(g.Span));
    const KeptPair &shown = g.KeptPairs[0];
    if (s.AutoStress == 1) {
        cell(11, Format_BySize(shown.Value, g.UseDirectW));
        switch (shown.Code) {
        case 1: cell(12, q("P=") + Format_Round1(g.FloorLoad) + q(",Lw=") + Format_Round1(g.LoadWidth)); break;
        case 2: cell(12, q("長期") + Format_Round1(g.CapacityPct) + q("%")); break;
        case 3: cell(12, q("たわみ1/") + Format_Round1(g.DeflectionRatio)); break;
        case 4: cell(12, q("Mp領域上限")); break;
        default: cell(12, q("指定")); break;
        }
    } else {
        cell(11, kDash);
        cell(12, q("応力指定"));
    }
    cell(14, label);
    cell(15, modMain::FormatRound3(s.Position));
    cell(16, modMain::FormatRound3(s.Diameter));
    cell(17, modMain::FormatRound3(s.Height));

    modDummy::SleeveEvaluation e;
    modDummy::Calc_SleeveAllRing(store, modDummy::EvaluationCall{}, g, s, e);
    if (firstOnPage) {
        p.setTableCell(print::ColSpan, 13, col, std::min(columns - col + 1, count - k + 1));
        QString axial = Format_Round1(g.AxialForce);
        if (s.NGCode == 27) {
            axial += q("(適用範囲外)");
            p.setTableCell(print::CellFore, 13, col, 255); // red in monochrome too
        }
        cell(13, axial);
    }

    // The result shown and the stresses in force.
    int shownIndex = 0;
    const auto firstOfType = [&](qint32 type) {
        for (int i = 1; i <= e.count(); ++i) {
            if (e.at(i)->Type == type)
                return i;
        }
        return 0;
    };
    std::array<double, kStressCount> stresses = s.DesignStress;
    QString pitchText;
    const auto pitchCheck = [&] {
        QString governing;
        return modDummy::Chk_SleevePitchNG(store, g, s, pitchText, governing);
    };
    if (s.AutoStress == 1 && s.RingNo != 0) {
        shownIndex = firstOfType(s.RingNo);
        if (shownIndex > 0) {
            stresses = modDummy::DesignStressesOf(e.at(shownIndex)->Result);
            pitchCheck();
        }
    } else if (s.AutoStress == 1) {
        shownIndex = e.Chosen;
        if (shownIndex >= 1)
            stresses = modDummy::DesignStressesOf(e.at(shownIndex)->Result);
        pitchCheck();
    } else {
        stresses = s.ManualStress;
        shownIndex = s.RingNo != 0 ? firstOfType(s.RingNo) : 0;
        if (shownIndex >= 1)
            pitchCheck();
    }
    static const RingCheckResult kNone;
    const RingCheckResult &r = shownIndex >= 1 ? e.at(shownIndex)->Result : kNone;
    const QVector<quint8> lhNotes = shownIndex >= 1 ? r.PlacementCodes : QVector<quint8>{};
    const QVector<quint8> ngNotes = shownIndex >= 1 ? r.PlacementList2 : QVector<quint8>{};

    // The judgement of rows 59 to 61.
    bool ok = true;
    QString ngText = modVelkorCalc::Get_NGName(s.NGCode);
    QString printed = ngText;
    QString second;
    const bool usable = modDummy::Chk_ResultUsable(store, r, e.OverallCode);
    if (s.NGCode == 0) {
        if (!usable) {
            ok = false;
            ngText = printed = q("幅厚比");
        }
        if (pitchCheck() != 0) {
            ok = false;
            ngText = printed = pitchText;
        }
    } else if (s.NGCode == 7 || s.NGCode == 8 || s.NGCode == 14) {
        ok = usable;
    } else {
        ok = false;
    }
    if (ngText == q("Lh_NG") && e.chosen()) {
        const quint8 type = e.chosen()->Type;
        for (int i = 1; i <= e.count(); ++i) {
            if (e.at(i)->Type == type && e.at(i)->SecondCode == 5) {
                ngText = q("Lhとe_NG");
                second = q("e_NG");
            }
        }
    }
    if (ok)
        ngText = printed = q("OK");

    // The interaction checks of the shown result.
    const bool mainBeam = g.Kind == 0;
    double limit = 0;
    const auto check = [&](int kind, double m, double qv, double mp, double m0, double qu) {
        return modVelkorCalc::Chk_MQInteraction(quint8(kind), true, m, qv, mp, m0, qu, r.n, limit);
    };
    const bool longOk = check(1, stresses[kMdl], stresses[kQdl], r.Malh, r.Malhf, r.Qalh);
    const bool short1 = mainBeam && check(2, stresses[kMds1], stresses[kQds1], r.Mash, r.Mashf, r.Qash);
    const bool short2 = mainBeam && check(2, stresses[kMds2], stresses[kQds2], r.Mash, r.Mashf, r.Qash);
    const bool ult1 = mainBeam && check(3, stresses[kMdu1], stresses[kQdu1], r.Muh, r.Muhf, r.Quh);
    const bool ult2 = mainBeam && check(3, stresses[kMdu2], stresses[kQdu2], r.Muh, r.Muhf, r.Quh);

    if (setting.ColorPrint && ngText != q("OK"))
        p.setTableCell(print::CellFore, 59, col, 61, col, 255);
    if (ngText == q("OK")) {
        cell(59, q("OK"));
    } else if (printed == q("NG")) {
        cell(59, ngNotes.isEmpty() ? q("NG") : Get_NGNoteText(int(ngNotes.size()), ngNotes, q("NG")));
    } else if (printed == q("Lh_NG")) {
        cell(59, lhNotes.isEmpty() ? q("Lh_NG") : Get_NGNoteText(int(lhNotes.size()), lhNotes, q("Lh_NG")));
        if (!second.isEmpty())
            cell(60, second);
        if (lhNotes.size() > 2)
            size(59, 7);
    } else if (printed == q("e_NG")) {
        cell(59, q("e_NG"));
        if (!pitchText.isEmpty())
            cell(60, pitchText);
    } else {
        cell(59, printed);
    }
    cell(61, ok ? q("OK") : q("NG"));

    // Row 18, the load cases and row 62.
    if (s.RingNo != 0)
        cell(18, modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark));
    else if (s.AutoStress == 1 && e.chosen())
        cell(18, q("(") + modVelkor::Get_RingMark(s.Diameter, e.chosen()->Type, e.chosen()->Mark) + q(")"));
    const bool shortCases = g.Kind == 0 && (g.SupportCode == 1 || g.SupportCode == 3);
    struct Case
    {
        int row;
        double m, qv, cap[3], mq, qr;
        bool judge, inside, shortCase;
    };
    const Case cases[] = {
        {19, stresses[kMdl], stresses[kQdl], {r.Malh, r.Malhf, r.Qalh}, r.RatioMl, r.RatioQl, r.OkL, longOk, false},
        {27, stresses[kMds1], stresses[kQds1], {r.Mash, r.Mashf, r.Qash}, modVelkorCalc::Adjust_Ratio(r.RatioMs[1]),
         r.RatioQs[1], r.OkS[1], short1, true},
        {35, stresses[kMds2], stresses[kQds2], {r.Mash, r.Mashf, r.Qash}, modVelkorCalc::Adjust_Ratio(r.RatioMs[2]),
         r.RatioQs[2], r.OkS[2], short2, true},
        {43, stresses[kMdu1], stresses[kQdu1], {r.Muh, r.Muhf, r.Quh}, modVelkorCalc::Adjust_Ratio(r.RatioMu[1]),
         r.RatioQu[1], r.OkU[1], ult1, true},
        {51, stresses[kMdu2], stresses[kQdu2], {r.Muh, r.Muhf, r.Quh}, modVelkorCalc::Adjust_Ratio(r.RatioMu[2]),
         r.RatioQu[2], r.OkU[2], ult2, true},
    };
    for (const Case &cs : cases) {
        const bool stressShown = !cs.shortCase || shortCases;
        cell(cs.row, stressShown ? Format_Fixed1(cs.m) : kDash);
        cell(cs.row + 1, stressShown ? Format_Fixed1(cs.qv) : kDash);
        const bool values = shownIndex >= 1 && stressShown;
        for (int i = 0; i < 3; ++i)
            cell(cs.row + 2 + i, values ? Format_Fixed1(cs.cap[i]) : kDash);
        cell(cs.row + 5, values ? Format_Fixed2(cs.mq) : kDash);
        cell(cs.row + 6, values ? Format_Fixed2(cs.qr) : kDash);
        if (!values) {
            cell(cs.row + 7, kDash);
            continue;
        }
        const bool pass = cs.judge && cs.inside;
        cell(cs.row + 7, pass ? q("OK") : q("NG"));
        if (!pass && setting.ColorPrint)
            p.setTableCell(print::CellFore, cs.row + 7, col, 255);
    }
    cell(62, g.Structure == 2 ? q("※3") : (g.AxialPL == 1 || g.AxialVQ == 1) ? q("※4") : kDash);

    if (g.Structure != 2 && g.AxialPL == 1)
        p.setTableCell(print::CellBack, 1, col, 62, col, core::Rgb(230, 230, 230));
    else if (g.Structure != 2 && g.AxialVQ == 1)
        p.setTableCell(print::CellBack, 1, col, core::Rgb(255, 255, 0));
    if (s.AutoStress == 0)
        p.setTableCell(print::CellBack, 61, col, core::Rgb(0, 255, 255));
}

void Print_SectionCalcTable(print::ReportContext &c, const print::ReportRequest &request, bool continueFlag)
{
    const clsVELKORData *store = &request.ProjectStore();
    // The catalogue and the settings stay for the whole report: equal
    // engine runs are answered once.
    modDummy::RunCacheScope cache;
    print::PrintSurface &p = *c.Printer;
    const PrintSetting &setting = request.Setting;
    if (!continueFlag) {
        c.PageNo = setting.StartPageNo;
        // Portrait whatever the surface showed last: the grid is made for it.
        p.setOrientation(0);
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        p.setFontItalic(false);
        p.StartDoc();
    }
    FloorRecord project;
    store->Get_Floor(1, project, true);
    const bool linkFlag = store->Get_LinkFlag();
    if (!continueFlag)
        Print_StudyOverviewPages(c, *store, false, request.GirderIds, project, linkFlag, setting);

    SectionGridFlags flags;
    flags.ProductHalf = gblnType4Mode ? q("ｻﾙﾄﾞｰﾗ") : q("ﾍﾞﾙｺｰﾙ");
    flags.ProductFull = gblnType4Mode ? q("サルドーラ") : q("ベルコール");
    p.NewPage();
    QVector<GirderRecord> beams;
    for (const qint32 id : request.GirderIds) {
        GirderRecord g;
        if (!store->Get_Girder(id, g))
            continue; // an ID the store does not hold prints nothing
        modMain::Set_GirSectionData(g);
        beams << g;
        flags.AnySRC = flags.AnySRC || g.Structure == 2;
        flags.AnyPL = flags.AnyPL || g.AxialPL == 1;
        flags.AnyVQ = flags.AnyVQ || g.AxialVQ == 1;
        for (const qint32 sid : g.SleeveIDs) {
            SleeveRecord s;
            if (!flags.AnyManual && store->Get_Sleeve(sid, s) && s.AutoStress == 0)
                flags.AnyManual = true;
        }
    }
    const QString title = gstrProductName + q("工法 断面算定表");
    const int columns = Print_SectionCalcGrid(c, flags);
    int col = 2, first = 2;
    for (const GirderRecord &g : std::as_const(beams)) {
        FloorRecord floor;
        store->Get_Floor(g.FloorID, floor);
        const int count = int(g.SleeveIDs.size());
        int onPage = 0;
        for (int k = 1; k <= count; ++k) {
            // A beam never starts in the last column.
            if ((k == 1 && col == columns) || col > columns) {
                p.EndTable();
                print::Set_PageHeaderFooter(c, linkFlag, title, project, setting, 1080, true);
                p.NewPage();
                Print_SectionCalcGrid(c, flags);
                col = first = 2;
                onPage = 0;
            }
            if (k == 1)
                first = col;
            ++onPage;
            Print_SectionCalcColumn(c, *store, g, floor, g.SleeveIDs[k - 1], k, count, col, columns, onPage == 1,
                                    setting);
            if (count > 1 && (k == count || col == columns)) {
                const int w = col + 1 - first;
                if (w != 1) {
                    p.setTableCell(print::ColSpan, 1, first, 12, first, w);
                    p.setColumnRule(col, 15);
                    first = col + 1;
                }
            }
            ++col;
        }
        // A beam alone on its page part stands two columns wide.
        if (count == 1 || onPage == 1) {
            p.setTableCell(print::ColSpan, 1, col - 1, 62, col - 1, 2);
            p.setColumnRule(col, 15);
            ++col;
            first = col;
        }
    }
    p.EndTable();
    print::Set_PageHeaderFooter(c, linkFlag, title, project, setting, 1080, true);
    if (!continueFlag)
        p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallSectionCalcReport()
{
    print::InstallReportWriter(print::ReportKind::SectionCalc,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_SectionCalcTable(context, request, false);
                               });
}

} // namespace reports
