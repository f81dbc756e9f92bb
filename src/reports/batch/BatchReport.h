#pragma once

#include "evaluation/EvaluationDriver.h"
#include "evaluation/PitchNG.h"
#include "model/records/SectionRecord.h"
#include "print/PageFrame.h"
#include "print/ReportRegistry.h"
#include "reports/batch/BatchRowView.h"

#include <array>
#include <vector>

class clsVELKORData;

// The batch-style selection table (report kind 3): the openings of the
// chosen beams in six groups by structure and beam kind, one landscape
// table row per opening, and the load-basis table of the beams after them.
namespace modPrint {

// The openings of one group: its beams (sections filled) in list order, and
// per opening its beam's place among them and the opening, in position order.
struct BatchGroup
{
    struct Opening
    {
        qsizetype Beam = 0;
        SleeveRecord Sleeve;
    };
    QVector<GirderRecord> Beams;
    QVector<Opening> Openings;
    int count() const { return int(Openings.size()); }
    const GirderRecord &girder(int i) const { return Beams[Openings[i].Beam]; }
    const SleeveRecord &sleeve(int i) const { return Openings[i].Sleeve; }
};

// The state of a run that outlives one row: the page of the open group.
struct BatchRun
{
    print::ReportContext *Context = nullptr;
    const clsVELKORData *Store = nullptr;
    PrintSetting Setting;
    FloorRecord Project;
    bool LinkFlag = false;
    quint8 NGNoDisp = 0;
    QString ProductWord;
    int TableRow = 1;
    int PageLines = 0;
    int LineNeed = 1;
    int NoteRows = 0;
    QVector<int> BlockStarts;
    qint32 LastBlockGirder = 0; // the beam of the page's last row
    bool RowShadeUsed = false, NoShadeUsed = false, JudgeShadeUsed = false, NGOnPage = false;
    bool GroupPrinted = false;
    QString NoNote; // the No-cell note in its "(Noのみ)" or "(No)" form

    print::PrintSurface &printer() const { return *Context->Printer; }
    void resetNoNote();
};


// The heading of a group's page: figure, title, legends on its first page,
// the table's heading row on every page; the table is left open.
void Print_BatchHeading(print::ReportContext &context, bool type4, int figureKind, int group, bool firstPage);
// The beam's openings (those the store holds, in the beam's order) as rows of the group.
void Add_GirderHoles(const GirderRecord &girder, const QVector<SleeveRecord> &sleeves, BatchGroup &group);
// The web width-thickness rank of a section: "FA" to "FD".
QString Get_WebRankText(const SectionRecord &section);

// The evaluations, the usable results, the pitch finding, label and floor
// of one opening; girder as the group holds it (sections filled).
BatchRowStudy Study_BatchRow(const clsVELKORData &store, const FloorRecord &project, const GirderRecord &girder,
                             const SleeveRecord &sleeve, const modDummy::BeamPitchCheck &pitch);
// The settings a run writes its rows under.
BatchRowSettings BatchSettingsOf(const BatchRun &run);
// One opening's row written as its view gives it; false when it gets none
// ("NGのみ" and judged OK).
bool Print_BatchRow(BatchRun &run, const GirderRecord &girder, const BatchRowView &view);
// The note rows a page reserves after a row of that axial-force shading:
// baseNoteRows, one more when the page shows the other shading too; the
// run's own without shading.
int NoteRowsAfter(const BatchRun &run, AxialShade shade, int baseNoteRows);
// Shades row r of the open table and notes the shading on the run.
void Shade_AxialRow(BatchRun &run, int r, AxialShade shade, int baseNoteRows);
// Closes the page of a group: spans, notes and the page setup.
void Close_BatchPage(BatchRun &run);
// One beam's row of the load-basis table, derived from the records alone:
// the cell texts and font sizes (0: the table's).
struct LoadBasisRow
{
    bool Found = false;    // the store holds the beam
    bool EndParts = false; // the row takes two lines or more
    std::array<QString, 16> Texts;
    std::array<double, 16> Sizes{};
    AxialShade Shade = AxialShade::None;
};
// The row of the beam (its section data filled) with its openings (those the
// store holds, in the beam's order).
LoadBasisRow Make_LoadBasisRow(const clsVELKORData &store, const GirderRecord &girder,
                               const QVector<SleeveRecord> &sleeves);
// The same of the beam as the store holds it; not found without it.
LoadBasisRow Make_LoadBasisRow(const clsVELKORData &store, qint32 girderId);
// The load-basis table of the beams, on pages of its own: rows holds the row
// of each of girderIds.
void Print_LoadBasisTable(BatchRun &run, const IdList &girderIds, const std::vector<LoadBasisRow> &rows);

// study: the request's openings are studied here (see print::RenderReport),
// else they come studied.
void Print_BatchStyle(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag,
                      bool study);

} // namespace modPrint

namespace reports {

// Installs the batch style as report kind 3.
void InstallBatchReport();

} // namespace reports
