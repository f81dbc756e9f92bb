#pragma once

#include "print/PageFrame.h"
#include "print/ReportRegistry.h"
#include "reports/sectioncalc/SectionColumnView.h"

class clsVELKORData;

// The section calculation table (report kind 7): every opening of the
// chosen beams as a column of a transposed table of its data, stresses,
// capacities and checks, eight opening columns to a page.
namespace modPrint {

// What the grid of every page needs to know of the whole report.
struct SectionGridFlags
{
    bool AnySRC = false, AnyPL = false, AnyVQ = false, AnyManual = false;
    QString ProductHalf; // "ﾍﾞﾙｺｰﾙ" or "ｻﾙﾄﾞｰﾗ"
    QString ProductFull; // "ベルコール" or "サルドーラ"
};

// The grid of a page: labels, rules, notes and legend; the table is left
// open. Gives the number of columns, 9.
int Print_SectionCalcGrid(print::ReportContext &context, const SectionGridFlags &flags);

// The label, evaluation and pitch finding of one opening of the beam.
SectionColumnStudy Study_SectionColumn(const clsVELKORData &store, const GirderRecord &girder,
                                       const SleeveRecord &sleeve);
// Column `col` for one opening: place k (from 1) of count openings of the
// beam; firstOnPage: the beam's first opening on this page. Studied, then
// written as Make_SectionColumnView gives it.
void Print_SectionCalcColumn(print::ReportContext &context, const clsVELKORData &store, const GirderRecord &girder,
                             const FloorRecord &floor, qint32 sleeveId, int k, int count, int col, int columns,
                             bool firstOnPage, const PrintSetting &setting);

void Print_SectionCalcTable(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag);

} // namespace modPrint

namespace reports {

// Installs the section calculation table as report kind 7.
void InstallSectionCalcReport();

} // namespace reports
