#include "csvlink/LinkExport.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/CsvText.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "csvlink/LinkCsv.h"
#include "engine/Material.h"
#include "engine/ResultCodes.h"
#include "evaluation/EngineService.h"
#include "evaluation/PitchNG.h"
#include "evaluation/RangeDisplay.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "state/ModMain.h"

namespace modPrint {

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

QString num(double v)
{
    return core::NumberText(v);
}

QString round3(double v)
{
    return modMain::FormatRound3(v);
}

QString markOf(const modDummy::SleeveEvaluation &e, int place)
{
    const SleeveCandidate *c = e.at(place);
    return c ? modVelkor::Get_RingMark(e.Diameter, c->Type, c->Mark) : QString();
}

QString sideText(double angle, bool startHalf)
{
    if (angle <= 45 || angle >= 315)
        return startHalf ? q(" 左通り側に") : q(" 右通り側に");
    if (angle <= 135)
        return startHalf ? q(" 下通り側に") : q(" 上通り側に");
    if (angle <= 215)
        return startHalf ? q(" 右通り側に") : q(" 左通り側に");
    return startHalf ? q(" 上通り側に") : q(" 下通り側に");
}

QString towardsCentre(double d)
{
    return q(" スパン中央側に") + num(d) + q("ｍｍ移動");
}

QString fText(qint32 code)
{
    double f = 0;
    modVelkorCalc::Get_MaterialF(code, f);
    return num(f);
}

QString orZero(const QString &text)
{
    return text.isEmpty() ? q("0") : text;
}

// Columns 6 and 7 of a grid text: the reader joins them with "-" when 7 is
// not empty, so the text is parted at its first "-" that has text after it.
std::pair<QString, QString> gridColumns(const QString &grid)
{
    const qsizetype dash = grid.indexOf(QLatin1Char('-'));
    if (dash < 0 || dash + 1 == grid.size())
        return {grid, QString()};
    return {grid.left(dash), grid.mid(dash + 1)};
}

} // namespace

LinkTrialStudy DefaultLinkTrialStudy(const clsVELKORData &store)
{
    return [&store](const GirderRecord &girder, const SleeveRecord &trial, modDummy::SleeveEvaluation &out) {
        out = {};
        modDummy::Calc_SleeveAllRing(store, {}, girder, trial, out);
    };
}

bool Chk_Note1(const RingCheckResult &result)
{
    return result.PlacementCodes.contains(quint8(1));
}

void Join_Comment(QString &text, const QString &addition)
{
    if (addition.isEmpty())
        return;
    text = text.isEmpty() ? addition : text + q("、") + addition;
}

