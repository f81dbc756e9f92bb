/*
 * Builds section 2 of the quantity table: what kinds of NG occur among the listed NG beams and
 * what to do about each. ForEach_NGOpening looks up each NG opening again and evaluates it.
 * Note_NGPresence folds every result into one NGKindsPresent. Build_RemedyList turns those flags
 * into label and text rows, with a heading row first. Print_NGSection prints the section
 * sentences, and prints the table only when at least one remedy row follows the heading.
 */
#include "reports/quantity/NGSection.h"

#include "core/ComProc.h"
#include "core/Text.h"
#include "evaluation/NGRemedy.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"

namespace modPrint {

namespace {

using core::q;

QString num(double v)
{
    return zPBComProc::CStrSafe(v);
}

} // namespace

void Note_NGPresence(NGKindsPresent &p, const modMain::HoleNGInfo &info)
{
    // Kinds that have no remedy row fall through to the empty cases and leave the presence
    // unchanged.
    switch (info.Kind) {
    case NGKind::Eccentricity: p.EccentricityNG = true; break;
    case NGKind::WidthThickness: p.WidthThicknessNG = true; break;
    case NGKind::Pitch: p.PitchNG = true; break;
    case NGKind::BeamDepth: p.DepthNG = true; break;
    case NGKind::Axial: p.AxialNG = true; break;
    case NGKind::Lh:
        p.LhNG = true;
        // Flags are only ever set, never cleared, so presence accumulates over all the openings
        // noted into the same NGKindsPresent.
        for (const quint8 reason : info.Notes1) {
            p.noteLhCause(reason);
            // Lh reason 2 also records which plastic-zone check failed. Build_RemedyList appends
            // these as extra lines under Lh_NG※2.
            if (reason == 2) {
                p.PlasticHoles3 = p.PlasticHoles3 || info.Result.PZCountNG == 1;
                p.PlasticDiaSum = p.PlasticDiaSum || info.Result.PZDiameterNG == 1;
                p.PlasticHoles2 = p.PlasticHoles2 || info.Result.PZCountSRCNG == 1;
            }
        }
        break;
    case NGKind::General:
        for (const quint8 reason : info.Notes2)
            p.noteNGCause(reason);
        break;
    case NGKind::None:
    case NGKind::PitchEdge:
    case NGKind::Shear:
    case NGKind::Plastic:
    case NGKind::Unreinforced:
    case NGKind::Unknown:
        break;
    }
}

void ForEach_NGOpening(const clsVELKORData &store, const QVector<NGGirderEntry> &ngGirders,
                       const std::function<void(const SleeveRecord &, const modMain::HoleNGInfo &)> &visit)
{
    for (const NGGirderEntry &entry : ngGirders) {
        GirderRecord girder;
        // If a girder ID finds no record, the whole entry is skipped. If a sleeve ID finds no
        // record, only that opening is skipped.
        if (!store.Get_Girder(entry.GirderID, girder))
            continue;
        for (const qint32 id : entry.NGHoleIDs) {
            SleeveRecord sleeve;
            if (!store.Get_Sleeve(id, sleeve))
                continue;
            // Each opening gets a fresh HoleNGInfo, so nothing from the previous opening carries
            // over.
            modMain::HoleNGInfo info;
            modMain::Get_HoleNGInfo(store, girder, sleeve, info);
            visit(sleeve, info);
        }
    }
}

NGKindsPresent Evaluate_NGPresence(const clsVELKORData &store, const QVector<NGGirderEntry> &ngGirders)
{
    NGKindsPresent p;
    ForEach_NGOpening(store, ngGirders, [&](const SleeveRecord &, const modMain::HoleNGInfo &info) {
        Note_NGPresence(p, info);
    });
    return p;
}

void Add_CountItem(RemedyList &list, const QString &label, const QString &text)
{
    // Appending to Labels and Texts together keeps the two lists in step. Row i of the table reads
    // index i-1 of both.
    list.Labels << label;
    list.Texts << text;
}

QString Get_PitchRemedyText(const FloorRecord &f, bool hasS, bool hasSRC, const QString &widthText)
{
    const double a = f.PitchRatioS, b = f.PitchDepthRatioS, c = f.PitchValueS;
    QString sText;
    // The S pitch lists only the nonzero terms: the d-ratio always, plus the D-ratio b and the mm
    // value c when they are set. With b = 0 and c set, for example, the text is Max(ad,cmm).
    if (b == 0 && c == 0)
        sText = num(a) + q("d");
    else if (b == 0)
        sText = q("Max(") + num(a) + q("d,") + num(c) + q("mm)");
    else if (c == 0)
        sText = q("Max(") + num(a) + q("d,") + num(b) + q("D)");
    else
        sText = q("Max(") + num(a) + q("d,") + num(b) + q("D,") + num(c) + q("mm)");
    const QString src = num(f.PitchRatioSRC);
    // Starts with "d", which completes the SRC ratio in the SRC branches.
    const QString edge = q("d かつ連続孔の端空き間隔を") + widthText + q("mm 確保して下さい。");
    if (hasS && hasSRC)
        return q("連続孔のピッチ S造: P≧") + sText + q("，SRC造:") + src + edge;
    if (hasSRC)
        return q("連続孔のピッチ P≧") + src + edge;
    // Reached for S beams alone, and also when the run has neither beam type.
    return q("連続孔のピッチ P≧") + sText + q(" かつ連続孔の端空き間隔を") + widthText + q("mm 確保して下さい。");
}

RemedyList Build_RemedyList(const NGKindsPresent &p, const QuantityRun &run)
{
    RemedyList list;
    // The heading row always comes first, so a list with no remedies has exactly one row.
    Add_CountItem(list, q("NG種類"), q("対処方法または説明"));
    if (p.EccentricityNG)
        Add_CountItem(list, q("e_NG"), q("高さEを \"Eの範囲\" へ変更して下さい。"));
    if (p.LhCause1)
        Add_CountItem(list, q("Lh_NG※1"), q("耐力が不足するため、\"Lhの範囲\" へ変更して下さい。"));
    if (p.LhCause2) {
        QString text = q("塑性化領域内の規定を満たさないため、塑性化領域外となる \"Lhの範囲\" へ変更して下さい。");
        // The details go on lines of their own in the same cell.
        const std::pair<bool, const char *> details[] = {
            {p.PlasticHoles3, "(孔3箇所以上)：塑性化領域内の孔数を2箇所以下としてください。"},
            {p.PlasticHoles2, "(孔2箇所以上)：塑性化領域内の孔数を1箇所以下としてください。"},
            {p.PlasticDiaSum, "(孔径合計＞2/3D)：塑性化領域内の孔径の合計を2/3D 以下としてください。"},
        };
        // The detail lines are added in this fixed order whatever order the flags were set in.
        // Each one is counted so the row can be made taller.
        for (const auto &[set, line] : details) {
            if (set) {
                text += QLatin1Char('\r') + q(line);
                ++list.PlasticDetails;
            }
        }
        Add_CountItem(list, q("Lh_NG※2"), text);
        // Read after appending, this gives the 1-based row of Lh_NG※2, with the heading as row 1.
        list.PlasticRow = int(list.Labels.size());
    }
    if (p.LhCause3)
        Add_CountItem(list, q("Lh_NG※3"), q("梁端部の納まり規定より、\"Lhの範囲\" へ変更して下さい。"));
    if (p.PitchNG)
        Add_CountItem(list, q("P_NG"), Get_PitchRemedyText(run.Project, run.Quantities.HasSBeam,
                                                           run.Quantities.HasSRCBeam, run.WidthText));
    if (p.AxialNG)
        Add_CountItem(list, q("N_NG "), q("設計用軸力Nが適用範囲(-0.25Ny≦N≦+0.25Ny)を超えています。"));
    if (p.DepthNG)
        Add_CountItem(list, q("はり成_NG "), q("鉄骨はり成が適用範囲(S造:2400mm以下、SRC造:1200mm以下)を超えています。"));
    if (p.WidthThicknessNG)
        Add_CountItem(list, q("幅厚比NG"), q("幅厚比(h/tw≦95)が適用範囲を超えています。"));
    // Index 0 is never read, so the text for general cause r sits at index r.
    const char *const reasons[] = {
        "",
        "梁のすべての領域で耐力が不足するため､適用できません｡(孔径を下げて適用できる場合があります)",
        "孔径比が規定を満たさないため､適用できません｡(孔径を下げて適用できる場合があります)",
        "高さ方向の納まりが規定を満たさないため､適用できません｡(孔径を下げて適用できる場合があります)",
        "設計用軸力が作用する梁の規定を満たさないため､適用できません｡",
        "指定応力に対して耐力が不足するため､適用できません｡(孔径を下げて適用できる場合があります)",
        "その他の規定を満たさないため､適用できません｡(孔径を下げて適用できる場合があります)",
    };
    for (int r = 1; r <= 6; ++r) {
        if (p.ngCause(r))
            Add_CountItem(list, QStringLiteral("NG※%1").arg(r), q(reasons[r]));
    }
    return list;
}

void Print_NGSection(QuantityRun &run, const NGKindsPresent &presence)
{
    print::PrintSurface &p = run.printer();
    const RemedyList list = Build_RemedyList(presence, run);
    const int n = int(list.Labels.size());
    print::Add_BlankLine(*run.Context);
    p.Paragraph(q("2.検討結果"));
    p.Paragraph(q("　  検討結果は、選定表にてご確認下さい。"));
    // A list of one holds only the heading, so no table is printed.
    if (n > 1) {
        p.Paragraph(q("　  選定表の判定欄がNGのものについては、以下の通り対処して頂くようお願い致します。"));
        // The table stands clear of the line above it.
        p.setCurrentY(p.CurrentY() + 20);
        p.StartTable();
        p.AddTable(q("1150|8600"), QString(), QString());
        p.setTableCell(print::Rows, -1, -1, -1, -1, n);
        p.setTableCell(print::CellAlign, 1, 1, n, 1, 7);
        p.setTableCell(print::CellAlign, 1, 2, 1, 2, 7);
        if (n > 1)
            p.setTableCell(print::CellAlign, 2, 2, n, 2, 6);
        // Every row gets the base height. The Lh_NG※2 row is then raised by one base height per
        // detail line, so two details give 270*3 = 810.
        p.setTableCell(print::RowHeight, 1, -1, n, -1, 270);
        for (int i = 1; i <= n; ++i) {
            p.setTableCell(print::CellText, i, 1, list.Labels[i - 1]);
            p.setTableCell(print::CellText, i, 2, list.Texts[i - 1]);
            if (i == list.PlasticRow)
                p.setTableCell(print::RowHeight, i, -1, i, -1, 270.0 * (1 + list.PlasticDetails));
        }
        p.setTableCell(print::CellFontSize, 1, 1, n, 2, 9);
        p.EndTable();
    }
    print::Add_BlankLine(*run.Context);
}

} // namespace modPrint
