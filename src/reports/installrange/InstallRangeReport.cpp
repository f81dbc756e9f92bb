#include "reports/installrange/InstallRangeReport.h"
#include "core/VbMath.h"
#include "reports/installrange/RangeCells.h"

#include "catalog/CatalogGlobals.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/VbColor.h"
#include "engine/Material.h"
#include "engine/RangeText.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/InstallRange.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <QMap>

#include <stdexcept>

namespace modPrint {

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

constexpr double X1 = 1100, X2 = 4400, X3 = 7800, X4 = 9700, X5 = 10900;
const QString kNone = QStringLiteral(" 　　－");
const QString kNoModel = QStringLiteral("　型式なし");
const QString kNotApplicable = QStringLiteral("　適用不可");


enum class Family { First, SRC3, Main3, Other3, Main2nd, Other2nd, Second };

struct Column
{
    quint8 type;
    double lhX, eX;
    QString none; // the Lh cell of a type the table lacks
};

// The state of one run.
struct Run
{
    print::ReportContext *c = nullptr;
    const clsVELKORData *store = nullptr;
    PrintSetting setting;
    FloorRecord project;
    bool linkFlag = false;
    bool useB = false;
    qint16 onePinMethod = 0;
    int variant = 0;
    QString product;
    double pitch10 = 0, pitch86 = 0;
    print::PrintSurface &p() const { return *c->Printer; }
};

// The state of one beam's sheets.
struct Sheet
{
    GirderRecord g;
    FloorRecord floor;
    quint8 endFlag = 0;
    bool jointRows = false, onePinNew = false, farEndRow = false;
    double bodySize = 10, bodyPitch = 0;
    modDummy::InstallRangeOutputs ranges;
    double mirrored = 0;
    // The beam has shown diameters of the Ⅲ family, of the second line.
    bool gen3 = false, second = false;
    int resume = 0; // index into the admitted diameters, from 0
    bool continued = false, notApplicable = false;
    int webRowLine = 0;
    int line = 18;
    QString ratioText;
    Family family = Family::First;
    double C = 2100, right = 0;
};

double lineY(const Run &run, int n, bool rule = false)
{
    return print::Get_LineY(*run.c, n, rule);
}

void text(Run &run, double x, double y, const QString &t)
{
    print::Print_TextAt(*run.c, x, y, t);
}

void line(Run &run, double x1, double y1, double x2, double y2)
{
    run.p().DrawLine(x1, y1, x2, y2);
}

void fill(Run &run, double x1, double y1, double x2, double y2, int colourValue)
{
    print::PrintSurface &p = run.p();
    p.setFillColor(core::vbColor(colourValue));
    p.setFillStyle(0);
    p.setPenWidth(1);
    p.setPenColor(Qt::black);
    p.DrawRectangle(x1, y1, x2, y2);
    p.setFillStyle(1);
}

bool shown(const Sheet &s, double d)
{
    return !s.g.GirderKeptText.contains(core::NumberText(d));
}

QString fText(const QString &web, const QString &flange)
{
    const auto f = [](const QString &grade) { return modMain::FormatRound3(gobjMaterial.Get_FValue(grade)); };
    return web == flange ? f(web) : f(flange) + q("/") + f(web);
}

// The family whose sheet lists a diameter of that ring generation: SRC造
// beams take every later generation on the Ⅲ sheet.
Family familyOf(const GirderRecord &g, int generation)
{
    if (generation == 0)
        return Family::First;
    if (g.Structure == 2)
        return Family::SRC3;
    if (generation == 2)
        return g.Kind == 0 ? Family::Main3 : Family::Other3;
    if (generation == 3)
        return g.Kind == 0 ? Family::Main2nd : Family::Other2nd;
    return Family::Second;
}

bool thirdFamily(Family f)
{
    return f == Family::SRC3 || f == Family::Main3 || f == Family::Other3;
}

bool secondLineFamily(Family f)
{
    return f == Family::Main2nd || f == Family::Other2nd;
}

QVector<Column> columnsOf(const Run &run, const Sheet &s)
{
    const double C = s.C;
    switch (s.family) {
    case Family::First:
        return {{1, C, C + 1000, kNoModel}, {2, C + 2000, C + 3000, kNoModel}, {3, C + 4000, C + 5000, kNoModel},
                {4, C + 6000, C + 7000, kNoModel}};
    case Family::SRC3: {
        QVector<Column> c{{9, C, C + 1250, kNotApplicable}};
        if (run.useB)
            c << Column{10, C + 2500, C + 3750, kNoModel};
        return c;
    }
    case Family::Main3: {
        QVector<Column> c{{9, C, C + 1250, kNotApplicable}, {11, C + 2500, C + 3750, kNoModel}};
        if (run.useB)
            c << Column{10, C + 5000, C + 6750, kNoModel};
        return c;
    }
    case Family::Other3:
        return {{8, C, C + 1250, kNotApplicable}, {9, C + 2500, C + 3750, kNoModel}, {11, C + 5000, C + 6750, kNoModel}};
    case Family::Main2nd: {
        QVector<Column> c{{14, C, C + 1250, kNotApplicable}};
        if (run.useB)
            c << Column{10, C + 2500, C + 3750, kNoModel};
        return c;
    }
    case Family::Other2nd: {
        QVector<Column> c{{14, C, C + 1250, kNotApplicable}, {8, C + 2500, C + 3750, kNoModel}};
        if (run.useB)
            c << Column{10, C + 5000, C + 6750, kNoModel};
        return c;
    }
    case Family::Second: break;
    }
    return {};
}

int firstRow(const modDummy::InstallRangeTable &t, quint8 type, double d)
{
    for (int i = 0; i < t.Count && i < t.Types.size(); ++i) {
        if (t.Types[i] == type && zPBCADProc::ChkEqualTol(d, t.Diameters.value(i), 0.001))
            return i;
    }
    return -1;
}

// --- the beam block -----------------------------------------------------------

void beamBlock(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    const GirderRecord &g = s.g;
    text(run, X1, lineY(run, 2), q("梁仕様"));
    QString kind = g.Structure == 1 ? q("S造") : g.Structure == 2 ? q("SRC造") : q("?");
    kind += g.Kind == 0 ? q("/大梁") : g.Kind == 1 ? q("/小梁") : g.Kind == 2 ? q("/片持梁") : q("/?");
    if (g.SupportCode == 3)
        kind += q("/片ピン/始端固定");
    text(run, X1 + 1300, lineY(run, 2), kind);
    int n = 3;
    const auto rowRules = [&](int row) {
        line(run, X1, lineY(run, row + 1, true), X3, lineY(run, row + 1, true));
        for (double x : {X1, X2, X3})
            line(run, x, lineY(run, row, true), x, lineY(run, row + 1, true));
    };
    const auto rcCell = [&](int row, const char *label, double depth) {
        text(run, X3 + 150, lineY(run, row), q(label));
        text(run, X4 + 150, lineY(run, row), Format_Round1(depth));
        line(run, X3, lineY(run, row, true), X5, lineY(run, row, true));
        line(run, X3, lineY(run, row + 1, true), X5, lineY(run, row + 1, true));
        for (double x : {X4, X5})
            line(run, x, lineY(run, row, true), x, lineY(run, row + 1, true));
    };
    const auto depthNG = [&](int row, qint32 sizeKind, const SectionRecord &section) {
        if (run.store->Get_DepthCheck() != 1 || !Chk_GirderDepthOver(g.Structure, sizeKind, section))
            return;
        if (run.setting.ColorPrint)
            p.setTextColor(QColor(255, 0, 0));
        text(run, X1 + 2300, lineY(run, row), q("はり成NG"));
        p.setTextColor(Qt::black);
    };
    line(run, X1, lineY(run, 3, true), X3, lineY(run, 3, true));
    text(run, X1 + 150, lineY(run, n), q("階名｜通り｜梁符号"));
    text(run, X2 + 150, lineY(run, n), s.floor.FloorName + q(" ｜ ") + g.GridLines + q(" ｜ ") + g.GirderMark);
    rowRules(n++);
    text(run, X1 + 150, lineY(run, n), q("梁サイズ (F値)"));
    text(run, X2 + 150, lineY(run, n), Get_SectionName(g) + q(" (") + fText(g.WebGrade, g.FlangeGrade) + q(")"));
    depthNG(n, g.SizeKind, g.SectionCentre);
    if (g.Structure == 2)
        rcCell(n, "RC梁成(mm)", g.RCDepth);
    rowRules(n++);
    bool startRow = false;
    if (s.endFlag == 1 && g.EndMemberStart == 1) {
        startRow = true;
        text(run, X1 + 150, lineY(run, n), q("端部梁サイズ (F値)"));
        text(run, X2 + 150, lineY(run, n),
             Get_SectionNameStart(g) + q(" (") + fText(g.WebGradeStart, g.FlangeGradeStart) + q(")"));
        depthNG(n, g.SizeKindStart, g.SectionStart);
        if (g.Structure == 2)
            rcCell(n, "端部RC梁成(mm)", g.RCDepthStart);
        rowRules(n++);
    }
    if (startRow && s.farEndRow) {
        text(run, X1 + 150, lineY(run, n), q("端部梁サイズ (F値)"));
        text(run, X2 + 150, lineY(run, n),
             Get_SectionNameEnd(g) + q(" (") + fText(g.WebGradeEnd, g.FlangeGradeEnd) + q(")"));
        rowRules(n++);
    }
    text(run, X1 + 150, lineY(run, n), q("梁内法寸法Lo(mm)"));
    text(run, X2 + 150, lineY(run, n), Align_DecimalText(Format_Round1(g.Span)));
    rowRules(n++);
    if (g.JointDistStart > 0 && s.endFlag == 1) {
        QString lt = Format_Round1(g.JointDistStart);
        if (g.JointDistEnd > 0 && g.JointDistEndOwn == 1 && g.JointDistEnd != g.JointDistStart)
            lt += q("/") + Format_Round1(g.JointDistEnd);
        lt += g.JointCheck == 1 ? q("      継手位置を考慮する") : q("      継手位置を考慮しない");
        text(run, X1 + 150, lineY(run, n), q("端部継手距離Lt(mm)"));
        text(run, X2 + 150, lineY(run, n), lt);
        rowRules(n++);
    }
    s.webRowLine = n;
}

// --- design conditions and pictures ---------------------------------------------

void zoneDiagram(Run &run, const Sheet &s)
{
    print::PrintSurface &p = run.p();
    const bool joint = s.endFlag == 1 && s.g.JointDistStart > 0;
    print::DrawReportPicture(p, joint ? q("pic継手あり別紙") : q("pic継手なし別紙"), 5700, 3150, 5500, 2200);
    struct Label
    {
        double x, y;
        const char *t;
    };
    const QVector<Label> withJoint = {
        {6250, 4250, "柱"}, {10350, 4250, "柱"}, {7800, 3980, "Ａタイプ設置可能範囲"}, {6630, 3980, "Ａタイプ"},
        {9610, 3980, "Ａタイプ"}, {7800, 4350, "Ｂタイプ設置可能範囲"}, {6630, 4350, "Ｂタイプ"}, {9610, 4350, "Ｂタイプ"},
        {7000, 3250, "L"}, {9600, 3250, "L"}, {6900, 3390, "L"}, {9750, 3390, "L"}, {6520, 3490, "L"},
        {10140, 3490, "L"}, {6470, 3590, "L"}, {10190, 3590, "L"}, {6800, 4750, "Lt"}, {9800, 4750, "Lt"},
        {8300, 4850, "L"}};
    const QVector<Label> without = {{6300, 4250, "柱"}, {10250, 4250, "柱"}, {7750, 4080, "Ａタイプ設置可能範囲"},
                                    {7750, 4500, "Ｂタイプ設置可能範囲"}, {7000, 3430, "L"}, {9650, 3430, "L"},
                                    {6750, 3590, "L"}, {9890, 3590, "L"}, {8300, 4850, "L"}};
    p.setFontSize(6);
    for (const Label &l : joint ? withJoint : without)
        text(run, l.x, l.y, q(l.t));
    const QVector<Label> subsJoint = {{6950, 3290, "A"}, {7070, 3290, "h"}, {9550, 3290, "A"}, {9670, 3290, "h"},
                                      {6850, 3430, "B"}, {6970, 3430, "h"}, {9700, 3430, "B"}, {9820, 3430, "h"},
                                      {6470, 3530, "A"}, {6590, 3530, "h"}, {10090, 3530, "A"}, {10210, 3530, "h"},
                                      {6420, 3630, "B"}, {6540, 3630, "h"}, {10140, 3630, "B"}, {10260, 3630, "h"},
                                      {8370, 4890, "o"}};
    const QVector<Label> subs = {{6950, 3470, "A"}, {7070, 3470, "h"}, {9600, 3470, "A"}, {9720, 3470, "h"},
                                 {6700, 3630, "B"}, {6820, 3630, "h"}, {9840, 3630, "B"}, {9960, 3630, "h"},
                                 {8370, 4890, "o"}};
    p.setFontSize(4);
    for (const Label &l : joint ? subsJoint : subs)
        text(run, l.x, l.y, q(l.t));
}

void conditions(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    const GirderRecord &g = s.g;
    constexpr double C1 = 1100, C2 = 3000, C3 = 4000, C4 = 5500;
    p.setFontSize(s.bodySize);
    text(run, 1100, lineY(run, 10), q("設計条件"));
    const bool sub = g.Kind == 1;
    s.ratioText = q("≦") + zPBComProc::CStrSafe(sub ? g.MaxHoleSubU : g.MaxHoleMainU) + q("/")
                  + zPBComProc::CStrSafe(sub ? g.MaxHoleSubD : g.MaxHoleMainD);
    line(run, C1, lineY(run, 11, true), C3, lineY(run, 11, true));
    if (g.Structure != 2 && (g.AxialPL == 1 || g.AxialVQ == 1)) {
        p.setFontSize(6);
        if (g.AxialVQ == 1) {
            text(run, 1100, lineY(run, 14), q("注意:") + run.product + q("補強で設計用軸力を考慮して検討しています。"));
        } else {
            text(run, 1100, lineY(run, 13), q("注意:梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。"));
            text(run, 1100, lineY(run, 13) + 130, q("     設計者にご確認の上、別途補強をしてください。"));
        }
    }
    p.setFontSize(6);
    const bool joint = s.endFlag == 1 && g.JointDistStart > 0;
    // The figures of a later family's sheet are that family's; the first
    // generation's sheet shows those of the beam's later rings.
    const bool later = s.family != Family::First;
    const bool gen3 = later ? thirdFamily(s.family) : s.gen3;
    const bool second = later ? secondLineFamily(s.family) : s.second;
    if (gen3) {
        const char *name = g.Structure == 2 ? (joint ? "pic継手あり別紙SRC_14" : "pic継手なし別紙SRC_14")
                                            : (joint ? "pic継手あり別紙_14" : "pic継手なし別紙_14");
        print::DrawReportPicture(p, q(name), 5700, 3150, 5500, 2200);
    } else if (second) {
        print::DrawReportPicture(p, joint ? q("pic継手あり別紙_15") : q("pic継手なし別紙_15"), 5700, 3000, 5500, 2200);
    } else {
        zoneDiagram(run, s);
        p.setFontSize(6);
        text(run, 5700, 5050, q("Ａの領域：梁端部から L 以上の距離にある領域、Ｂの領域：梁端部から L 以上の距離にある領域"));
        p.setFontSize(4);
        text(run, 6920, 5090, q("A"));
        text(run, 7030, 5090, q("h"));
        text(run, 9620, 5090, q("B"));
        text(run, 9730, 5090, q("h"));
    }
    p.setFontSize(10);
    if (g.Structure == 2) {
        print::DrawReportPicture(p, gintVelkorSelectMode < 17 ? q("picSRC造別紙") : q("picSRC造別紙_20170915"), 1000, 11500,
                                 10000, 3300);
        text(run, 6720, 11830, core::NumberText(run.project.PitchRatioSRC) + q("d"));
    } else if (gen3) {
        if (gintVelkorSelectMode < 17)
            print::DrawReportPicture(p, q("picS造別紙3_20151224"), 1000, 11500, 10000, 3300);
        else
            Draw_S造別紙3(*run.c, run.variant, 1000, 11500, 10000, 3300);
    } else if (second) {
        Draw_ZNT適用範囲(*run.c, run.variant, 1000, 11500, 10000, 3300);
    } else {
        print::DrawReportPicture(p, q("picS造別紙"), 1000, 11500, 10000, 3300);
        text(run, 6420, 11850, core::NumberText(run.project.PitchRatioS) + q("d"));
    }
    if (g.BeamAutoStress == 1) {
        const KeptPair &load = g.KeptPairs[0];
        text(run, C1 + 150, lineY(run, 11), q("等分布荷重(kN/ｍ)"));
        text(run, C2 + 150, lineY(run, 11), Align_DecimalText(Format_Round1(load.Value)));
        for (double x : {C1, C2, C3})
            line(run, x, lineY(run, 11, true), x, lineY(run, 12, true));
        line(run, C1, lineY(run, 12, true), C4, lineY(run, 12, true));
        text(run, C1 + 150, lineY(run, 12), Get_LoadBasisText(g, load.Code) + Get_LoadBasisText2(g, load.Code));
        for (double x : {C1, C4})
            line(run, x, lineY(run, 12, true), x, lineY(run, 13, true));
        line(run, C1, lineY(run, 13, true), C4, lineY(run, 13, true));
        if (g.AxialVQ == 1) {
            text(run, C1 + 150, lineY(run, 13), q("設計軸力(kN)"));
            const double ny = modVelkorCalc::Calc_Ny(g.SectionCentre);
            const double limit = zPBComProc::RoundCy(0.25 * ny, 1, 0);
            QString n = Align_DecimalText(Format_Round1(g.AxialForce));
            const bool outside = std::abs(g.AxialForce) > limit;
            if (outside) {
                n += q("(適用範囲外)");
                if (run.setting.ColorPrint)
                    p.setTextColor(QColor(255, 0, 0));
            }
            text(run, C2 + 150, lineY(run, 13), n);
            p.setTextColor(Qt::black);
            for (double x : {C1, C2, C4})
                line(run, x, lineY(run, 13, true), x, lineY(run, 14, true));
            line(run, C1, lineY(run, 14, true), C4, lineY(run, 14, true));
        }
    }
}

// --- the table head ------------------------------------------------------------

void tableHead(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    const GirderRecord &g = s.g;
    p.setFontSize(8);
    text(run, 1100, lineY(run, 16) - 200,
         g.Structure == 2 ? q("各孔径の設置範囲") : q("貫通孔径比 d/D") + s.ratioText + q(" での各孔径の設置範囲"));
    text(run, 1100, lineY(run, 16),
         q("下記検討結果におけるLh の範囲は「孔位置応力＜") + run.product + q("補強耐力」となる範囲です。")
             + QString(19, QLatin1Char(' ')) + q("単位：mm"));
    p.setFontSize(10);
    const double T = s.jointRows ? 2100 : 1100;
    s.C = T + 1000;
    const double C = s.C;
    struct Heading
    {
        const char *t;
        double x;
    };
    QVector<Heading> headings;
    QVector<std::pair<const char *, double>> symbols;
    switch (s.family) {
    case Family::First:
        headings = {{" Ｊタイプ", 500}, {" Ｃタイプ", 2500}, {" Ｓタイプ", 4500}, {" Ｍタイプ", 6500}};
        s.right = C + 8000;
        symbols = {{"j", 150}, {"L", 380}, {"h", 320}, {"j", 1150}, {"E", 1380}, {"c", 2130}, {"L", 2380}, {"h", 2320},
                   {"c", 3150}, {"E", 3380}, {"s", 4130}, {"L", 4380}, {"h", 4320}, {"s", 5150}, {"E", 5380},
                   {"m", 6100}, {"L", 6380}, {"h", 6320}, {"m", 7120}, {"E", 7380}};
        break;
    case Family::SRC3:
        headings = {{" Ｒタイプ", 600}};
        symbols = {{"R", 150}, {"L", 380}, {"h", 320}, {"R", 1400}, {"E", 1630}};
        if (run.useB) {
            headings << Heading{" Ｂタイプ", 3100};
            symbols << std::pair{"B", 2630.0} << std::pair{"L", 2880.0} << std::pair{"h", 2820.0}
                    << std::pair{"B", 3900.0} << std::pair{"E", 4130.0};
        }
        s.right = C + (run.useB ? 5000 : 2500);
        break;
    case Family::Main3:
        headings = {{" Ｒタイプ", 600}, {" Ｒ＋Ｓタイプ", 3100}};
        symbols = {{"R", 150}, {"L", 380}, {"h", 320}, {"R", 1400}, {"E", 1630},
                   {"R+S", 2530}, {"L", 2880}, {"h", 2820}, {"R+S", 3780}, {"E", 4130}};
        if (run.useB) {
            headings << Heading{" Ｂタイプ", 5700};
            symbols << std::pair{"B", 5380.0} << std::pair{"L", 5630.0} << std::pair{"h", 5570.0}
                    << std::pair{"B", 6900.0} << std::pair{"E", 7130.0};
        }
        s.right = C + 8000;
        break;
    case Family::Other3:
        headings = {{" Ｓタイプ", 600}, {" Ｒタイプ", 3100}, {" Ｒ＋Ｓタイプ", 5700}};
        symbols = {{"S", 150}, {"L", 380}, {"h", 320}, {"S", 1400}, {"E", 1630}, {"R", 2630}, {"L", 2880}, {"h", 2820},
                   {"R", 3900}, {"E", 4130}, {"R+S", 5280}, {"L", 5630}, {"h", 5570}, {"R+S", 6780}, {"E", 7130}};
        s.right = C + 8000;
        break;
    case Family::Main2nd:
        headings = {{" Ｐタイプ", 600}};
        symbols = {{"P", 150}, {"L", 380}, {"h", 320}, {"P", 1400}, {"E", 1630}};
        if (run.useB) {
            headings << Heading{" Ｂタイプ", 3100};
            symbols << std::pair{"B", 2650.0} << std::pair{"L", 2880.0} << std::pair{"h", 2820.0}
                    << std::pair{"B", 3900.0} << std::pair{"E", 4130.0};
        }
        s.right = C + 8000;
        break;
    case Family::Other2nd:
        headings = {{" Ｐタイプ", 600}, {" Ｓタイプ", 3100}};
        symbols = {{"P", 150}, {"L", 380}, {"h", 320}, {"P", 1400}, {"E", 1630},
                   {"S", 2650}, {"L", 2880}, {"h", 2820}, {"S", 3900}, {"E", 4130}};
        if (run.useB) {
            headings << Heading{" Ｂタイプ", 5700};
            symbols << std::pair{"B", 5400.0} << std::pair{"L", 5630.0} << std::pair{"h", 5570.0}
                    << std::pair{"B", 6900.0} << std::pair{"E", 7130.0};
        }
        s.right = C + 8000;
        break;
    case Family::Second:
        headings = {{" Ａタイプ", 1500}, {" Ｂタイプ", 5500}};
        symbols = {{"A", 950}, {"L", 1180}, {"h", 1120}, {"A", 2950}, {"E", 3180},
                   {"B", 4930}, {"L", 5180}, {"h", 5120}, {"B", 6920}, {"E", 7180}};
        s.right = C + 8000;
        break;
    }
    for (const Heading &h : std::as_const(headings))
        text(run, C + h.x, lineY(run, 17), q(h.t));
    const double y18 = lineY(run, 18);
    for (const auto &[t, x] : std::as_const(symbols)) {
        const QString label = q(t);
        // "L" and "E" stand large; the type letters and "h" small beside them.
        if (label == q("L") || label == q("E"))
            Print_Label8(run.p(), C + x, y18, label);
        else
            Print_Label5(run.p(), C + x + 170, y18 + 90, label);
    }
    s.line = 18;
    line(run, 1100, lineY(run, 17) - 50, s.right, lineY(run, 17) - 50);
    line(run, C, lineY(run, 18) - 50, s.right, lineY(run, 18) - 50);
    line(run, 1100, lineY(run, 17) - 50, C, lineY(run, 19) - 50);
    // The product word in the corner above its diagonal: at the right, under
    // the top rule.
    p.setFontSize(7);
    const QString word = q(" ") + run.product;
    text(run, C - 10 - p.TextWidth(word), lineY(run, 17) - 40, word);
}

// --- rows ---------------------------------------------------------------------

struct Fills
{
    int label, pink, cyan, yellow, paleYellow, white, grey;
};

Fills fillsOf(const Run &run)
{
    const bool c = run.setting.ColorPrint;
    const int grey = core::Rgb(180, 180, 180), white = core::Rgb(255, 255, 255);
    return {c ? core::Rgb(255, 204, 153) : grey, c ? core::Rgb(255, 153, 204) : grey, c ? core::Rgb(204, 255, 255) : white,
            c ? core::Rgb(255, 249, 189) : grey, c ? core::Rgb(255, 249, 189) : white, white, grey};
}

void backgrounds(Run &run, const Sheet &s, int n, bool secondRow)
{
    const Fills f = fillsOf(run);
    const double C = s.C;
    const double y1 = lineY(run, n) - 50, y2 = lineY(run, n + 1) - 50;
    QVector<std::tuple<double, double, int>> parts;
    switch (s.family) {
    case Family::First:
        parts = {{C, C + 2000, f.white}, {C + 2000, C + 4000, f.pink}, {C + 4000, C + 6000, f.cyan}, {C + 6000, C + 8000, f.yellow}};
        break;
    case Family::SRC3:
        parts = {{C, C + 2500, secondRow ? f.cyan : f.yellow}};
        if (run.useB)
            parts << std::tuple{C + 2500, C + 5000, secondRow ? f.yellow : f.white};
        break;
    case Family::Main3:
        parts = {{C, C + 2500, f.yellow}, {C + 2500, C + 5000, f.pink}};
        if (run.useB)
            parts << std::tuple{C + 5000, C + 8000, f.white};
        break;
    case Family::Other3:
        parts = {{C, C + 2500, f.cyan}, {C + 2500, C + 5000, f.yellow}, {C + 5000, C + 8000, f.pink}};
        break;
    case Family::Main2nd:
        parts = {{C, C + 2500, f.yellow}};
        if (run.useB)
            parts << std::tuple{C + 2500, C + 5000, f.pink};
        break;
    case Family::Other2nd:
        parts = {{C, C + 2500, f.cyan}, {C + 2500, C + 5000, f.yellow}};
        if (run.useB)
            parts << std::tuple{C + 5000, C + 8000, f.pink};
        break;
    case Family::Second:
        parts = {{C, C + 4000, secondRow ? (run.setting.ColorPrint ? core::Rgb(255, 249, 189) : f.white) : f.paleYellow},
                 {C + 4000, C + 8000, f.pink}};
        break;
    }
    for (const auto &[x1, x2, colourValue] : std::as_const(parts))
        fill(run, x1, y1, x2, y2, colourValue);
}

// The cells of the first row: inside the joint with joint rows, else the
// only row of the diameter.
void firstRowCells(Run &run, Sheet &s, double d)
{
    print::PrintSurface &p = run.p();
    modDummy::InstallRangeTable &t = s.ranges.Table;
    const double y = lineY(run, s.line);
    const bool inside = s.jointRows;
    const bool first = s.family == Family::First;
    const bool second = s.family == Family::Second;
    const bool join = inside && (second || (!first && s.onePinNew));
    QVector<Column> columns = columnsOf(run, s);
    if (second)
        columns = {{5, s.C + 100, s.C + 2850, q("         型式なし")}, {6, s.C + 4100, s.C + 6850, q("         型式なし")}};
    for (int ci = 0; ci < columns.size(); ++ci) {
        const Column &col = columns[ci];
        p.setCurrentY(y);
        p.setCurrentX(col.lhX);
        const int k = firstRow(t, col.type, d);
        if (k < 0) {
            p.Text(col.none);
            p.setCurrentX(second ? (ci == 0 ? s.C + 2750 : s.C + 6750) : col.eX);
            p.Text(kNone);
            continue;
        }
        const QString lh = inside ? t.RangeStart.value(k) : t.RangeCentre.value(k);
        const QString e = inside ? t.HeightStart.value(k) : t.HeightCentre.value(k);
        int ng = inside ? t.EndCodes.value(k) : t.RealCodes.value(k);
        if (lh.isEmpty() || (second && lh == q("-")))
            ng = 255;
        const bool autoStress = s.g.BeamAutoStress == 1;
        if (ng != 0 && autoStress) {
            p.Text(second ? q("         適用不可") : kNotApplicable);
            s.notApplicable = true;
        } else if (ng != 0) {
            p.Text(kNone);
        } else {
            QString text = lh;
            const QString alternative = t.RangeEnd.value(k);
            if (join && !Chk_SameRangeText(lh, alternative))
                text = lh + q("/") + alternative;
            if (second)
                Pad_RangeText(p, text);
            else
                Fit_RangeText(p, text);
            p.Text(q(" ") + text);
            p.setFontSize(9);
        }
        if (second)
            p.setFontSize(9);
        p.setCurrentX(col.eX);
        if (ng != 0 && autoStress) {
            p.Text(second && ci == 0 ? q(" 　 －") : kNone);
        } else {
            QString eText = e;
            const QString alternative = t.HeightEnd.value(k);
            if (join && !Chk_SameRangeText(e, alternative)) {
                eText = e + q("/") + alternative;
                Fit_RangeText(p, eText);
            }
            p.Text(q(" ") + eText);
        }
        if (!first)
            p.setFontSize(9);
    }
}

void firstRow(Run &run, Sheet &s, double d)
{
    const Fills f = fillsOf(run);
    const double y1 = lineY(run, s.line) - 50, y2 = lineY(run, s.line + 1) - 50;
    fill(run, 1100, y1, s.C, y2, f.label);
    backgrounds(run, s, s.line, false);
    run.p().setFontSize(9);
    if (!s.jointRows)
        text(run, 1100, lineY(run, s.line), q("　 φ") + Format_Round1(d));
    else
        text(run, 2100, lineY(run, s.line), q("　 継手内"));
    line(run, 1100, lineY(run, s.line) - 50, s.right, lineY(run, s.line) - 50);
    firstRowCells(run, s, d);
}

void outsideRow(Run &run, Sheet &s, double d)
{
    if (!s.jointRows)
        return;
    print::PrintSurface &p = run.p();
    const int n = ++s.line;
    const Fills f = fillsOf(run);
    fill(run, 1100, lineY(run, n - 1) - 50, 2100, lineY(run, n + 1) - 50, f.label);
    fill(run, 2100, lineY(run, n) - 50, s.C, lineY(run, n + 1) - 50, f.label);
    backgrounds(run, s, n, true);
    p.setFontSize(9);
    text(run, 1100, (lineY(run, n) + lineY(run, n - 1)) * 0.5, q("　 φ") + Format_Round1(d));
    text(run, 2100, lineY(run, n), q("　 継手外"));
    line(run, 2100, lineY(run, n) - 50, s.right, lineY(run, n) - 50);
    modDummy::InstallRangeTable &t = s.ranges.Table;
    if (s.family == Family::Second) {
        p.setCurrentY(lineY(run, n));
        bool notApplicable = s.notApplicable;
        Format_RangeCells(p, s.C, s.C + 2000, s.C + 4000, s.C + 6000, t, d, s.g, notApplicable, 350);
        s.notApplicable = notApplicable;
        return;
    }
    const bool first = s.family == Family::First;
    const bool skip = s.onePinNew;
    for (const Column &col : columnsOf(run, s)) {
        p.setCurrentY(lineY(run, n));
        p.setCurrentX(col.lhX);
        const int k = firstRow(t, col.type, d);
        if (k < 0) {
            p.Text(col.none);
            p.setCurrentX(col.eX);
            p.Text(kNone);
            continue;
        }
        if (t.RealCodes.size() <= k)
            t.RealCodes.resize(k + 1);
        if (t.RangeCentre.value(k).isEmpty())
            t.RealCodes[k] = 255;
        const bool autoStress = s.g.BeamAutoStress == 1;
        if (t.RealCodes[k] != 0) {
            if (autoStress) {
                p.Text(kNotApplicable);
                s.notApplicable = true;
            } else {
                p.Text(kNone);
            }
        } else if (first) {
            Fit_RangeText(p, t.RangeCentre[k]);
            p.Text(q(" ") + t.RangeCentre[k]);
        } else {
            QString text = t.RangeCentre[k];
            Calc_InstallRanges(skip, text, s.mirrored, s.g.Span, s.g.JointCheck);
            Fit_RangeText(p, text);
            p.Text(q(" ") + text);
        }
        p.setFontSize(9);
        p.setCurrentX(col.eX);
        if (t.RealCodes[k] != 0 && autoStress)
            p.Text(kNone);
        else
            p.Text(q(" ") + t.HeightCentre.value(k));
    }
}

// --- web rows, the diameter loop, the closing lines and the notes ---------------

void webRows(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    run.c->LinePitch = int(s.bodyPitch);
    const double y = lineY(run, s.webRowLine);
    const modDummy::InstallRangeOutputs &r = s.ranges;
    if (r.CentreWebRank > 0) {
        p.setFontSize(s.bodySize);
        p.setFontItalic(false);
        text(run, X1 + 150, y, q("ウェブの幅厚比"));
        p.setCurrentX(X2 + 150);
        p.setCurrentY(y);
        const QString rank = modVelkorCalc::Get_RankName(r.CentreWebRank);
        const bool rule = run.store->Get_WebWTRatioCheck() == 1;
        if (r.CentreWebRank == 3) {
            p.Text(rank);
            if (rule) {
                p.setFontSize(7);
                p.Text(q("　塑性化領域=max(0.1Lo,2D)には設置できません"));
            }
        } else if (r.CentreWebRank == 4) {
            const bool unusable = rule && r.Table.Count > 0
                                  && !modDummy::Chk_ResultUsable(*run.store, r.Table.Results.value(0), r.Table.Codes.value(0));
            if (unusable) {
                if (run.setting.ColorPrint)
                    p.setTextColor(QColor(255, 0, 0));
                p.Text(q("FD(適用範囲外)"));
            } else {
                p.Text(q("FD"));
            }
            p.setTextColor(Qt::black);
        } else {
            p.Text(rank);
        }
        line(run, X1, lineY(run, s.webRowLine + 1, true), X3, lineY(run, s.webRowLine + 1, true));
        for (double x : {X1, X2, X3})
            line(run, x, lineY(run, s.webRowLine, true), x, lineY(run, s.webRowLine + 1, true));
    }
    if (s.endFlag == 1 && s.g.EndMemberStart == 1 && r.StartWebRank > 0 && s.g.Structure == 1) {
        p.setFontSize(s.bodySize);
        text(run, X3 + 75, y, q("端部ウェブの幅厚比"));
        QString t = modVelkorCalc::Get_RankName(r.StartWebRank);
        if (r.FinishWebRank != r.StartWebRank)
            t += q("/") + modVelkorCalc::Get_RankName(r.FinishWebRank);
        const bool red = r.StartWebRank == 4 && run.store->Get_WebWTRatioCheck() == 1 && run.setting.ColorPrint;
        if (red)
            p.setTextColor(QColor(255, 0, 0));
        text(run, X4 + 150, y, t);
        p.setTextColor(Qt::black);
        line(run, X3, lineY(run, s.webRowLine, true), X5, lineY(run, s.webRowLine, true));
        line(run, X3, lineY(run, s.webRowLine + 1, true), X5, lineY(run, s.webRowLine + 1, true));
        for (double x : {X3, X4, X5})
            line(run, x, lineY(run, s.webRowLine, true), x, lineY(run, s.webRowLine + 1, true));
    }
}

void diameterLoop(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    p.setFontSize(7);
    text(run, s.jointRows ? 1600 : 1120, lineY(run, 18) + 50, q(" 貫通孔径"));
    webRows(run, s);
    run.c->LinePitch = int(run.pitch10);
    p.setFontSize(9);
    const QVector<double> &diameters = s.ranges.Admitted;
    for (int i = s.resume; i < diameters.size(); ++i) {
        const double d = diameters[i];
        if (!shown(s, d) || familyOf(s.g, run.store->Get_RingGenerationBySize(d)) != s.family)
            continue;
        if (++s.line > 34) {
            --s.line;
            s.resume = i;
            s.continued = true;
            return;
        }
        firstRow(run, s, d);
        outsideRow(run, s, d);
    }
}

void closingLines(Run &run, Sheet &s)
{
    const int n = ++s.line;
    const double bottom = lineY(run, n) - 50;
    line(run, 1100, bottom, s.right, bottom);
    const double top = lineY(run, 17) - 50, subTop = lineY(run, 18) - 50;
    const double C = s.C;
    QVector<std::pair<double, bool>> xs; // x, sub line
    if (s.family == Family::First) {
        xs = {{1100, false}, {C, false}, {C + 1000, true}, {C + 2000, false}, {C + 3000, true}, {C + 4000, false},
              {C + 5000, true}, {C + 6000, false}, {C + 7000, true}, {C + 8000, false}};
    } else if (s.family == Family::Second) {
        xs = {{1100, false}, {C, false}, {C + 2000 + 350 + 250, true}, {C + 4000, false}, {C + 6000 + 350 + 250, true},
              {C + 8000, false}};
    } else if (s.g.Structure == 2) {
        xs = {{1100, false}, {C, false}, {C + 1250, true}, {C + 2500, false}};
        if (run.useB)
            xs << std::pair{C + 3750, true} << std::pair{C + 5000, false};
    } else {
        xs = {{1100, false}, {C, false}, {C + 1250, true}, {C + 2500, false}, {C + 3750, true}, {C + 5000, false},
              {C + 6500, true}, {C + 8000, false}};
    }
    for (const auto &[x, sub] : std::as_const(xs))
        line(run, x, sub ? subTop : top, x, bottom);
    run.p().setFontName(q("ＭＳ 明朝"));
    run.p().setFontSize(7);
}

void notes(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    double y = 15000;
    const auto note = [&](const QString &t) {
        text(run, 1100, y, t);
        y += 180;
    };
    note(q("※梁端部からの距離検討および梁天端からの高さの基準は、貫通孔の中心位置です。"));
    // "Lh" with its subscript "B", the sentence running on after it.
    text(run, 1100, y, q("※梁端部から Lh"));
    p.setFontSize(5);
    text(run, p.CurrentX(), y + 35, q("B"));
    p.setFontSize(7);
    text(run, p.CurrentX(), y, q(" 未満の領域では使用できません(ただし、別途設計応力により検討した場合を除く)。"));
    y += 180;
    note(q("※条件によっては、Lh の寸法が上図にならない場合があります。ご注意下さい。"));
    note(s.g.Structure == 2 ? q("※塑性化領域への貫通孔は１箇所のみです。　※別途、連続孔の適用範囲(P,P')を確認して下さい。")
                            : q("※塑性化領域への貫通孔は２箇所のみです。　※別途、連続孔の適用範囲(P,P')を確認して下さい。"));
    note(q("※その他の適用範囲はカタログにて必ず確認して下さい。"));
    y = lineY(run, s.line);
    if (s.notApplicable && s.g.BeamAutoStress == 1)
        note(q("適用不可：梁と") + run.product + q("の納まり又は性能上、") + run.product + q("を使用できない組合せ"));
    if (s.g.BeamAutoStress == 0)
        note(q("注)孔位置設計応力が直接入力されているので、設置可能範囲が表示できません。"));
    if (s.g.JointDistStart > 0 && s.endFlag == 1) {
        const QString clearance = gblnType4Mode ? q("端からガセット、スプライスプレート端までの距離Gを30mm以上")
                                  : gintVelkorSelectMode >= 17 ? q("端からガセット、スプライスプレート端までの距離Gを20mm以上")
                                                               : q("端からガセット、スプライスプレート端までの距離Gを50mm以上");
        note(q("注)表中の継手内の各Lh寸法最大値は端部継手距離Ltの寸法となっていますので、設置の際は") + run.product + clearance);
        note(gblnType4Mode ? q("(ベルコール工法:20mm以上)確保して下さい(下図参照)。また、はり成やフランジ幅が拡幅している場合は継手内の各寸法が適用されない場合がありますので別途ご確認下さい。")
                           : q("　 確保して下さい(下図参照)。また、はり成やフランジ幅が拡幅している場合は継手内の各寸法が適用されない場合がありますので別途ご確認下さい。"));
    }
}

void page(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(s.bodySize);
    p.setFontItalic(false);
    run.c->LinePitch = int(s.bodyPitch);
    s.continued = false;
    s.notApplicable = false;
    print::Set_PageHeaderFooter(*run.c, run.linkFlag, gstrProductName + q("工法 設置可否範囲表"), run.project, run.setting,
                                800, true);
    p.setMarginBottom(-1);
    p.setMarginTop(-1);
    p.setPenWidth(3);
    beamBlock(run, s);
    run.c->LinePitch = int(run.pitch10);
    conditions(run, s);
    tableHead(run, s);
    diameterLoop(run, s);
    closingLines(run, s);
    notes(run, s);
    p.setMarginTop(800);
    p.setMarginBottom(1080);
    p.setFontSize(10);
}

} // namespace