void Make_MoveComment(modDummy::SleeveEvaluation &e, const GirderRecord &girder, const SleeveRecord &sleeve,
                      QString &moveComment, QString &heightComment, const LinkTrialStudy &trial)
{
    moveComment.clear();
    heightComment.clear();
    if (modVelkorCalc::Get_NGName(e.OverallCode) != q("Lh_NG"))
        return;
    if (e.Chosen > 0)
        moveComment = q("(") + markOf(e, e.Chosen) + q(")");

    double R = 0, u = 0;
    bool single = false;
    const auto first = [](const QString &range) {
        return zPBComProc::CDblSafe(range.split(q("～")).value(0));
    };
    const SleeveCandidate *chosen = e.chosen();
    const bool haveRange = chosen && !chosen->Result.RangeText.isEmpty();
    if (haveRange) {
        const QStringList pieces = chosen->Result.RangeText.split(q("～"));
        R = zPBComProc::CDblSafe(pieces.value(0));
        const QString second = pieces.value(1);
        if (!second.isEmpty()) {
            const qsizetype orAt = second.indexOf(QLatin1String("or"));
            if (orAt < 0) {
                u = zPBComProc::CDblSafe(second);
                single = true;
            } else {
                u = zPBComProc::CDblSafe(second.mid(orAt + 2));
            }
        }
    }

    const double L = girder.Span, Lh = sleeve.Position;
    const double J1 = girder.JointDistStart, J2 = girder.JointDistEnd;
    const bool startHalf = L * 0.5 > Lh;
    double Q = startHalf ? Lh : L - Lh;
    bool inZone = false, trialPassed = false;
    int kept = 0;
    quint8 code = e.OverallCode;
    // A trial replaces the study; R follows the new chosen range as asked.
    const auto runTrial = [&](double p, const std::function<double(double)> &newR) {
        SleeveRecord copy = sleeve;
        copy.Position = p;
        trial(girder, copy, e);
        code = e.OverallCode;
        if (code == 0) {
            trialPassed = true;
            return;
        }
        kept = e.Chosen;
        moveComment = e.Chosen != 0 ? q("(") + markOf(e, e.Chosen) + q(")") : modVelkorCalc::Get_NGName(code);
        const SleeveCandidate *c = e.chosen();
        if (c && c->Result.RangeText.split(q("～")).size() >= 2)
            R = newR(first(c->Result.RangeText));
    };
    const bool endCode = code == 11 || code == 9;
    if (haveRange) {
        if (startHalf) {
            if (J1 > 0 && Q <= J1) {
                inZone = true;
                if (R > J1 || code == 23)
                    runTrial(J1 + 0.1, [](double f) { return f; });
                else if (endCode)
                    kept = e.Chosen;
            }
        } else if (J2 == 0) {
            if (J1 > 0 && R > J1 && (R - J1) - Q > 0)
                R -= J1;
        } else if (Q <= J2) {
            inZone = true;
            if (R > J2)
                runTrial(J1 + 0.1, [&](double f) { return f - J1 + J2; });
            else if (code == 23)
                runTrial(J1 != 0 ? J1 + 0.1 : L - J2 - 1, [&](double f) { return J1 != 0 ? f : f + J2; });
            else if (endCode)
                kept = e.Chosen;
        } else if (J1 == 0) {
            Q -= J2;
            if (J2 > 0 && R > J2)
                R -= J2;
        } else if (chosen && chosen->Result.ZoneOffsetApplied && (R - J1) - (Q - J2) > 0) {
            R -= J1;
            Q -= J2;
        }

        double d = R - Q;
        if (d < 0 && u > 0)
            d = u - Q;
        d = zPBCADProc::RoundEx(d, 0, 0);
        // A move is told by its side and a positive distance: towards
        // mid-span, or back towards the end of the half it is in.
        const auto move = [&](double by) {
            return by < 0 ? sideText(modAvel::GetLineAngle(girder.PlanLine), startHalf) + num(-by) + q("ｍｍ移動")
                          : towardsCentre(by);
        };
        if (d < 0 && single) {
            moveComment += move(d);
        } else if (trialPassed || code == 23) {
            const double J = startHalf ? J1 : J2;
            if (J > 0 && Q <= J)
                moveComment += towardsCentre(zPBCADProc::RoundEx(J - Q + 1, 0, 0));
        } else if (inZone) {
            if (kept != 0 && d > 0)
                moveComment += towardsCentre(d);
        } else {
            moveComment += move(d);
        }
    }

    const SleeveCandidate *now = e.chosen();
    if (now && now->Code != 0 && modVelkorCalc::Get_NGName(now->Code) == q("e_NG"))
        heightComment = q("(") + markOf(e, e.Chosen) + q(")") + q("Eの範囲(") + now->HeightRange + q(")");
}

QStringList Set_LinkCsvTitle(double ver)
{
    return csvlink::Get_LinkTitles(ver);
}

