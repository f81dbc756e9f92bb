/*
 * Counts the openings of the chosen beams into the quantity items, per printed floor. It also
 * notes beam structures, axial flags, NG-kind slots and the beams that hold NG openings. Floors
 * are taken in tab order, and only those with PrintFlag 1 get a column. Before any beam is
 * scanned, the floor totals and every item's three count vectors grow by one, so all indexes line
 * up. An opening lands on a ring item matched by diameter and mark, or on the NG item of the first
 * group of its diameter that lists its NG kind. An opening that matches neither is not counted.
 */
#include "reports/quantity/RingQuantities.h"

#include "catalog/RingTypes.h"
#include "core/CADProc.h"
#include "engine/ResultCodes.h"
#include "evaluation/PitchNG.h"
#include "model/VelkorData.h"

namespace modPrint {

namespace {

// The flag slot of an NG code.
int flagSlot(quint8 code)
{
    // Several codes share slot 5, and every code not listed, 0 included, lands in slot 2. A pitch
    // result of 7, 8 or 16 thus sets slot 2 as well as slot 13, 14 or 15.
    switch (code) {
    case 2: return 9;
    case 3:
    case 4:
    case 10:
    case 13:
    case 15: return 5;
    case 5: return 1;
    case 12: return 6;
    case 14: return 7;
    default: return 2;
    }
}

// The ring item of the diameter's group named by the mark: among the ring
// models, or among the own-mark rings for ownMark; nullptr when none.
QuantityItem *ringItem(QuantityGroupList &list, double diameter, const QString &mark, bool ownMark,
                       QuantityDiameterGroup **group)
{
    if (mark.isEmpty())
        return nullptr; // unnamed positions match nothing
    for (QuantityDiameterGroup &g : list.Groups) {
        // The diameter matches within 0.001, so sizes differing only by float noise still find
        // their group.
        if (!zPBCADProc::ChkEqualTol(diameter, g.Diameter, 0.001))
            continue;
        // Ring models lie from index 1 up to just before FirstNGIndex. Own-mark rings lie from
        // FirstOwnMarkIndex through ItemCount. Example: FirstNGIndex 5 searches items 1 to 4.
        const int first = ownMark ? g.FirstOwnMarkIndex : 1;
        const int last = ownMark ? g.ItemCount() : g.FirstNGIndex - 1;
        for (int i = std::max(first, 0); i <= last; ++i) {
            if (g.Items[i].Name == mark) {
                *group = &g;
                return &g.Items[i];
            }
        }
    }
    return nullptr;
}

// The first group of the diameter that lists the NG kind; nullptr when none.
QuantityDiameterGroup *ngKindGroup(QuantityGroupList &list, double diameter, NGKind kind)
{
    for (QuantityDiameterGroup &g : list.Groups) {
        if (!zPBCADProc::ChkEqualTol(diameter, g.Diameter, 0.001))
            continue;
        // The group is returned as soon as any of its NG-range items has the kind. The caller then
        // counts on the item at FirstNGIndex, not on the item that matched.
        for (int i = std::max(g.FirstNGIndex, 0); i <= g.ItemCount(); ++i) {
            if (g.Items[i].Kind == kind)
                return &g;
        }
    }
    return nullptr;
}

void count(QuantityDiameterGroup &group, QuantityItem &item, int floor, quint8 kind, RingQuantities &r)
{
    group.HasCounts = true;
    // Only girder Kind 1 counts as a sub-beam; every other kind counts as main.
    if (kind == 1) {
        ++item.SubBeamCounts[floor];
        ++r.FloorSubHoleTotals[floor];
    } else {
        ++item.MainBeamCounts[floor];
        ++r.FloorMainHoleTotals[floor];
    }
    // FloorCounts always rises along with one of the other two, so it equals main plus sub on each
    // floor.
    ++item.FloorCounts[floor];
    ++r.FloorHoleTotals[floor];
}

} // namespace

void Collect_RingQuantities(const clsVELKORData &store, QuantityGroupList &list, const IdList &girderIds,
                            RingQuantities &r)
{
    // HasSBeam, HasSRCBeam, KindFlags and the floor vectors are not reset here, so values set
    // before the call remain.
    r.AxialPLFlag = 0;
    r.AxialVQFlag = 0;
    r.NGGirders.clear();
    for (const FloorRecord &floor : FloorsInTabOrder(store)) {
        if (floor.PrintFlag != 1)
            continue;

        // p is read before the appends below, so it indexes the entries they add. Example: the
        // third printed floor gives p 2, and every count vector is resized to 3.
        const int p = r.PrintedFloorCount();
        r.PrintedFloorIDs << floor.FloorID;
        r.PrintedFloorNames << floor.FloorName;
        r.FloorHoleTotals << 0;
        r.FloorMainHoleTotals << 0;
        r.FloorSubHoleTotals << 0;
        for (QuantityDiameterGroup &g : list.Groups) {
            for (QuantityItem &item : g.Items) {
                // Every item of every group is resized, shown or not, so any item can be indexed
                // by printed floor.
                item.FloorCounts.resize(p + 1);
                item.MainBeamCounts.resize(p + 1);
                item.SubBeamCounts.resize(p + 1);
            }
        }

        for (const qint32 girderId : girderIds) {
            GirderRecord girder;
            // The full ID list is scanned on each printed floor, and a beam of another floor waits
            // for its own floor's pass.
            if (!store.Get_Girder(girderId, girder) || girder.FloorID != floor.FloorID)
                continue;
            NGGirderEntry entry;
            entry.GirderID = girder.GirderID;
            if (girder.Structure == 1) {
                r.HasSBeam = true;
                if (girder.AxialPL == 1)
                    r.AxialPLFlag = 1;
                if (girder.AxialVQ == 1)
                    r.AxialVQFlag = 1;
            } else if (girder.Structure == 2) {
                r.HasSRCBeam = true;
            }
            for (const qint32 sleeveId : girder.SleeveIDs) {
                SleeveRecord s;
                if (!store.Get_Sleeve(sleeveId, s))
                    continue; // a stale ID must not count the previous opening again
                quint8 code = s.NGCode;
                // Only ringed openings get the pitch check again. A nonzero result replaces the
                // stored code, even a stored 0.
                if (s.RingNo > 0) {
                    QString ngText, governing;
                    if (const quint8 pitch = modDummy::Chk_SleevePitchNG(store, girder, s, ngText, governing)) {
                        code = pitch;
                        if (pitch == 7)
                            r.KindFlags[13] = true;
                        else if (pitch == 8)
                            r.KindFlags[14] = true;
                        else if (pitch == 16)
                            r.KindFlags[15] = true;
                    }
                }
                // An unmatched ring passes over, uncounted and not listed as NG.
                if (code == 0 && s.RingNo > 0) {
                    QuantityDiameterGroup *group = nullptr;
                    const QString mark = modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark);
                    const bool own = modVelkor::IsFreeTextType(quint8(s.RingNo));
                    if (QuantityItem *item = ringItem(list, s.RingSize, mark, own, &group))
                        count(*group, *item, p, girder.Kind, r);
                    continue;
                }
                // Openings with no ring (RingNo 0 or less) reach this point as NG even with code
                // 0, and take slot 2.
                entry.NGHoleIDs << s.SleeveID;
                r.KindFlags[size_t(flagSlot(code))] = true;
                // Counted on the item "NG" of a group that lists the opening's kind.
                if (QuantityDiameterGroup *ngGroup = ngKindGroup(list, s.Diameter, modVelkorCalc::Get_NGKind(code))) {
                    QuantityItem &ng = ngGroup->Items[ngGroup->FirstNGIndex];
                    // A counted NG item is marked shown, so it gets a row.
                    ng.Shown = true;
                    count(*ngGroup, ng, p, girder.Kind, r);
                }
            }
            // Entries follow the floors' order, then the order of girderIds.
            if (!entry.NGHoleIDs.isEmpty())
                r.NGGirders << entry;
        }
    }
}

} // namespace modPrint
