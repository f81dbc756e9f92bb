#pragma once

#include "model/records/FloorRecord.h"
#include "model/records/IdList.h"
#include "model/records/SleeveRecord.h"
#include "print/PageFrame.h"

#include <QVector>

class clsVELKORData;

// The pages before a study's calculation pages: the study-overview pictures
// and the design-condition page; and the appendix pictures at the end of
// the quantity table, the installation range table and the NG proposal.
namespace modPrint {

// Whether some of the beams differ from the project's settings.
struct SpecialConditions
{
    bool LoadsDiffer = false;
    bool PlasticZoneDiffers = false;
    bool UltimateDiffers = false;
    bool TypesDiffer = false;
    quint8 FloorLoadUsed = 0; // 1: a beam without a direct load uses the floor-load criterion

    friend bool operator==(const SpecialConditions &, const SpecialConditions &) = default;
};

SpecialConditions Chk_SpecialConditions(const clsVELKORData &store, const IdList &girderIds, const FloorRecord &first);

// The design-condition page on the page that is open; the caller gives the
// page its page setup.
void Print_ConditionPage(print::ReportContext &context, const FloorRecord &first, const SpecialConditions &special);
// A check box at (x, y) and the text 300 twips to its right; white: a box
// that takes its place without showing.
void Draw_CheckItem(print::ReportContext &context, quint8 ticked, double x, double y, const QString &text,
                    bool white = false);

// True when the opening carries an R-type ring (type code 9); of a list,
// when one of them does.
bool Chk_RTypeRingUsed(const SleeveRecord &sleeve);
bool Chk_RTypeRingUsed(const QVector<SleeveRecord> &sleeves);

// The two overview pages of the second product line, each with its page
// setup; the flow stays on the second page. onlyPrintable: only openings
// marked for printing count, and only beams that have one.
void Print_SecondLineOverview(print::ReportContext &context, const clsVELKORData &store, bool onlyPrintable,
                              const IdList &girderIds, const FloorRecord &first, const QRectF &box, bool linkFlag,
                              const PrintSetting &setting);
void Print_SecondLineOverviewHole(print::ReportContext &context, const SleeveRecord &sleeve, const FloorRecord &first,
                                  const QRectF &box, bool linkFlag, const PrintSetting &setting);
void Draw_SecondLineOverview(print::ReportContext &context, bool rTypeUsed, const FloorRecord &first,
                             const QRectF &box, bool linkFlag, const PrintSetting &setting);

// The study-overview pages a report prints right after starting its own
// document, with the condition page where the edition has one; the last of
// them is open and set up when this returns.
void Print_StudyOverviewPages(print::ReportContext &context, const clsVELKORData &store, bool onlyPrintable,
                              const IdList &girderIds, const FloorRecord &first, bool linkFlag,
                              const PrintSetting &setting);

// The appendix variant 0 to 3: 1 for a pitch other than the standard, 2 for a
// plastic zone other than the standard; 0 outside the Type3 and Type4 lines.
quint8 Get_AppendixVariant(const FloorRecord &first);
void Draw_S造別紙3(print::ReportContext &context, int variant, double x, double y, double width, double height);
void Draw_ZNT適用範囲(print::ReportContext &context, int variant, double x, double y, double width, double height);

} // namespace modPrint
