#include "evaluation/BatchReselect.h"

#include "engine/ResultPrint.h"
#include "evaluation/BeamPass.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "state/Progress.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace modDummy {

QString Make_NoteList(int count, const QVector<quint8> &numbers, const QString &prefix)
{
    return modVelkorCalc::Make_NoteText(count, numbers, prefix);
}

QString Make_NoteList(int count, const QVector<quint8> &numbers, const QString &prefix, bool mark)
{
    if (count <= 0)
        return {};
    const QString marked = modVelkorCalc::Make_NoteText(count, numbers, prefix);
    return mark ? marked : prefix + marked.mid(prefix.size() + 1);
}

namespace {

// An opening's stored ring data as its new evaluation gives it.
void reselect(SleeveRecord &sleeve, const SleeveEvaluation &e)
{
    if (e.OverallCode == 0) {
        const auto passing = std::find_if(e.Candidates.cbegin(), e.Candidates.cend(),
                                          [](const SleeveCandidate &c) { return c.Code == 0; });
        if (passing != e.Candidates.cend()) {
            sleeve.RingNo = passing->Type;
            sleeve.RingSize = e.Diameter;
            sleeve.RingMark = passing->Mark;
            sleeve.NGCode = 0;
            sleeve.NoteText1.clear();
            sleeve.NoteText2.clear();
        } else {
            // No candidate at all: an assignment the conditions no longer
            // offer is not kept.
            sleeve.RingNo = 0;
            sleeve.RingSize = 0;
            sleeve.RingMark.clear();
        }
        return;
    }
    sleeve.NGCode = e.OverallCode;
    sleeve.RingNo = 0;
    // An NG opening carries no ring: its mark would still be read by the
    // pitch check and the NG re-check.
    sleeve.RingSize = 0;
    sleeve.RingMark.clear();
    if (e.count() > 0) {
        const RingCheckResult &first = e.Candidates.front().Result;
        sleeve.NoteText1 = Make_NoteList(first.PlacementCodeCount(), first.PlacementCodes, QString());
        sleeve.NoteText2 = Make_NoteList(first.PlacementList2Count(), first.PlacementList2, QString());
    } else {
        sleeve.NoteText1.clear();
        sleeve.NoteText2.clear();
    }
}

// The evaluations of a beam's openings that take a new ring: unlocked, with
// computed stresses. Only what the new ring data is made of is kept.
struct BeamEvaluations
{
    QVector<qint32> SleeveIds;
    QVector<SleeveEvaluation> Evaluations;
};

} // namespace

void ReSelect_AllRing(clsVELKORData &store, state::Progress *progress, int threads)
{
    const EvaluationCall call; // no candidates flag, no filter, no remedies
    // Runs that repeat across the project are answered once.
    const RunCacheScope cache(RunCacheScope::PassLimit);
    const qint32 count = store.Get_GirderCount();
    state::ProgressReport report(progress, QStringLiteral("一括再引当て"), count);
    std::vector<BeamEvaluations> beams(static_cast<std::size_t>(count));
    const auto gather = [&](const clsVELKORData &project, qint32 item) {
        GirderRecord girder;
        if (!project.Get_Girder(item + 1, girder, true))
            return;
        modMain::Set_GirSectionData(girder);
        BeamEvaluations &beam = beams[std::size_t(item)];
        for (const qint32 id : girder.SleeveIDs) {
            SleeveRecord sleeve;
            if (!project.Get_Sleeve(id, sleeve) || sleeve.RingLock != 0 || sleeve.AutoStress != 1)
                continue;
            SleeveEvaluation e;
            Calc_SleeveAllRing(project, call, girder, sleeve, e);
            e.Centre = e.End = e.StartZone = e.FinishZone = ResultSet{};
            beam.SleeveIds << id;
            beam.Evaluations << std::move(e);
        }
    };
    const auto apply = [&](qint32 item) {
        const BeamEvaluations beam = std::exchange(beams[std::size_t(item)], {});
        for (qsizetype k = 0; k < beam.SleeveIds.size(); ++k) {
            SleeveRecord sleeve;
            if (!store.Get_Sleeve(beam.SleeveIds[k], sleeve))
                continue;
            reselect(sleeve, beam.Evaluations[k]);
            store.Edit_Sleeve(sleeve, nullptr, true);
        }
    };
    RunBeamPass(store, count, gather, apply, &report, threads);
}

} // namespace modDummy
