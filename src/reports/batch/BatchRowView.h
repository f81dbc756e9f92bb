#pragma once

#include "engine/NGKind.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/RowVerdict.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// One opening's row of the batch-style selection table, derived from the
// records and the opening's study alone: the writer studies the opening
// (Study_BatchRow), pages by what the view tells and writes its cells.
namespace modPrint {

using modDummy::AxialShade;

// The parts a beam's row lists: the start end and the centre for a beam with
// end parts, the far end as a third line where it has a member of its own.
struct BatchRowParts
{
    bool EndParts = false;    // a 大梁 or 小梁 with end parts
    bool RightEndRun = false; // with a far-end member of its own, evaluated by itself
    static BatchRowParts of(const GirderRecord &girder);
};

// What the store tells one row.
struct BatchRowStudy
{
    // The beam with a far end like its start end where it has none of its
    // own; the far end's own run, its end ranges mirrored, for a beam with
    // one (else the same as First).
    modDummy::RowEvaluation First, Second;
    modDummy::PitchFinding Pitch;
    QString Label;     // the opening's label ("1-1")
    QString FloorName;
};

// The settings a row is written under.
struct BatchRowSettings
{
    bool ColorPrint = true;
    int PinMode = 0;           // the one-pin method in force: 26 the new study
    qint16 ProjectPinMode = 0; // the project's own
};

struct BatchCell
{
    QString Text;
    std::optional<double> FontSize; // the table's font when not given
    std::optional<int> Fore;        // a colour value; the table's when not given

    friend bool operator==(const BatchCell &, const BatchCell &) = default;
};

struct BatchRowView
{
    // The verdict the row is listed and paged by; None is "OK". The judgement
    // cell may name a later finding of the model columns.
    NGKind Verdict = NGKind::None;
    int Lines = 1;      // lines of the page the row takes
    double Height = 230;
    std::array<BatchCell, 16> Cells;
    AxialShade Shade = AxialShade::None;
    bool HandGiven = false; // stresses given by hand: the judgement cell is shaded

    bool ng() const { return Verdict != NGKind::None; }
    const BatchCell &cell(int col) const { return Cells[size_t(col - 1)]; }
};

BatchRowView Make_BatchRowView(const GirderRecord &girder, const SleeveRecord &sleeve, const BatchRowStudy &study,
                               const BatchRowSettings &settings);

} // namespace modPrint
