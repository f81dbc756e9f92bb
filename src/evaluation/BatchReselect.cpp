#include "evaluation/BatchReselect.h"

#include "engine/ResultPrint.h"
#include "evaluation/BeamPass.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "state/Progress.h"

#include <algorithm>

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

} // namespace

void ReSelect_AllRing(clsVELKORData &store, state::Progress *progress, int threads)
{
    state::ProgressReport report(progress, QStringLiteral("一括再引当て"), store.Get_GirderCount());
    OpeningPass pass; // no candidates flag, no filter, no remedies
    // Unlocked openings with computed stresses take a new ring.
    pass.Takes = [](const SleeveRecord &s) { return s.RingLock == 0 && s.AutoStress == 1; };
    pass.Change = reselect;
    RunOpeningPass(store, pass, &report, threads);
}

} // namespace modDummy