void Print_InstallRangeTable(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag)
{
    const clsVELKORData *store = &request.ProjectStore();
    // The catalogue and the settings stay for the whole report: equal
    // engine runs are answered once.
    modDummy::RunCacheScope cache;
    Run run;
    run.c = &context;
    run.store = store;
    run.setting = request.Setting;
    run.linkFlag = store->Get_LinkFlag();
    run.product = gblnType4Mode ? q("サルドーラ") : q("ベルコール");
    run.useB = store->Get_UseTypeB() == 1;
    print::PrintSurface &p = *context.Printer;
    if (!continueFlag) {
        context.PageNo = request.Setting.StartPageNo;
        p.setOrientation(0);
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        p.setFontItalic(false);
        p.StartDoc();
    }
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(10);
    run.pitch10 = std::floor(1.5 * std::round(p.TextHeight(q("A"))));
    p.setFontSize(8.6);
    run.pitch86 = std::floor(1.5 * std::round(p.TextHeight(q("A"))));
    p.setFontSize(10);
    store->Get_Floor(1, run.project, true);
    run.variant = Get_AppendixVariant(run.project);
    run.onePinMethod = store->Get_KataPinMode();

    bool firstPage = true;
    for (const qint32 id : request.GirderIds) {
        Sheet s;
        if (!store->Get_Girder(id, s.g))
            continue; // an ID the store does not hold prints no sheet
        modMain::Set_GirSectionData(s.g);
        s.endFlag = s.g.Kind == 2 ? 0 : s.g.HasEnds;
        s.jointRows = s.endFlag == 1;
        s.onePinNew = s.g.SupportCode == 3 && run.onePinMethod >= 26;
        s.mirrored = s.g.Span + s.g.JointDistStart - s.g.JointDistEnd;
        modDummy::Make_InstallRangeTable(*store, s.g, true, s.ranges);
        for (QString &text : s.ranges.Table.RangeEnd)
            modVelkorCalc::Mirror_RangeText(text, s.g.Span);
        // One sheet for each family of the shown diameters, in the order of
        // their generations, so that every ring's ranges are listed; a beam
        // without diameters gets the first generation's empty sheet.
        QMap<int, Family> sheets;
        for (const double d : std::as_const(s.ranges.Admitted)) {
            if (!shown(s, d))
                continue;
            const int generation = store->Get_RingGenerationBySize(d);
            const Family family = familyOf(s.g, generation);
            s.gen3 = s.gen3 || thirdFamily(family);
            s.second = s.second || secondLineFamily(family);
            if (!sheets.values().contains(family))
                sheets.insert(generation, family);
        }
        if (sheets.isEmpty())
            sheets.insert(0, Family::First);
        s.farEndRow = s.endFlag == 1 && s.g.EndMemberEnd == 1;
        s.bodySize = s.farEndRow ? 8.6 : 10;
        s.bodyPitch = s.farEndRow ? run.pitch86 : run.pitch10;
        store->Get_Floor(s.g.FloorID, s.floor);
        for (const Family family : std::as_const(sheets)) {
            s.family = family;
            s.resume = 0;
            do {
                if (!firstPage)
                    p.NewPage();
                firstPage = false;
                page(run, s);
            } while (s.continued);
        }
    }
    if (!continueFlag)
        p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallInstallRangeReport()
{
    print::InstallReportWriter(print::ReportKind::InstallRange,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_InstallRangeTable(context, request, false);
                               });
    print::InstallContinuedWriter(print::ReportKind::InstallRange,
                                  [](print::ReportContext &context, const print::ReportRequest &request) {
                                      modPrint::Print_InstallRangeTable(context, request, true);
                                  });
}

} // namespace reports
