/*
 * Builds the rows of the NG-opening table. For each listed beam it loads the beam, evaluates each
 * listed NG opening with Get_HoleNGInfo, and hands the result to Add_NGOpeningRow, which picks the
 * judgement, cause and remedy texts by NG kind. The Lh_NG openings of a beam share one spacing
 * proposal from Make_NGProposal, made at the first such opening, whose planned position replaces
 * the opening's own move. Each appended row is stamped with its beam and opening IDs so the table
 * printer can reload those records.
 */
#include "reports/ngproposal/NGHoleRows.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "state/ModMain.h"

#include <exception>
#include <optional>

namespace modPrint {

namespace {

using core::q;

// Lh_NG remedies, indexed by the first Lh cause code less one (codes 1 to 3); entry 0 is also the
// remedy when the opening has no cause codes.
const char *const kLhRemedies[3] = {
    "耐力が不足するため、\"Lhの範囲\" へ変更して下さい。",
    "塑性化領域内の規定を満たさないため、塑性化領域外となる \"Lhの範囲\" へ変更して下さい。",
    "梁端部の納まり規定より、\"Lhの範囲\" へ変更して下さい。",
};

// The remedy of the width-thickness, beam-depth and axial kinds, none of which has a ring that
// applies.
QString noRing()
{
    return q("適用できるベルコールがありません");
}

// The pitch remedy of a P_NG row: one text, or the previous and the next
// with an empty line between.
void pitchRemedies(const modMain::HolePitchInfo &pitch, int place, int count, NGTableRow &row)
{
    // Both texts are built up front; the opening's place among the beam's NG openings decides
    // which are used.
    const QString next = Get_PitchText(false, pitch.NextPitch);
    const QString prev = Get_PitchText(true, pitch.PrevPitch);
    // Cleared so that only the middle case below leaves a second text and its gap.
    row.Remedy2.clear();
    row.Remedy2Gap = false;
    // Place 1 has only a next pitch, the last place only a previous one. In between, a previous
    // pitch that is not NG gives the next text, and a NextPitch of 0 gives the previous one;
    // otherwise both are shown. Example: count 3, place 2, PrevNG true, NextPitch 120 gives the
    // previous text, an empty line, then the next text.
    if (place == 1)
        row.Remedy = next;
    else if (place == count)
        row.Remedy = prev;
    else if (!pitch.PrevNG)
        row.Remedy = next;
    else if (pitch.NextPitch == 0)
        row.Remedy = prev;
    else {
        row.Remedy = prev;
        row.Remedy2 = next;
        row.Remedy2Gap = true;
    }
}

// The one pitch text of an e_NG row.
QString eccentricityPitch(const modMain::HolePitchInfo &pitch, int place, int count)
{
    // Only one pitch text fits an e_NG row because it becomes Remedy2. The first place takes the
    // next pitch; the last place, or one whose previous pitch is NG, takes the previous pitch; any
    // other place takes the next.
    if (place == 1)
        return Get_PitchText(false, pitch.NextPitch);
    if (place == count || pitch.PrevNG)
        return Get_PitchText(true, pitch.PrevPitch);
    return Get_PitchText(false, pitch.NextPitch);
}

} // namespace

QString Get_NotApplicableText(int methodType)
{
    // Method type 4 gets the two-method text; every other value gets the one-method text.
    return methodType == 4 ? q("ベルコールⅢ,サルドーラ工法適用不可") : q("ベルコールⅢ工法適用不可");
}

MoveSides Get_MoveSides(const GirderRecord &girder)
{
    // A grid-line text that names both end grids: the end grid the move goes towards.
    QString start, finish;
    // With both end grids known, positive moves point to the finish grid and negative moves to the
    // start grid.
    if (modMain::Get_EndGridNames(girder, start, finish))
        return MoveSides{finish + q("通り側に"), start + q("通り側に")};
    // Otherwise each side uses its neighbouring grid name on its own, and a missing name falls
    // back to a plain end or start text.
    QString forward, base;
    modMain::Get_NeighbourToriNames(girder, forward, base);
    return MoveSides{forward.isEmpty() ? q("終端側に") : forward + q("通り側に"),
                     base.isEmpty() ? q("始端側に") : base + q("通り側に")};
}

QString Get_PitchText(bool previous, double pitch)
{
    // The pitch is rounded with Round_Int before formatting, so 149.6 prints as 150.
    return (previous ? q("連続孔↑のピッチを") : q("連続孔↓のピッチを")) + core::NumberText(modMain::Round_Int(pitch))
           + q("mm以上取ってください");
}

bool Add_NGOpeningRow(NGRowList &rows, const modMain::HoleNGInfo &info, int place, int count,
                      const MoveSides &sides, const QString &notApplicable)
{
    // Either flag marks a pitch fault beside the main kind; only the e_NG branch reads it.
    const bool pitchFault = info.PitchOnly || info.PitchToo;
    NGRowHead head;
    head.Kind = info.Kind;
    switch (info.Kind) {
    // HeightText, when it is not empty, overrides the fixed change-height remedy. A pitch fault
    // adds P_NG as the second judgement and cause, with its pitch text as Remedy2.
    case NGKind::Eccentricity: {
        head.Judge = q("e_NG");
        head.Cause = head.CauseList = q("高さ");
        QString remedy2;
        if (pitchFault) {
            head.Judge2 = q("P_NG");
            head.Cause2 = q("ピッチ");
            remedy2 = eccentricityPitch(info.Pitch, place, count);
        }
        Add_NGHoleRow(rows, head, q("高さEを \"Eの範囲\" へ変更して下さい。"), remedy2, info.HeightText, false);
        return true;
    }
    case NGKind::WidthThickness:
        head.Judge = q("幅厚比NG");
        head.Cause = head.CauseList = q("幅厚比");
        Add_NGHoleRow(rows, head, noRing(), {}, {}, false);
        return true;
    case NGKind::Pitch: {
        head.Judge = q("P_NG");
        head.Cause = head.CauseList = q("ピッチ");
        // Appended with empty remedies, then filled in place through the returned reference.
        NGTableRow &row = Add_NGHoleRow(rows, head, {}, {}, {}, false);
        pitchRemedies(info.Pitch, place, count, row);
        return true;
    }
    case NGKind::BeamDepth:
        head.Judge = q("はり成_NG");
        head.Cause = head.CauseList = q("はり成");
        Add_NGHoleRow(rows, head, noRing(), {}, {}, false);
        return true;
    case NGKind::Axial:
        head.Judge = q("N_NG");
        head.Cause = head.CauseList = q("軸力範囲");
        Add_NGHoleRow(rows, head, noRing(), {}, {}, false);
        return true;
    case NGKind::Lh: {
        QString remedy2;
        // e_NG rides along as the second judgement only when both LhAndE is set and a height text
        // exists.
        if (info.LhAndE && !info.HeightText.isEmpty()) {
            head.Judge2 = q("e_NG");
            head.Cause2 = q("高さ");
            remedy2 = info.HeightText;
        }
        const QVector<quint8> &codes = info.Notes1;
        QString defaultRemedy = q(kLhRemedies[0]);
        QString suffix;
        // Without codes, CauseList stays empty and CauseCount keeps NGRowHead's 1, so the table
        // prints Cause.
        if (codes.isEmpty()) {
            head.Judge = q("Lh_NG");
            head.Cause = q("耐力");
        } else {
            // CauseCount n decides the printed cell: with n = 1 the table prints Cause, with more
            // it prints CauseList.
            const int n = int(codes.size());
            head.Judge = Get_NGNoteText(n, codes, q("Lh_NG"));
            head.CauseList = Get_NGCauseText2(n, codes);
            head.CauseCount = n;
            static const char *const causes[3] = {"耐力", "塑性化領域", "納まり"};
            const int first = codes.front();
            // A first code outside 1 to 3 gives no row, and the caller then stamps no IDs.
            if (first < 1 || first > 3)
                return false;
            head.Cause = q(causes[first - 1]);
            defaultRemedy = q(kLhRemedies[first - 1]);
            // PZCountNG wins over PZDiameterNG, and PZCountSRCNG, checked last, overrides both.
            if (info.Result.PZCountNG == 1)
                suffix = q("(孔3箇所以上)");
            else if (info.Result.PZDiameterNG == 1)
                suffix = q("(孔径合計＞2/3D)");
            if (info.Result.PZCountSRCNG == 1)
                suffix = q("(孔2箇所以上)");
        }
        // The proposal's move replaces defaultRemedy when MoveFound is set; the suffix follows
        // either text.
        Add_MoveOKRow(rows, head, defaultRemedy, suffix, remedy2, false, info.Remedy, sides);
        return true;
    }
    case NGKind::General: {
        const QVector<quint8> &codes = info.Notes2;
        // cause stays 0 when there are no codes, so Add_ChangeDiaRow takes none of its cause-6
        // branch.
        int cause = 0;
        QString remedy2;
        if (codes.isEmpty()) {
            head.Judge = q("NG");
            head.Cause = head.CauseList = q("その他");
        } else {
            const int n = int(codes.size());
            head.Judge = Get_NGNoteText(n, codes, q("NG"));
            head.CauseList = Get_NGCauseText(n, codes);
            head.CauseCount = n;
            cause = codes.front();
            static const char *const causes[6] = {"耐力", "孔径比", "高さ納まり", "軸力規定", "指定応力", "その他"};
            if (cause < 1 || cause > 6)
                return false;
            head.Cause = q(causes[cause - 1]);
            const QString outside = q("孔が梁外にあります");
            // Only cause 1 with exactly the out-of-beam height text puts that text in Remedy2.
            if (cause == 1 && info.HeightText == outside)
                remedy2 = outside;
        }
        // notApplicable is the default remedy for every cause, and it is also the leading
        // alternative for cause 6.
        Add_ChangeDiaRow(rows, cause, cause == 6 ? notApplicable : QString(), head, notApplicable, remedy2, false,
                         info.Remedy, sides);
        return true;
    }
    // The other kinds have no remedy in this table.
    case NGKind::None:
    // These kinds return false, so the opening gets no row.
    case NGKind::PitchEdge:
    case NGKind::Shear:
    case NGKind::Plastic:
    case NGKind::Unreinforced:
    case NGKind::Unknown:
        return false;
    }
    // Reached only by an NGKind value that none of the cases covers.
    return false;
}

NGRowList Gather_NGHoleRows(const clsVELKORData &store, const QVector<NGGirderEntry> &ngGirders,
                            const QString &notApplicable)
{
    NGRowList rows;
    for (const NGGirderEntry &entry : ngGirders) {
        // Each beam has its own try. An exception skips the rest of that beam, but rows already
        // appended for it stay in the list.
        try {
            GirderRecord girder;
            if (!store.Get_Girder(entry.GirderID, girder))
                continue;
            const MoveSides sides = Get_MoveSides(girder);
            // The beam's proposal spaces its Lh_NG openings; it is made
            // once, when the first of them is met.
            std::optional<modMain::NGProposal> proposal;
            QVector<SleeveRecord> openings;
            // count and place j include IDs that fail to load, so an opening keeps its place
            // number even when an earlier one is lost.
            const int count = int(entry.NGHoleIDs.size());
            for (int j = 1; j <= count; ++j) {
                SleeveRecord sleeve;
                if (!store.Get_Sleeve(entry.NGHoleIDs[j - 1], sleeve))
                    continue;
                modMain::HoleNGInfo info;
                modMain::Get_HoleNGInfo(store, girder, sleeve, info);
                if (info.Kind == NGKind::Lh) {
                    if (!proposal) {
                        // The proposal's Ends and Positions are indexed in parallel with this list
                        // of the beam's openings.
                        openings = store.Get_SleevesOf(girder);
                        proposal.emplace();
                        modMain::Make_NGProposal(store, girder, openings, *proposal);
                    }
                    // Searched only when the proposal succeeded (Done); k is this opening's index
                    // in the beam's list.
                    for (int k = 0; proposal->Done && k < openings.size(); ++k) {
                        if (openings[k].SleeveID != sleeve.SleeveID)
                            continue;
                        // An opening the proposal did not place keeps its own move.
                        const quint8 end = proposal->Ends.value(k);
                        // End 1 measures from the start; end 2 measures from the far end and is
                        // converted with Span. Move is target less current position. Example: end
                        // 2, Span 6000, position 1500, sleeve at 4000 gives target 4500 and a move
                        // of +500.
                        if (end == 1 || end == 2) {
                            const double at = end == 1 ? proposal->Positions[k] : girder.Span - proposal->Positions[k];
                            info.Remedy.MoveFound = true;
                            info.Remedy.Move = at - sleeve.Position;
                        }
                        break;
                    }
                }
                // IDs are stamped only when a row was added; otherwise rows.last() belongs to an
                // earlier opening.
                if (Add_NGOpeningRow(rows, info, j, count, sides, notApplicable)) {
                    rows.last().GirderID = girder.GirderID;
                    rows.last().SleeveID = sleeve.SleeveID;
                }
            }
        } catch (const std::exception &) {
            // A beam whose step fails is left out; the others still get their rows.
        }
    }
    return rows;
}

} // namespace modPrint