QStringList Set_LinkCsvData(const clsVELKORData &store, double ver, const FloorRecord &floor, const GirderRecord &given,
                            const SleeveRecord &sleeve, const LinkTrialStudy &trial)
{
    const bool ver1 = ver == 1.0;
    QStringList f(ver1 ? csvlink::kLinkColumns79 : csvlink::kLinkColumns83);
    const auto set = [&](int column, const QString &text) { f[column - 1] = text; };
    const auto get = [&](int column) { return f[column - 1]; };
    const auto link = [&](int column) { return csvlink::LinkText(given, column); };
    GirderRecord g = given;
    modMain::Set_GirSectionData(g);

    modDummy::SleeveEvaluation e;
    modDummy::Calc_SleeveAllRing(store, {}, g, sleeve, e);
    const RingCheckResult *result = nullptr;
    for (const SleeveCandidate &c : e.Candidates) {
        if (c.Type == sleeve.RingNo) {
            result = &c.Result;
            break;
        }
    }
    if (!result) {
        if (const SleeveCandidate *c = e.chosen())
            result = &c->Result;
        else if (e.count() >= 1)
            result = &e.Candidates.front().Result;
    }
    // The result the row reports on outlives the trial studies below.
    std::optional<RingCheckResult> kept;
    if (result)
        kept = *result;
    const QString ringMark = e.Chosen != 0 ? markOf(e, e.Chosen) : QString();
    const QString heightRange = e.chosen() ? e.chosen()->HeightRange : QString();

    quint8 ngCode = sleeve.NGCode;
    QString pitchText;
    if (ngCode == 0) {
        QString ngText;
        if (const quint8 pitch = modDummy::Chk_SleevePitchNG(store, g, sleeve, ngText, pitchText))
            ngCode = pitch;
    }
    QString moveComment, heightComment;
    if (ngCode != 7 && !(e.OverallCode == 0 && e.count() > 0)) {
        const quint8 before = e.OverallCode;
        Make_MoveComment(e, g, sleeve, moveComment, heightComment, trial);
        if (!moveComment.isEmpty())
            ngCode = before;
    }

    const bool leftOwn = g.Kind != 1 && g.Kind != 2 && g.HasEnds == 1 && g.EndMemberStart == 1;
    const bool rightOwn = leftOwn && g.EndMemberEnd == 1;
    int part = 1;
    if (g.Kind == 0) {
        const double L1 = zPBCADProc::RoundEx(g.JointDistStart, 0, 0), L2 = zPBCADProc::RoundEx(g.JointDistEnd, 0, 0);
        const double L0 = zPBCADProc::RoundEx(g.Span, 0, 0);
        if (L1 + L2 > 0) {
            if (sleeve.Position <= L1)
                part = 2;
            else if (L0 - L2 <= sleeve.Position && L2 > 0)
                part = 3;
        }
        if ((part == 2 && !leftOwn) || (part == 3 && !rightOwn))
            part = 1;
    }
    const QString ngKind = ngCode != 0 ? modVelkorCalc::Get_NGName(ngCode) : QString();

    set(1, QString::number(sleeve.SleeveNo1));
    set(2, ver1 ? QString::number(sleeve.SleeveNo2) : QString());
    set(3, QString::number(g.GirderNo));
    set(4, floor.FloorName);
    set(5, g.GirderMark);
    const auto [grid6, grid7] = gridColumns(g.GridLines);
    set(6, grid6);
    set(7, grid7);
    for (const int c : {8, 9, 10})
        set(c, orZero(link(c)));
    set(11, g.GridLines);
    for (const int c : {12, 13, 14})
        set(c, orZero(link(c)));
    set(15, !link(15).isEmpty() ? link(15) : g.Kind == 1 ? q("B") : g.Kind == 2 ? q("CG") : q("G"));
    const auto mark = [](const SectionRecord &s) { return s.BuiltUp == 1 ? q("BH") : q("H"); };
    set(17, mark(g.SectionCentre));
    set(16, leftOwn ? mark(g.SectionStart) : get(17));
    set(18, rightOwn ? mark(g.SectionEnd) : get(16));
    const SectionRecord &leftSection = leftOwn ? g.SectionStart : g.SectionCentre;
    const auto dims = [&](int from, const SectionRecord &s) {
        const double v[] = {s.H, s.H, s.B, s.B, s.Tw, s.Tf};
        for (int i = 0; i < 6; ++i)
            set(from + i, num(v[i]));
    };
    dims(19, leftSection);
    set(25, num(g.SectionCentre.H));
    set(26, num(g.SectionCentre.B));
    set(27, num(g.SectionCentre.Tw));
    set(28, num(g.SectionCentre.Tf));
    if (rightOwn)
        dims(29, g.SectionEnd);
    else
        for (int i = 0; i < 6; ++i)
            set(29 + i, get(19 + i));

    if (!link(35).isEmpty()) {
        set(35, link(35));
        set(36, link(36));
    } else {
        const char *ends[][2] = {{"", ""}, {"FIX", "FIX"}, {"PIN", "PIN"}, {"FIX", "PIN"}, {"FIX", "FRE"}};
        const int code = g.SupportCode >= 1 && g.SupportCode <= 4 ? g.SupportCode : 0;
        set(35, q(ends[code][0]));
        set(36, q(ends[code][1]));
    }

    // An end without a section of its own is the centre section: it carries
    // the centre's F values, so that the reader finds the end equal to the
    // centre and reads the beam back without that end part.
    const auto grade = [](const QString &code) { return code + q("N/m㎡"); };
    const SectionRecord &leftF = leftOwn ? g.SectionStart : g.SectionCentre;
    set(37, fText(leftF.WebCode));
    set(38, fText(leftF.FlangeCode));
    if (leftOwn) {
        set(43, !link(43).isEmpty() ? link(43) : grade(g.WebGradeStart));
        set(44, !link(44).isEmpty() ? link(44) : grade(g.FlangeGradeStart));
    } else if (!link(43).isEmpty()) {
        set(43, link(43));
        set(44, !link(44).isEmpty() ? link(44) : grade(g.FlangeGrade));
    }
    set(39, fText(g.SectionCentre.WebCode));
    set(40, fText(g.SectionCentre.FlangeCode));
    if (rightOwn) {
        set(41, fText(g.SectionEnd.WebCode));
        set(42, fText(g.SectionEnd.FlangeCode));
        set(47, !link(47).isEmpty() ? link(47) : grade(g.WebGradeEnd));
        set(48, !link(48).isEmpty() ? link(48) : grade(g.FlangeGradeEnd));
    } else {
        set(41, get(37));
        set(42, get(38));
        if (!link(47).isEmpty()) {
            set(47, link(47));
            set(48, !link(48).isEmpty() ? link(48) : get(44));
        }
    }
    set(45, !link(45).isEmpty() ? link(45) : grade(g.WebGrade));
    set(46, !link(46).isEmpty() ? link(46) : grade(g.FlangeGrade));

    set(49, !link(49).isEmpty() ? link(49) : round3(g.Span));
    for (const int c : {50, 51, 52, 53})
        set(c, orZero(link(c)));
    set(54, !link(54).isEmpty() ? link(54) : leftOwn ? round3(g.JointDistStart) : q("0"));
    // A finish end of its own is written with the joint distance in force
    // there, its own or the start's: without it the reader would find no
    // finish end.
    set(55, !link(55).isEmpty() ? link(55) : rightOwn ? round3(modDummy::FinishJointDistance(g)) : q("0"));
    set(56, q("QV"));
    set(57, round3(g.UseDirectW == 1 ? g.DirectW : kept ? kept->W : g.DirectW));
    set(58, g.AxialPL == 1 || g.AxialVQ == 1 ? num(g.AxialForce * 1000) : q("0"));
    const QString lh59 = csvlink::SleeveLinkText(sleeve, 59);
    set(59, !sleeve.LinkText5.isEmpty() ? sleeve.LinkText5 : !lh59.isEmpty() ? lh59 : round3(sleeve.Position));
    const QString e60 = csvlink::SleeveLinkText(sleeve, 60);
    set(60, !e60.isEmpty() ? e60 : round3(sleeve.Height));
    set(61, round3(sleeve.Diameter));

    const QString ok = q("OK"), ng = q("NG");
    QStringList judged{ok, ok, ok, ok, ok};
    if (ngKind == q("e_NG"))
        judged[0] = ng;
    else if (ngKind == q("Lh_NG")) {
        judged[0] = heightComment.isEmpty() ? ok : ng;
        judged[1] = ng;
    } else if (ngKind == q("P_NG"))
        judged[2] = ng;
    else if (ngKind == q("N_NG"))
        judged[3] = ng;
    else if (!ngKind.isEmpty())
        judged[4] = ng;
    for (int i = 0; i < 5; ++i)
        set(62 + i, judged[i]);

    QString comment;
    if (ngKind == q("e_NG")) {
        comment = q("(") + ringMark + q(")Eの範囲(") + heightRange + q(")");
    } else if (ngKind == q("NG")) {
        if (ngCode == 3)
            comment = q("孔径比NG");
        else if (ngCode == 4 || ngCode == 15)
            comment = q("納まりNG");
        else
            comment = kept && Chk_Note1(*kept) ? q("耐力NG") : modVelkorCalc::Get_ErrorText(ngCode);
    } else if (ngKind == q("幅厚比NG")) {
        comment = q("幅厚比適用外");
    } else if (ngKind == q("P_NG")) {
        comment = q("連続孔のピッチ") + pitchText + q("以上必要");
    } else if (ngKind == q("はり成NG")) {
        comment = q("はり成適用外");
    } else if (ngKind == q("N_NG")) {
        comment = q("軸力適用外");
    } else if (ngKind == q("Lh_NG")) {
        comment = heightComment.isEmpty() ? moveComment : heightComment + q("、") + moveComment;
    } else if (!ngKind.isEmpty()) {
        comment = modVelkorCalc::Get_ErrorText(ngCode);
    }
    const QString read61 = csvlink::SleeveLinkText(sleeve, 61);
    if (!read61.isEmpty() && zPBComProc::CDblSafe(read61) != zPBComProc::CDblSafe(get(61)))
        Join_Comment(comment, q("φ") + read61 + q("はφ") + get(61) + q("として検討"));
    set(69, comment);

    RingRecord ring;
    bool found = false;
    for (int c = 71; c <= 79; ++c)
        set(c, q("0"));
    if (ngCode == 0) {
        set(70, sleeve.RingMark);
        found = gclsVelkor.Get_RingByMark(sleeve.RingMark, ring) > 0;
        if (found) {
            set(71, num(ring.OuterDia));
            if (!ring.SP.SPMark.isEmpty()) {
                const SPRecord &sp = ring.SP;
                const double v[] = {sp.WebProjection, sp.Clear1, sp.Clear2, sp.StickLength, sp.StickWidth,
                                    sp.StickProjection};
                for (int i = 0; i < 6; ++i)
                    set(72 + i, num(v[i]));
                const SectionRecord &at = part == 2 ? g.SectionStart : part == 3 ? g.SectionEnd : g.SectionCentre;
                set(78, num(sp.StickMount + at.Tf));
                set(79, num(sp.StickClear));
            } else {
                set(72, num(ring.WebProjection));
                set(73, num(ring.Clear1));
                set(74, num(ring.Clear2));
            }
        }
    }
    if (!ver1) {
        set(80, found ? (ring.TypeCode == 8 ? get(61) : num(ring.PilotHole)) : q("0"));
        set(81, QString());
        set(82, g.LoadWidth != 0 ? num(g.LoadWidth)
                                 : get(15) != q("CG") && get(15) != q("G") ? q("3000") : get(49));
        set(83, g.UseFloorLoadW != 0 ? num(g.FloorLoad / 1000) : q("10000"));
    }
    return f;
}

