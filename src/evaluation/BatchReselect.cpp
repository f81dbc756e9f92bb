#include "evaluation/BatchReselect.h"

#include "engine/ResultPrint.h"
#include "evaluation/EvaluationCache.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"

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

void ReSelect_AllRing(clsVELKORData &store)
{
    const EvaluationCall call; // no candidates flag, no filter, no remedies
    // Runs that repeat across the project are answered once.
    const EvaluationCache::Scope cache;
    for (qint32 g = 1; g <= store.Get_GirderCount(); ++g) {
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
                const int passing = int(e.Real.Codes.indexOf(0));
                if (passing >= 0) {
                    sleeve.RingNo = e.Types[passing];
                    sleeve.RingSize = e.Diameter;
                    sleeve.RingMark = e.Marks[passing];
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
                if (!e.Real.Results.isEmpty()) {
                    const RingCheckResult &first = e.Real.Results.front();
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
