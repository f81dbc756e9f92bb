/*
 * For each catalogue diameter the beam's section admits, an opening at mid-span is evaluated with
 * Calc_SleeveAllRing in range-table mode, and one table row is added per ring type of that
 * diameter's generation that has a usable candidate. Each row takes its range texts from the
 * centre, start-end and finish-end result sets. typesOfGeneration fixes which types appear and in
 * what order, and shown strips the placeholder joint distance from the texts.
 */
#include "evaluation/InstallRange.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "engine/EngineArithmetic.h"
#include "evaluation/EvaluationDriver.h"
#include "model/VelkorData.h"

#include "core/CADProc.h"

namespace modDummy {

namespace {

// Zero joint distances become 0.000001 in the range-table build so that the
// zones exist; the texts must not show it.
QString shown(QString range)
{
    return range.remove(QStringLiteral(".000001"));
}

// Ring types per generation, in row order. An unknown generation gives no types, so its diameter
// is admitted but adds no rows.
QVector<quint8> typesOfGeneration(quint8 generation)
{
    switch (generation) {
    case 0: return {1, 2, 3, 4};
    case 1: return {5, 6};
    case 2: return {8, 9, 10, 11, 12};
    case 3: return {8, 9, 10, 11, 12, 13, 14};
    default: return {};
    }
}

} // namespace

int Make_InstallRangeTable(const clsVELKORData &store, const GirderRecord &girder, bool markNG,
                           InstallRangeOutputs &out)
{
    // The output is reset first because everything below appends or overwrites, so the web ranks
    // end as those of the last admitted diameter.
    out = InstallRangeOutputs{};
    InstallRangeTable &t = out.Table;
    QVector<double> sizes;
    const int sizeCount = gclsVelkor.Get_SizeList(sizes);

    double ratioD = 0, ratioU = 0, phi = 0;
    modVelkorCalc::Select_ByGirderKind(girder.Kind, girder.MaxHoleMainD, girder.MaxHoleMainU, girder.MaxHoleMainDia,
                                       girder.MaxHoleSubD, girder.MaxHoleSubU, girder.MaxHoleSubDia, ratioD, ratioU,
                                       phi);
    // The admitted d/H is U/D of the beam kind's largest-hole limit, or 2/3 when D is zero.
    const double ratio = ratioD == 0 ? 2.0 / 3.0 : ratioU / ratioD;
    const double H = girder.SectionCentre.H;

    EvaluationCall call;
    call.RangeTableMode = true;
    call.RangeTableRun = 1;

    for (int k = 1; k <= sizeCount; ++k) {
        const double d = sizes[k];
        bool admitted = false;
        // Structure 1 admits d/H up to the smaller of the ratio and phi/H, and nothing when H is
        // not positive. For example, H 600, ratio 2/3 and phi 300 give a limit of 0.5, so d up to
        // 300. Other structures admit d up to 0.7H and 0.4 of the RC depth; H 600 with depth 500
        // gives d up to 200.
        if (girder.Structure == 1) {
            if (H > 0) {
                double limit = ratio;
                if (phi / H < limit)
                    limit = phi / H;
                admitted = d / H <= limit;
            }
        } else {
            admitted = d <= 0.7 * H && d <= 0.4 * girder.RCDepth;
        }
        if (!admitted)
            continue;

        SleeveRecord opening;
        opening.Position = zPBCADProc::RoundEx(girder.Span / 2, 0, 0);
        opening.Diameter = d;
        opening.Height = H / 2;
        opening.AutoStress = 1;

        SleeveEvaluation mirrored;
        // A copy with the finish-end joint distance, member, section and RC depth moved into the
        // start slots yields the finish-end column. Without it, the finish column repeats the
        // start-end one.
        const bool mirror = girder.HasEnds == 1 && girder.EndMemberEnd == 1;
        if (mirror) {
            GirderRecord turned = girder;
            turned.JointDistStart = girder.JointDistEnd;
            turned.EndMemberStart = girder.EndMemberEnd;
            turned.SectionStart = girder.SectionEnd;
            turned.RCDepthStart = girder.RCDepthEnd;
            Calc_SleeveAllRing(store, call, turned, opening, mirrored);
            out.FinishWebRank = mirrored.End.WebRank;
        }
        SleeveEvaluation e;
        const int count = Calc_SleeveAllRing(store, call, girder, opening, e);
        out.WebRank = e.WebRank;
        out.CentreWebRank = e.Centre.WebRank;
        out.StartWebRank = e.End.WebRank;
        if (!mirror)
            out.FinishWebRank = out.StartWebRank;
        const ResultSet &finish = mirror ? mirrored.End : e.End;

        // The diameter is recorded before the rows, so it counts as admitted even if none of its
        // types yields a row.
        out.Admitted.append(d);
        if (count > 0 && e.count() > 0) {
            out.W = e.Candidates.front().Result.W;
            out.LoadCase = e.Candidates.front().Result.WCaseFigure;
        }

        for (quint8 type : typesOfGeneration(store.Get_RingGenerationBySize(d))) {
            int at = -1;
            // The first candidate of this type is taken. For generations 2 and 3, a candidate
            // whose centre minimum position was moved beyond the span is passed over.
            for (int i = 0; i < e.count(); ++i) {
                if (e.Candidates[i].Type != type)
                    continue;
                const RingCheckResult &centre = e.Centre.Results.value(i);
                const quint8 generation = store.Get_RingGenerationBySize(d);
                if ((generation == 2 || generation == 3) && centre.MinPositionMoved && centre.MinPosition > girder.Span)
                    continue;
                at = i;
                break;
            }
            if (at < 0)
                continue;
            t.Diameters << d;
            t.Types << type;
            t.Marks << modVelkor::Get_RingMark(d, type, QString());
            t.RangeCentre << shown(e.Centre.Results.value(at).RangeText);
            t.RangeStart << shown(e.End.Results.value(at).RangeText);
            t.RangeEnd << shown(finish.Results.value(at).RangeText);
            t.HeightCentre << e.Centre.HeightRanges.value(at);
            t.HeightStart << e.End.HeightRanges.value(at);
            t.HeightEnd << finish.HeightRanges.value(at);
            quint8 code = e.Candidates[at].Code;
            t.RealCodes << code;
            t.EndCodes << e.End.Codes.value(at);
            t.Results << e.Centre.Results.value(at);
            // Codes gets 13 when neither the centre nor the start range has text, while RealCodes
            // keeps the candidate's own code.
            if (t.RangeCentre.back().isEmpty() && t.RangeStart.back().isEmpty())
                code = 13;
            // Without automatic beam stresses, the ranges are blanked to a full-width space, and
            // the row is marked 13 only when markNG is set.
            if (girder.BeamAutoStress == 0) {
                t.RangeCentre.back() = QStringLiteral("　");
                t.RangeStart.back() = QStringLiteral("　");
                t.RangeEnd.back() = QStringLiteral("　");
                if (markNG)
                    code = 13;
            }
            t.Codes << code;
            ++t.Count;
        }
    }
    return int(out.Admitted.size());
}

} // namespace modDummy
