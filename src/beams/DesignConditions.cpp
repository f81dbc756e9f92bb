/*
 * Moves the project's design conditions between floor record 1 and the dialog's texts and
 * switches, checks them on OK, and writes them back to the store. LoadConditionInputs formats each
 * number as text and each 1/0 code as a switch; ApplyConditionInputs reads them back over a copy
 * of the given record and stops at the first failed pitch check with a message and the box to
 * focus; StoreConditions then saves the floor and copies its shared values into every beam. The
 * remaining functions are small rules and texts for the per-beam and axial-force dialogs.
 */
#include "beams/DesignConditions.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "model/VelkorData.h"

namespace beams {

namespace {

QString plain(double v)
{
    return core::NumberText(v);
}

QString factor(double v)
{
    // Always shown with exactly two decimals, e.g. 1.2 gives "1.20".
    return QString::number(zPBComProc::RoundCy(v, 2, 0), 'f', 2);
}

double number(const QString &text)
{
    return zPBComProc::CDblSafe(text);
}

quint8 tick(bool on)
{
    return on ? 1 : 0;
}

} // namespace

ConditionInputs LoadConditionInputs(const FloorRecord &f)
{
    ConditionInputs in;
    in.PitchRatioS = plain(f.PitchRatioS);
    in.PitchDepthRatioS = plain(f.PitchDepthRatioS);
    in.PitchValueS = plain(f.PitchValueS);
    // An SRC pitch within 0.001 of 3.0 counts as the default and leaves its text empty, e.g.
    // 3.0005 is the default while 3.5 is shown as given.
    in.PitchSRCGiven = !zPBCADProc::ChkEqualTol(f.PitchRatioSRC, 3.0, 0.001);
    if (in.PitchSRCGiven)
        in.PitchRatioSRC = plain(f.PitchRatioSRC);
    in.MainU = plain(f.MaxHoleMainU);
    in.MainD = plain(f.MaxHoleMainD);
    in.MainDia = plain(f.MaxHoleMainDia);
    in.SubU = plain(f.MaxHoleSubU);
    in.SubD = plain(f.MaxHoleSubD);
    in.SubDia = plain(f.MaxHoleSubDia);
    in.WebWTRatio = f.WebWTRatioCheck == 1;
    in.Depth = f.DepthCheck == 1;
    in.PlasticZone = f.PlasticZoneCheck == 1;
    in.PlasticZoneGiven = f.PlasticZoneGiven == 1;
    in.PlasticZone_D = plain(f.PlasticZone_D);
    in.PlasticZone_L0 = plain(f.PlasticZone_L0);
    in.PlasticZoneValue = plain(f.PlasticZoneValue);
    in.Ultimate = f.UltimateCheck == 1;
    in.ShearFactor = factor(f.ShearFactor);
    in.UltimateFactor = factor(f.UltimateFactor);
    in.CheckRatio = factor(f.CheckRatio);
    in.NGNoDisp = f.NGNoDisp == 1;
    in.UseTypeS = f.UseTypeS == 1;
    in.UseTypeB = f.UseTypeB == 1;
    in.UseTypeRS = f.UseTypeRS == 1;
    in.UseTypeBS = f.UseTypeBS == 1;
    // One switch per standard remark, in record order, on only for a tick of 1.
    for (const StdRemark &r : f.Remarks.StdRemarks)
        in.Remarks << (r.Tick == 1);
    QStringList lines;
    for (const QString &line : f.Remarks.FreeRemarks)
        lines << line;
    in.FreeText = lines.join(QStringLiteral("\r\n"));
    return in;
}

ConditionsOutcome ApplyConditionInputs(const FloorRecord &first, const ConditionInputs &in, qint16 selectMode,
                                       qint16 kataPinMode)
{
    ConditionsOutcome out;
    FloorRecord f = first;
    f.PitchRatioS = number(in.PitchRatioS);
    // The S pitch is checked first; on failure nothing further is read, Accepted stays false and
    // Floor stays default.
    if (f.PitchRatioS < 1.5) {
        out.Message = QStringLiteral("S造の連続孔ピッチPは 1.5d 以上の数値を入力して下さい。");
        out.Focus = QStringLiteral("txtVQ_Pitch_1");
        return out;
    }
    f.PitchDepthRatioS = number(in.PitchDepthRatioS);
    f.PitchValueS = number(in.PitchValueS);
    if (in.PitchSRCGiven) {
        const double v = number(in.PitchRatioSRC);
        // The SRC pitch is checked only when given; otherwise the record stores exactly 3.0.
        if (v < 3.0) {
            out.Message = QStringLiteral("SRC造の連続孔ピッチPは 3.0d 以上の数値を入力して下さい。");
            out.Focus = QStringLiteral("txtVQ_PitchSRC");
            return out;
        }
        f.PitchRatioSRC = v;
    } else {
        f.PitchRatioSRC = 3.0;
    }
    // What remains of two former inputs: a tributary switch and one of two limits of d/D.
    f.HalfTributary = first.HalfTributary == 0 ? 0 : 1;
    f.WebWTRatioCheck = tick(in.WebWTRatio);
    f.DepthCheck = tick(in.Depth);
    f.PlasticZoneCheck = tick(in.PlasticZone);
    f.HoleRatioLimit = zPBCADProc::ChkEqualTol(first.HoleRatioLimit, 2.0 / 3.0, 0.001) ? 2.0 / 3.0 : 0.5;
    f.MaxHoleMainU = number(in.MainU);
    f.MaxHoleMainD = number(in.MainD);
    f.MaxHoleMainDia = number(in.MainDia);
    f.MaxHoleSubU = number(in.SubU);
    f.MaxHoleSubD = number(in.SubD);
    f.MaxHoleSubDia = number(in.SubDia);
    f.UltimateCheck = tick(in.Ultimate);
    f.ShearFactor = number(in.ShearFactor);
    f.UltimateFactor = number(in.UltimateFactor);
    f.CheckRatio = number(in.CheckRatio);
    f.UseTypeB = tick(in.UseTypeB);
    f.UseTypeS = tick(in.UseTypeS);
    f.UseTypeRS = tick(in.UseTypeRS);
    f.UseTypeBS = tick(in.UseTypeBS);
    f.NGNoDisp = tick(in.NGNoDisp);
    f.PlasticZoneGiven = tick(in.PlasticZoneGiven);
    f.PlasticZone_D = number(in.PlasticZone_D);
    f.PlasticZone_L0 = number(in.PlasticZone_L0);
    f.PlasticZoneValue = number(in.PlasticZoneValue);
    f.VelkorSelectMode = selectMode;
    f.KataPinMode = kataPinMode;
    // Ticks are copied only for the shorter of the two lists, so extra remarks in the record keep
    // their ticks.
    for (int i = 0; i < f.Remarks.StdRemarks.size() && i < in.Remarks.size(); ++i)
        f.Remarks.StdRemarks[i].Tick = tick(in.Remarks[i]);
    // Splitting an empty text gives one empty line, so the free remarks never end up empty.
    const QStringList lines = in.FreeText.split(QStringLiteral("\r\n"));
    f.Remarks.FreeRemarks = QVector<QString>(lines.begin(), lines.end());
    out.Accepted = true;
    out.Floor = f;
    return out;
}

void StoreConditions(clsVELKORData &store, const FloorRecord &f)
{
    store.Edit_Floor(f, true);
    // Beams are read from 1 to the count; one that cannot be read is skipped. The SRC pitch and
    // the check switches are not copied and stay on the floor record alone.
    for (qint32 i = 1; i <= store.Get_GirderCount(); ++i) {
        GirderRecord g;
        if (!store.Get_Girder(i, g, true))
            continue;
        g.PitchRatioS = f.PitchRatioS;
        g.PitchDepthRatioS = f.PitchDepthRatioS;
        g.PitchValueS = f.PitchValueS;
        g.HalfTributary = f.HalfTributary;
        g.HoleRatioLimit = f.HoleRatioLimit;
        g.MaxHoleMainU = f.MaxHoleMainU;
        g.MaxHoleMainD = f.MaxHoleMainD;
        g.MaxHoleMainDia = f.MaxHoleMainDia;
        g.MaxHoleSubU = f.MaxHoleSubU;
        g.MaxHoleSubD = f.MaxHoleSubD;
        g.MaxHoleSubDia = f.MaxHoleSubDia;
        store.Edit_Girder(g, true);
    }
}

bool EffectiveSetting(quint8 choice, quint8 projectSetting)
{
    // Choice 0 follows the project, 1 is off, any other value is on, e.g. 0 with project 1 gives
    // true, 0 with project 0 false, 1 false, 2 true.
    return choice == 0 ? projectSetting == 1 : choice != 1;
}

QString AxialLimitText(double ny)
{
    // A quarter of Ny, rounded, e.g. Ny 600 gives "0.25Ny=150kN".
    return QStringLiteral("0.25Ny=") + core::NumberText(zPBComProc::RoundCy(0.25 * ny, 1, 0)) + QStringLiteral("kN");
}

QString AxialRatioText(double n, double ny)
{
    // A Ny of exactly 0 gives empty text and no division; e.g. N 150 and Ny 600 give "0.25Ny".
    if (ny == 0)
        return QString();
    return core::NumberText(zPBComProc::RoundCy(n / ny, 2, 0)) + QStringLiteral("Ny");
}

} // namespace beams
