/*
 * Builds fixed test openings for the diagnostics bench, runs the engine on them and writes each
 * candidate's values to text files. Make_DebugBaseInput fills one baseline SleeveCalcInput, and
 * Make_DebugInput changes a few fields of it for each DebugCase. Get_DebugCase maps the window's
 * kind and option selections to a case, and Get_DebugPrintRule gives how many candidates a case
 * needs and which one prints. Run_DebugEngine wraps the input in a request carrying the global DB
 * format. Write_DebugValueFiles turns each returned candidate into lines with Make_DebugValueLines
 * and stores them under the name from Get_DebugValueFileName.
 */
#include "reports/guide/DebugBench.h"

#include "catalog/RingTypes.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "engine/ResultPrint.h"
#include "evaluation/EngineService.h"
#include "model/para/ParaRecord.h"
#include "state/Globals.h"

#include <QDir>
#include <QFileInfo>

namespace modDebug {

namespace {

using core::q;

QString num(double v)
{
    // Every number in the value files goes through this one formatter, so all of them share its
    // formatting.
    return core::NumberText(v);
}

SectionRecord section(double h, double b, double tw, double tf, double r)
{
    // IsSet marks the record as filled in; both flange and web codes start at 1, and the End case
    // raises them to 2 on the side sections only.
    SectionRecord s;
    s.IsSet = 1;
    s.H = h;
    s.B = b;
    s.Tw = tw;
    s.Tf = tf;
    s.R = r;
    s.FlangeCode = 1;
    s.WebCode = 1;
    return s;
}

QString ratio(double a, double b)
{
    // A zero divisor yields "-" instead of dividing; otherwise the quotient goes to RoundCy, so
    // ratio(3, 4) rounds 0.75 while ratio(3, 0) prints "-".
    return b == 0 ? q("-") : num(zPBComProc::RoundCy(a / b, 2, 0));
}

} // namespace

SleeveCalcInput Make_DebugBaseInput()
{
    SleeveCalcInput in;
    in.Kind = 0;
    in.CalcKind = 2;
    // The floor load is read from the global parameters, so the base input depends on what
    // gudtPara holds at the time of the call.
    in.FloorLoad = gudtPara.NValue;
    in.Diameter = 100;
    in.SectionCentre = section(600, 200, 11, 17, 13);
    // Left and right sections start as copies of the centre one, so a case that changes the centre
    // must copy it to both sides again.
    in.SectionLeft = in.SectionRight = in.SectionCentre;
    in.Span = 10000;
    in.HoleLevel = -300;
    in.Position = 1000;
    in.MaxRatio = 0;
    in.MaxDiameter = 700;
    in.AllowTypeJ = 1;
    in.AllowTypeM = 1;
    in.WebWTRatioCheck = 1;
    in.OnePin = 0;
    in.RingGeneration = 2;
    in.UltimateCheck = 1;
    in.ShearFactor = in.UltimateFactor = in.CheckRatio = 1.0;
    in.UseTypeB = in.UseTypeS = in.UseTypeRS = 1;
    in.UseTypeBS = 0;
    return in;
}

SleeveCalcInput Make_DebugInput(DebugCase which)
{
    // Every case starts from the base input and overrides only the fields it lists; Normal keeps
    // the base unchanged.
    SleeveCalcInput in = Make_DebugBaseInput();
    switch (which) {
    case DebugCase::Normal:
        break;
    case DebugCase::End:
        in.Diameter = 200;
        in.Position = 4500;
        in.SectionLeft.FlangeCode = in.SectionLeft.WebCode = 2;
        in.SectionRight.FlangeCode = in.SectionRight.WebCode = 2;
        break;
    case DebugCase::FD:
        in.Diameter = 500;
        in.SectionCentre = section(1300, 400, 16, 36, 12.8);
        // Recopied because the base input had already copied the old centre section into both
        // sides.
        in.SectionLeft = in.SectionRight = in.SectionCentre;
        in.HoleLevel = -600;
        break;
    case DebugCase::Joint:
        // Only this case sets the joint distances and turns JointCheck on.
        in.JointDistLeft = in.JointDistRight = 500;
        in.JointCheck = 1;
        break;
    case DebugCase::OnePin:
        in.Span = 8000;
        in.Position = 2000;
        in.OnePin = 1;
        break;
    case DebugCase::SmallBeam:
        in.Kind = 1;
        break;
    case DebugCase::Cantilever:
        in.Kind = 2;
        in.Span = 3000;
        in.Position = 800;
        in.LoadWidth = 9000;
        break;
    }
    return in;
}

std::optional<DebugCase> Get_DebugCase(int kind, int option)
{
    // The small-beam and cantilever kinds ignore the option; only kind 0 reads it, and any option
    // outside 0..4, including -1, gives no case.
    if (kind == 1)
        return DebugCase::SmallBeam;
    if (kind == 2)
        return DebugCase::Cantilever;
    if (kind != 0)
        return std::nullopt;
    switch (option) {
    case 0: return DebugCase::Normal;
    case 1: return DebugCase::End;
    case 2: return DebugCase::FD;
    case 3: return DebugCase::Joint;
    case 4: return DebugCase::OnePin;
    default: return std::nullopt;
    }
}

DebugPrintRule Get_DebugPrintRule(DebugCase which)
{
    switch (which) {
    case DebugCase::Normal:
    case DebugCase::End:
    case DebugCase::OnePin:
        // Read as {MinCandidates, Printed}: these cases print only when there are at least two
        // candidates, and then the second one.
        return {2, 2};
    default:
        return {1, 1};
    }
}

SleeveJudgement Run_DebugEngine(const SleeveCalcInput &input)
{
    modDummy::EngineRequest request;
    request.Input = input;
    // The DB format comes from the global gintDBFormat, narrowed to quint8.
    request.DBFormat = quint8(gintDBFormat);
    return modDummy::RunEngine(request);
}

QStringList Make_DebugValueLines(const SleeveCandidate &candidate, double diameter)
{
    // Rounding works on a copy, so the candidate passed in keeps its unrounded result.
    RingCheckResult r = candidate.Result;
    modVelkorCalc::Round_ResultForPrint(r);
    const EndShearQuantities &s = r.Shears;
    QStringList lines;
    // The first line identifies the candidate; Write_DebugValueFiles collects line index 1, the E
    // range below, into AllInfo.txt.
    lines << q("径=") + num(diameter) + q(", タイプ=") + modVelkor::Get_TypeLetter(candidate.Type) + q(", Ln=")
                 + r.RangeText + q(", E=") + candidate.HeightRange;
    // The band for E is D/2 ± eMax: with D = 600 and eMax = 100 the line ends in 200～400.
    lines << q("1/2D-min(e1,e2)<=E<=1/2D+min(e1,e2)= ") + num(r.D / 2 - r.eMax) + q("～") + num(r.D / 2 + r.eMax);
    // Label and value pairs, printed one per line in this order through num.
    const std::pair<const char *, double> values[] = {
        {"e1=", r.e1},         {"e2=", r.e2},         {"Lh1=", r.Limits.Lh1}, {"Malh=", r.Malh},
        {"Malhf=", r.Malhf},   {"Qalh=", r.Qalh},     {"Mash=", r.Mash},      {"Mashf=", r.Mashf},
        {"Qash=", r.Qash},     {"Muh=", r.Muh},       {"Muhf=", r.Muhf},      {"Quh=", r.Quh},
        {"Male=", r.Male},     {"Qale=", r.Qale},     {"Mase=", r.Mase},      {"Ze=", r.Ze},
        {"Qase=", r.Qase},     {"Mue=", r.Mue},       {"Que=", r.Que},        {"Que_Edge=", r.Que_Edge},
        {"ω=", r.W},           {"I=", r.I},           {"Mdl=", r.Mdl},        {"Qdl=", r.Qdl},
        {"Mdsh1=", r.Mdsh1},   {"Qdsh1=", r.Qdsh1},   {"Qk=", s.Qk},          {"Qk'=", s.QkDash},
        {"Qk''=", s.QkDDash},  {"Mdsh2=", r.Mdsh2},   {"Qdsh2=", r.Qdsh2},    {"Mduh1=", r.Mduh1},
        {"Qduh1=", r.Qduh1},   {"Qm=", s.Qm},         {"Qm'=", s.QmDash},     {"Qm''=", s.QmDDash},
        {"X1=", s.X1},         {"Mduh2=", r.Mduh2},   {"Qduh2=", r.Qduh2}};
    for (const auto &[label, value] : values)
        lines << q(label) + num(value);
    // An empty string gives a blank line between blocks.
    lines << QString();
    // Three blocks follow, each listing capacities, design forces and ratio lines built by ratio,
    // so a zero divisor prints "-" rather than failing.
    lines << q("Malh=") + num(r.Malh) << q("Malhf=") + num(r.Malhf) << q("Qalh=") + num(r.Qalh)
          << q("Mdl=") + num(r.Mdl) << q("Qdl=") + num(r.Qdl) << q("Mdl_Right=") + num(r.Mdl_Right)
          << q("Qalh=") + num(r.Qalh) << q("MQ判定=") + ratio(r.Mdl, r.Mdl_Right) << q("Q判定=") + ratio(r.Qdl, r.Qalh)
          << QString();
    lines << q("Mash=") + num(r.Mash) << q("Mashf=") + num(r.Mashf) << q("Qash=") + num(r.Qash)
          << q("Mds正加力=") + num(r.Mdsh1) << q("Qds正加力=") + num(r.Qdsh1) << q("Mds負加力=") + num(r.Mdsh2)
          << q("Qds負加力=") + num(r.Qdsh2) << q("Mds_Right=") + num(r.Mds_Right) << q("Qash=") + num(r.Qash)
          << q("MQ判定正加力=") + ratio(r.Mdsh1, r.Mds_Right) << q("Q判定正加力=") + ratio(r.Qdsh1, r.Qash)
          << q("MQ判定負加力=") + ratio(r.Mdsh2, r.Mds_Right) << q("Q判定負加力=") + ratio(r.Qdsh2, r.Qash) << QString();
    lines << q("Muh=") + num(r.Muh) << q("Muhf=") + num(r.Muhf) << q("Quh=") + num(r.Quh)
          << q("Mdu正加力=") + num(r.Mduh1) << q("Qdu正加力=") + num(r.Qduh1) << q("Mdu負加力=") + num(r.Mduh2)
          << q("Qdu負加力=") + num(r.Qduh2) << q("Mdu_Right=") + num(r.Mdu_Right) << q("Quh=") + num(r.Quh)
          << q("MQ判定正加力=") + ratio(r.Mduh1, r.Mdu_Right) << q("Q判定正加力=") + ratio(r.Qduh1, r.Quh)
          << q("MQ判定負加力=") + ratio(r.Mduh2, r.Mdu_Right) << q("Q判定負加力=") + ratio(r.Qduh2, r.Quh);
    return lines;
}

QString Get_DebugValueFileName(const QString &mark)
{
    QString safe = mark;
    // A mark comes from the catalogue: it must name a file, never a path.
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        safe.replace(c, QLatin1Char('_'));
    // For example, the mark "A/1" becomes "RadA_1.txt".
    return q("Rad") + safe + q(".txt");
}

bool Write_DebugValueFiles(const QString &folder, const SleeveJudgement &judgement, double diameter)
{
    const QDir dir(folder);
    // Each line is wrapped in double quotes; quotes inside a line are not escaped.
    const auto quoted = [](const QStringList &lines) {
        QStringList out;
        for (const QString &line : lines)
            out << QLatin1Char('"') + line + QLatin1Char('"');
        return out;
    };
    bool ok = true;
    QStringList all;
    // Each candidate gets its own file, and a failed write clears ok without stopping the loop.
    for (const SleeveCandidate &c : judgement.Candidates) {
        const QStringList lines = Make_DebugValueLines(c, diameter);
        // The absolute-folder comparison below skips any name that resolves elsewhere, and such a
        // candidate is also left out of AllInfo.txt.
        const QString path = dir.filePath(Get_DebugValueFileName(c.Mark));
        // Refuse a name that would land outside the folder.
        if (QFileInfo(path).absoluteDir() != QDir(dir.absolutePath())) {
            ok = false;
            continue;
        }
        // The write is evaluated before "&& ok", so an earlier failure never skips later files.
        ok = core::TextFile::writeLines(path, quoted(lines)) == core::FileStatus::Ok && ok;
        // value(1) yields an empty string if there are fewer than two lines.
        all << lines.value(1);
    }
    // AllInfo.txt is written even when some candidate files failed, and with no lines when there
    // are no candidates.
    return core::TextFile::writeLines(dir.filePath(q("AllInfo.txt")), quoted(all)) == core::FileStatus::Ok && ok;
}

} // namespace modDebug
