#pragma once

#include "engine/RingCheckResult.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"
#include "print/PageFrame.h"
#include "print/PrintSurface.h"

// The pieces of the guide's capacity section and what they share.
namespace modPrint::guide {

struct CapacityRun
{
    print::ReportContext &context;
    const RingCheckResult &r; // rounded for print
    const FloorRecord &project;
    const GirderRecord &girder;
    const SleeveRecord &sleeve;
    bool ltUnequal = false; // the finish end has a joint distance of its own
    bool smallBeam = false; // judged for long-term loading only
    bool type4 = false;     // the second product line
    bool onePin = false;    // pinned at one end, studied by the new method

    print::PrintSurface &p() const { return *context.Printer; }
    double left() const { return context.Printer->MarginLeft(); }
    QString productWord() const;
    // A paragraph at the left margin, left aligned.
    void heading(const QString &text) const;
    void paragraph(const QString &text) const { p().Paragraph(text); }
    void blank(int count = 1) const;
    void picture(const char *key, double dx, double y) const;
};

// One row of a stress table: label, formula in words where no picture
// stands, value and unit.
struct StressRow
{
    const char *label;
    const char *text;
    double value;
    const char *unit;
};
// The rows below the labels, "=" and the value; the formula pictures go in
// the empty column after the labels (two columns wide with spanFormula,
// the sixth row's words then in the second of them).
void Print_StressTable(const CapacityRun &run, const QString &format, const QVector<StressRow> &rows, bool spanFormula);

// The governing basis of w after "本検討では、", and the lines of the
// bases considered (the plastic zone not for small beams).
QString Get_WBasisText(int basis);
QStringList Get_WBasisLines(const RingCheckResult &r, bool smallBeam);

// The long-term stresses at the opening: the basis of w, w and I, the
// diagram and Mdl, Qdl with their formulas.
void Print_LongTermStresses(const CapacityRun &run);
// The branch of beams that are no one-pin beams of the new method.
void Print_OtherBeamStresses(const CapacityRun &run);
// The branch of one-pin beams studied by the new method.
void Print_OnePinStresses(const CapacityRun &run);
// The moment-shear ratio cell of a short-term or ultimate row: "-" for a
// zero ratio beside a shear ratio above 1, else the ratio.
QString Get_MQRatioCell(double mq, double shear);
// "(4)判定" with its formula rows: 1 (long-term) or 3.
void Print_JudgementHeading(const CapacityRun &run, int rows);
// "(1)": the capacities of the reinforced opening, long-term only for a
// small beam.
void Print_ReinforcedCapacities(const CapacityRun &run);
// The judgement table of 4 (long-term only) or 10 rows; mdl and qdl are the
// long-term stresses it sets against the capacities.
void Print_JudgementTable(const CapacityRun &run, int rows, double mdl, double qdl);
// The unit line and the notes of the shear factor and the safety factor.
void Print_UnitAndSafetyLines(const CapacityRun &run);
// Those, then the axial-force notes.
void Print_ClosingLines(const CapacityRun &run);
// A small beam: the long-term judgement right after its stresses.
void Print_SmallBeamJudgement(const CapacityRun &run);
// The other beams: the judgement of all three states on a page of its own.
void Print_JudgementPage(const CapacityRun &run);

} // namespace modPrint::guide
