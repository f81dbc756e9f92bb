#pragma once

#include "engine/NGKind.h"
#include "evaluation/RowVerdict.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>

#include <array>
#include <optional>

// One opening's column of the section calculation table, derived from the
// records and the opening's study alone: the writer studies the opening
// (Study_SectionColumn), then writes the rows this view gives.
namespace modPrint {

// What the store tells one column.
struct SectionColumnStudy
{
    modDummy::RowEvaluation Evaluation;
    modDummy::PitchFinding Pitch;
    QString Label; // the opening's label ("1-1")
};

// Where the column stands: place k (from 1) of count openings of the beam,
// table column col of columns; firstOnPage: the beam's first on this page.
struct SectionColumnPlace
{
    int k = 1, count = 1, col = 2, columns = 9;
    bool firstOnPage = true;
};

struct SectionCell
{
    QString Text;
    std::optional<double> FontSize; // the table's font when not given
    std::optional<int> Fore, Back;  // colour values; the table's when not given

    friend bool operator==(const SectionCell &, const SectionCell &) = default;
};

struct SectionColumnView
{
    std::array<SectionCell, 62> Cells;
    // The axial force in row 13 spans the beam's columns on the page from its
    // first one; no span (and no text) in the others.
    std::optional<int> AxialSpan;
    // The verdict of rows 59 to 61: OK, or the kind they name.
    bool OK = true;
    NGKind Verdict = NGKind::None;

    const SectionCell &cell(int row) const { return Cells[size_t(row - 1)]; }
};

SectionColumnView Make_SectionColumnView(const GirderRecord &girder, const FloorRecord &floor,
                                         const SleeveRecord &sleeve, const SectionColumnStudy &study,
                                         const SectionColumnPlace &place, bool colorPrint);

} // namespace modPrint
