/*
 * Builds the data-link CSV records that Read_LinkCsv reads back: a header with the project date
 * and name, VER, ABSOL, the titles, one row per opening of the listed beams, and END.
 * Make_LinkCsvRecords studies a copy of the model; for each opening, Set_LinkCsvData fills the
 * beam's section slots and Study_LinkRow evaluates the rings, the pitch and the reported NG code.
 * For an NG of the Lh kind, Make_MoveComment runs trial positions through a LinkTrialStudy that
 * overwrites the evaluation, and states how far and to which side the opening should move.
 */
#include "csvlink/LinkExport.h"

#include "catalog/CatalogGlobals.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/CsvText.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "core/ProgramFolder.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "csvlink/LinkCsv.h"
#include "engine/ResultCodes.h"
#include "evaluation/EngineService.h"
#include "evaluation/RowVerdict.h"
#include "evaluation/StudyChoice.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"

namespace modPrint {

namespace {

using core::q;

QString num(double v)
{
    return core::NumberText(v);
}

// Names the grid-line side for a move back towards the end of the half the opening is in: the
// angle picks the pair of sides and startHalf picks one of the two, e.g. 90 in the start half
// gives " 下通り側に".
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

} // namespace

LinkTrialStudy DefaultLinkTrialStudy(const clsVELKORData &store)
{
    // The function keeps a reference to store, which must outlive it; each call clears out first,
    // so nothing from an earlier trial remains.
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
    // The separator goes only between two texts: adding "A" to an empty text gives "A", then
    // adding "B" gives "A、B".
    text = text.isEmpty() ? addition : text + q("、") + addition;
}

void Make_MoveComment(modDummy::SleeveEvaluation &e, const GirderRecord &girder, const SleeveRecord &sleeve,
                      QString &moveComment, QString &heightComment, const LinkTrialStudy &trial)
{
    moveComment.clear();
    heightComment.clear();
    // Both comments stay empty unless the overall NG is of the Lh kind.
    if (modVelkorCalc::Get_NGKind(e.OverallCode) != NGKind::Lh)
        return;
    if (e.Chosen > 0)
        moveComment = q("(") + modDummy::CandidateMark(e, e.Chosen) + q(")");

    double R = 0, u = 0;
    bool single = false;
    const auto first = [](const QString &range) {
        return zPBComProc::CDblSafe(range.split(q("～")).value(0));
    };
    const SleeveCandidate *chosen = e.chosen();
    const bool haveRange = chosen && !chosen->Result.RangeText.isEmpty();
    // The range reads "R～u" or "R～xoru": "300～450" gives R 300 and u 450 with single true;
    // "300～100or450" gives R 300 and u 450 with single false.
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
    // Q is the distance from the nearer end: with L 6000, Lh 2000 lies in the start half with Q
    // 2000, and Lh 5000 lies in the end half with Q 1000.
    const bool startHalf = L * 0.5 > Lh;
    double Q = startHalf ? Lh : L - Lh;
    bool inZone = false, trialPassed = false;
    int kept = 0;
    quint8 code = e.OverallCode;
    // A trial replaces the study; R follows the new chosen range as asked.
    const auto runTrial = [&](double p, const std::function<double(double)> &newR) {
        // Only the copy moves. A trial that fails keeps its chosen candidate and replaces the
        // comment with that candidate's mark, or with the NG name when there is none.
        SleeveRecord copy = sleeve;
        copy.Position = p;
        trial(girder, copy, e);
        code = e.OverallCode;
        if (code == 0) {
            trialPassed = true;
            return;
        }
        kept = e.Chosen;
        moveComment = e.Chosen != 0 ? q("(") + modDummy::CandidateMark(e, e.Chosen) + q(")") : modVelkorCalc::Get_NGName(code);
        const SleeveCandidate *c = e.chosen();
        if (c && c->Result.RangeText.split(q("～")).size() >= 2)
            R = newR(first(c->Result.RangeText));
    };
    // Inside the joint zone, codes 11 and 9 keep the chosen candidate without running a trial.
    const bool endCode = code == 11 || code == 9;
    if (haveRange) {
        if (startHalf) {
            // An opening within J1 of the start lies in the joint zone; a range reaching past J1,
            // or code 23, is tried again just past the joint, at J1 + 0.1.
            if (J1 > 0 && Q <= J1) {
                inZone = true;
                if (R > J1 || code == 23)
                    runTrial(J1 + 0.1, [](double f) { return f; });
                else if (endCode)
                    kept = e.Chosen;
            }
        } else if (J2 == 0) {
            // With no end joint, the start joint distance is taken off R when what remains still
            // lies beyond Q.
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
            // End half beyond the end joint with no start joint: J2 is taken off Q, and off R when
            // R exceeds it.
            Q -= J2;
            if (J2 > 0 && R > J2)
                R -= J2;
        } else if (chosen && chosen->Result.ZoneOffsetApplied && (R - J1) - (Q - J2) > 0) {
            R -= J1;
            Q -= J2;
        }

        // The distance still to move is R - Q, or u - Q when that is negative and an upper bound
        // exists; e.g. R 300, u 450, Q 350 gives -50, then 100.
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
        // A negative distance with a single range moves back towards the end. A passing trial or
        // code 23 gives only the distance that clears the joint, J - Q + 1, so J 500 and Q 300
        // give 201. Inside the zone a positive distance is given only when a candidate was kept.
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
    // Read from the evaluation as any trial left it: only an eccentricity NG of its chosen
    // candidate gives a height comment.
    if (now && modVelkorCalc::Get_NGKind(now->Code) == NGKind::Eccentricity)
        heightComment = q("(") + modDummy::CandidateMark(e, e.Chosen) + q(")") + q("Eの範囲(") + now->HeightRange + q(")");
}

QStringList Set_LinkCsvTitle(double ver)
{
    return csvlink::Get_LinkTitles(ver);
}

LinkRowStudy Study_LinkRow(const clsVELKORData &store, const GirderRecord &g, const SleeveRecord &sleeve,
                           const LinkTrialStudy &trial)
{
    LinkRowStudy study;
    modDummy::SleeveEvaluation e;
    modDummy::Calc_SleeveAllRing(store, {}, g, sleeve, e);
    // The result of the assigned ring, else of the chosen candidate, else
    // of the first.
    const RingCheckResult *result = nullptr;
    // Candidates are matched by type against the ring number assigned to the opening.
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
    if (result) {
        study.ResultW = result->W;
        study.CapacityNote = Chk_Note1(*result);
    }
    if (const SleeveCandidate *chosen = e.chosen()) {
        study.RingMark = modDummy::CandidateMark(e, e.Chosen);
        study.HeightRange = chosen->HeightRange;
    }

    // The pitch is checked only for an opening without a stored NG code.
    const modDummy::PitchFinding pitch =
        sleeve.NGCode == 0 ? modDummy::Find_PitchNG(store, g, sleeve) : modDummy::PitchFinding{};
    study.NGCode = modDummy::ReportedNGCode(sleeve, pitch);
    study.PitchText = pitch.Governing;
    // The move comment's trials replace the evaluation; nothing above reads
    // it afterwards.
    if (study.NGCode != ResultCode::PitchTwoD && !(e.OverallCode == 0 && e.count() > 0)) {
        const quint8 before = e.OverallCode;
        Make_MoveComment(e, g, sleeve, study.MoveComment, study.HeightComment, trial);
        // A non-empty move comment reports the overall code of the first evaluation, before any
        // trial changed it.
        if (!study.MoveComment.isEmpty())
            study.NGCode = before;
    }
    RingRecord ring;
    // A ring goes into the row only when there is no NG and Get_RingByMark returns more than 0 for
    // the opening's ring mark.
    if (study.NGCode == 0 && gclsVelkor.Get_RingByMark(sleeve.RingMark, ring) > 0)
        study.Ring = ring;
    return study;
}

QStringList Set_LinkCsvData(const clsVELKORData &store, double ver, const FloorRecord &floor, const GirderRecord &given,
                            const SleeveRecord &sleeve, const LinkTrialStudy &trial)
{
    // The study needs the section slots, which a stored beam does not keep.
    GirderRecord g = given;
    modMain::Set_GirSectionData(g);
    return Make_LinkRowView(ver, floor, g, sleeve, Study_LinkRow(store, g, sleeve, trial));
}

QVector<QStringList> Make_LinkCsvRecords(const clsVELKORData &given, double ver, const IdList &girderIds)
{
    // Every opening is studied; equal studies are answered once.
    modDummy::RunCacheScope cache;
    // The rows are written from a copy in which every opening carries the
    // model and verdict its study gives it, as the window and the reports
    // show it: an opening never studied (saved before a re-selection,
    // inserted or brought in by the data link) goes out with that verdict,
    // never with a stored "OK" nobody established.
    const clsVELKORData store = modDummy::StudiedCopy(given, girderIds);
    QVector<QStringList> records;
    FloorRecord project;
    // Floor 1 supplies the project date and name; Read_LinkCsv splits this header at its first
    // space to get the two back.
    store.Get_Floor(1, project, true);
    records << QStringList{q("// ") + project.ProjectDate + q(" ") + project.ProjectName};
    QString verText = num(ver);
    // A whole version gets ".0" appended to its text, so the VER cell always shows a decimal
    // point.
    if (ver == std::floor(ver))
        verText += q(".0");
    records << QStringList{q("VER"), verText};
    records << QStringList{q("ABSOL"), q("0"), q("0"), q("0")};
    records << Set_LinkCsvTitle(ver);
    // Built on the studied copy, which lives until the loop ends; the trial keeps a reference to
    // it.
    const LinkTrialStudy trial = DefaultLinkTrialStudy(store);
    for (const qint32 id : girderIds) {
        GirderRecord g;
        // Beams and openings that the store cannot return are skipped and give no row.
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
    // Read_LinkCsv stops reading at this record.
    records << QStringList{q("END")};
    return records;
}

QStringList Make_LinkCsvLines(const QVector<QStringList> &records)
{
    QStringList lines;
    // An empty record would give an empty line, so it is left out.
    for (const QStringList &r : records)
        if (!r.isEmpty())
            lines << core::CsvLine(r);
    return lines;
}

bool Write_LinkCsvFile(const clsVELKORData &store, double ver, const IdList &girderIds, const QString &path,
                       QString &writtenPath)
{
    const QVector<QStringList> records = Make_LinkCsvRecords(store, ver, girderIds);
    // writtenPath is set before the write, so it names the target even when writing fails and
    // false is returned.
    writtenPath = path.isEmpty() ? core::writableFile(q("CSVエクスポートテスト.csv")) : path;
    return core::TextFile::writeLines(writtenPath, Make_LinkCsvLines(records)) == core::FileStatus::Ok;
}

} // namespace modPrint
