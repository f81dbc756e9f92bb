#include "evaluation/BatchReselect.h"

#include "engine/ResultPrint.h"
#include "evaluation/EngineService.h"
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

void ReSelect_AllRing(clsVELKORData &store, state::Progress *progress)
{
    const EvaluationCall call; // no candidates flag, no filter, no remedies
    // Runs that repeat across the project are answered once.
    const RunCacheScope cache;
    state::ProgressReport report(progress, QStringLiteral("一括再引当て"), store.Get_GirderCount());
    for (qint32 g = 1; g <= store.Get_GirderCount(); ++g) {
        report.step();
        GirderRecord girder;
        if (!store.Get_Girder(g, girder, true))
            continue;
        modMain::Set_GirSectionData(girder);
        const IdList ids = girder.SleeveIDs;
        for (qint32 id : ids) {
            SleeveRecord sleeve;
            if (!store.Get_Sleeve(id, sleeve) || sleeve.RingLock != 0)
                continue;
            SleeveEvaluation e;
            Calc_SleeveAllRing(store, call, girder, sleeve, e);
            if (sleeve.AutoStress != 1)
                continue;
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
                    // No candidate at all: an assignment the conditions no
                    // longer offer is not kept.
                    sleeve.RingNo = 0;
                    sleeve.RingSize = 0;
                    sleeve.RingMark.clear();
                }
            } else {
                sleeve.NGCode = e.OverallCode;
                sleeve.RingNo = 0;
                // An NG opening carries no ring: its mark would still be read
                // by the pitch check and the NG re-check.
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
            store.Edit_Sleeve(sleeve, nullptr, true);
        }
    }
}

} // namespace modDummy