QVector<QStringList> Make_LinkCsvRecords(const clsVELKORData &store, double ver, const IdList &girderIds)
{
    // Every opening is studied; equal studies are answered once.
    modDummy::RunCacheScope cache;
    QVector<QStringList> records;
    FloorRecord project;
    store.Get_Floor(1, project, true);
    records << QStringList{q("// ") + project.ProjectDate + q(" ") + project.ProjectName};
    QString verText = num(ver);
    if (ver == std::floor(ver))
        verText += q(".0");
    records << QStringList{q("VER"), verText};
    records << QStringList{q("ABSOL"), q("0"), q("0"), q("0")};
    records << Set_LinkCsvTitle(ver);
    const LinkTrialStudy trial = DefaultLinkTrialStudy(store);
    for (const qint32 id : girderIds) {
        GirderRecord g;
        if (!store.Get_Girder(id, g))
            continue;
        FloorRecord floor;
        store.Get_Floor(g.FloorID, floor);
        for (const qint32 sid : g.SleeveIDs) {
            SleeveRecord s;
            if (store.Get_Sleeve(sid, s))
                records << Set_LinkCsvData(store, ver, floor, g, s, trial);
        }
    }
    records << QStringList{q("END")};
    return records;
}

QStringList Make_LinkCsvLines(const QVector<QStringList> &records)
{
    QStringList lines;
    for (const QStringList &r : records)
        if (!r.isEmpty())
            lines << core::CsvLine(r);
    return lines;
}

bool Write_LinkCsvFile(const clsVELKORData &store, double ver, const IdList &girderIds, const QString &path,
                       QString &writtenPath)
{
    const QVector<QStringList> records = Make_LinkCsvRecords(store, ver, girderIds);
    writtenPath = path.isEmpty() ? core::writableFile(q("CSVエクスポートテスト.csv")) : path;
    return core::TextFile::writeLines(writtenPath, Make_LinkCsvLines(records)) == core::FileStatus::Ok;
}

} // namespace modPrint
