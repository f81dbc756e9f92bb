#include "csvlink/LinkRowView.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "csvlink/LinkCsv.h"
#include "csvlink/LinkExport.h"
#include "engine/Material.h"
#include "engine/ResultCodes.h"
#include "evaluation/RangeDisplay.h"
#include "state/ModMain.h"

namespace modPrint {

namespace {

using core::q;

QString num(double v)
{
    return core::NumberText(v);
}

QString round3(double v)
{
    return modMain::FormatRound3(v);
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

QString grade(const QString &code)
{
    return code + q("N/m㎡");
}

QString sectionMark(const SectionRecord &s)
{
    return s.BuiltUp == 1 ? q("BH") : q("H");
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

// The part of a 大梁 the opening lies in, for the stick's mounting height:
// an end part only where the beam has one of its own.
const SectionRecord &holePart(const GirderRecord &g, const SleeveRecord &sleeve, bool leftOwn, bool rightOwn)
{
    if (g.Kind != 0)
        return g.SectionCentre;
    const double L1 = zPBCADProc::RoundEx(g.JointDistStart, 0, 0), L2 = zPBCADProc::RoundEx(g.JointDistEnd, 0, 0);
    const double L0 = zPBCADProc::RoundEx(g.Span, 0, 0);
    if (L1 + L2 <= 0)
        return g.SectionCentre;
    if (sleeve.Position <= L1)
        return leftOwn ? g.SectionStart : g.SectionCentre;
    if (L0 - L2 <= sleeve.Position && L2 > 0)
        return rightOwn ? g.SectionEnd : g.SectionCentre;
    return g.SectionCentre;
}

// Columns 62 to 66: e_NG, Lh_NG, P_NG, N_NG and every other kind.
std::array<bool, 5> judgements(NGKind kind, const LinkRowStudy &study)
{
    std::array<bool, 5> ng{};
    switch (kind) {
    case NGKind::None:
    case NGKind::Unknown: // no code has it
        break;
    case NGKind::Eccentricity:
        ng[0] = true;
        break;
    case NGKind::Lh:
        ng[0] = !study.HeightComment.isEmpty();
        ng[1] = true;
        break;
    case NGKind::Pitch:
        ng[2] = true;
        break;
    case NGKind::Axial:
        ng[3] = true;
        break;
    case NGKind::BeamDepth:
    case NGKind::PitchEdge:
    case NGKind::Shear:
    case NGKind::WidthThickness:
    case NGKind::Plastic:
    case NGKind::Unreinforced:
    case NGKind::General:
        ng[4] = true;
        break;
    }
    return ng;
}

// Column 69 before the diameter note: the reason of the NG and its remedy.
QString makerComment(NGKind kind, const LinkRowStudy &study)
{
    const quint8 code = study.NGCode;
    switch (kind) {
    case NGKind::None:
    case NGKind::Unknown:
        return {};
    case NGKind::Eccentricity:
        return q("(") + study.RingMark + q(")Eの範囲(") + study.HeightRange + q(")");
    case NGKind::General:
        if (code == 3)
            return q("孔径比NG");
        if (code == 4 || code == 15)
            return q("納まりNG");
        return study.CapacityNote ? q("耐力NG") : modVelkorCalc::Get_ErrorText(code);
    case NGKind::WidthThickness:
        return q("幅厚比適用外");
    case NGKind::Pitch:
        return q("連続孔のピッチ") + study.PitchText + q("以上必要");
    case NGKind::BeamDepth:
        return q("はり成適用外");
    case NGKind::Axial:
        return q("軸力適用外");
    case NGKind::Lh:
        return study.HeightComment.isEmpty() ? study.MoveComment : study.HeightComment + q("、") + study.MoveComment;
    case NGKind::PitchEdge:
    case NGKind::Shear:
    case NGKind::Plastic:
    case NGKind::Unreinforced:
        return modVelkorCalc::Get_ErrorText(code);
    }
    return {};
}

} // namespace

QStringList Make_LinkRowView(double ver, const FloorRecord &floor, const GirderRecord &g, const SleeveRecord &sleeve,
                             const LinkRowStudy &study)
{
    const bool ver1 = ver == 1.0;
    QStringList f(ver1 ? csvlink::kLinkColumns79 : csvlink::kLinkColumns83);
    const auto set = [&](int column, const QString &text) { f[column - 1] = text; };
    const auto get = [&](int column) { return f[column - 1]; };
    const auto link = [&](int column) { return csvlink::LinkText(g, column); };
    const bool leftOwn = g.Kind != 1 && g.Kind != 2 && g.HasEnds == 1 && g.EndMemberStart == 1;
    const bool rightOwn = leftOwn && g.EndMemberEnd == 1;

    // The beam: numbers, floor, mark and grid lines.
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

    // The three sections: an end without one of its own repeats the one
    // beside it.
    set(17, sectionMark(g.SectionCentre));
    set(16, leftOwn ? sectionMark(g.SectionStart) : get(17));
    set(18, rightOwn ? sectionMark(g.SectionEnd) : get(16));
    const auto dims = [&](int from, const SectionRecord &s) {
        const double v[] = {s.H, s.H, s.B, s.B, s.Tw, s.Tf};
        for (int i = 0; i < 6; ++i)
            set(from + i, num(v[i]));
    };
    dims(19, leftOwn ? g.SectionStart : g.SectionCentre);
    set(25, num(g.SectionCentre.H));
    set(26, num(g.SectionCentre.B));
    set(27, num(g.SectionCentre.Tw));
    set(28, num(g.SectionCentre.Tf));
    if (rightOwn)
        dims(29, g.SectionEnd);
    else
        for (int i = 0; i < 6; ++i)
            set(29 + i, get(19 + i));

    // The end conditions: kept, else by the support code.
    if (!link(35).isEmpty()) {
        set(35, link(35));
        set(36, link(36));
    } else {
        const char *ends[][2] = {{"", ""}, {"FIX", "FIX"}, {"PIN", "PIN"}, {"FIX", "PIN"}, {"FIX", "FRE"}};
        const int code = g.SupportCode >= 1 && g.SupportCode <= 4 ? g.SupportCode : 0;
        set(35, q(ends[code][0]));
        set(36, q(ends[code][1]));
    }

    // F values and grades. An end without a section of its own is the
    // centre section: it carries the centre's F values, so that the reader
    // finds the end equal to the centre and reads the beam back without
    // that end part.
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

    // Lengths, loads and the opening.
    set(49, !link(49).isEmpty() ? link(49) : round3(g.Span));
    for (const int c : {50, 51, 52, 53})
        set(c, orZero(link(c)));
    set(54, !link(54).isEmpty() ? link(54) : leftOwn ? round3(g.JointDistStart) : q("0"));
    // A finish end of its own is written with the joint distance in force
    // there, its own or the start's: without it the reader would find no
    // finish end.
    set(55, !link(55).isEmpty() ? link(55) : rightOwn ? round3(modDummy::FinishJointDistance(g)) : q("0"));
    set(56, q("QV"));
    set(57, round3(g.UseDirectW == 1 ? g.DirectW : study.ResultW.value_or(g.DirectW)));
    set(58, g.AxialPL == 1 || g.AxialVQ == 1 ? num(g.AxialForce * 1000) : q("0"));
    const QString lh59 = csvlink::SleeveLinkText(sleeve, 59);
    set(59, !sleeve.LinkText5.isEmpty() ? sleeve.LinkText5 : !lh59.isEmpty() ? lh59 : round3(sleeve.Position));
    const QString e60 = csvlink::SleeveLinkText(sleeve, 60);
    set(60, !e60.isEmpty() ? e60 : round3(sleeve.Height));
    set(61, round3(sleeve.Diameter));

    // The judgements and the maker comment, by the kind of the NG.
    const NGKind kind = modVelkorCalc::Get_NGKind(study.NGCode);
    const std::array<bool, 5> ng = judgements(kind, study);
    for (int i = 0; i < 5; ++i)
        set(62 + i, ng[size_t(i)] ? q("NG") : q("OK"));
    QString comment = makerComment(kind, study);
    const QString read61 = csvlink::SleeveLinkText(sleeve, 61);
    if (!read61.isEmpty() && zPBComProc::CDblSafe(read61) != zPBComProc::CDblSafe(get(61)))
        Join_Comment(comment, q("φ") + read61 + q("はφ") + get(61) + q("として検討"));
    set(69, comment);

    // The ring model.
    for (int c = 71; c <= 79; ++c)
        set(c, q("0"));
    if (study.NGCode == 0)
        set(70, sleeve.RingMark);
    if (const std::optional<RingRecord> &ring = study.Ring) {
        set(71, num(ring->OuterDia));
        if (!ring->SP.SPMark.isEmpty()) {
            const SPRecord &sp = ring->SP;
            const double v[] = {sp.WebProjection, sp.Clear1, sp.Clear2, sp.StickLength, sp.StickWidth,
                                sp.StickProjection};
            for (int i = 0; i < 6; ++i)
                set(72 + i, num(v[i]));
            set(78, num(sp.StickMount + holePart(g, sleeve, leftOwn, rightOwn).Tf));
            set(79, num(sp.StickClear));
        } else {
            set(72, num(ring->WebProjection));
            set(73, num(ring->Clear1));
            set(74, num(ring->Clear2));
        }
    }
    if (!ver1) {
        const std::optional<RingRecord> &ring = study.Ring;
        set(80, ring ? (ring->TypeCode == 8 ? get(61) : num(ring->PilotHole)) : q("0"));
        set(81, QString());
        set(82, g.LoadWidth != 0 ? num(g.LoadWidth) : get(15) != q("CG") && get(15) != q("G") ? q("3000") : get(49));
        set(83, g.UseFloorLoadW != 0 ? num(g.FloorLoad / 1000) : q("10000"));
    }
    return f;
}

} // namespace modPrint
