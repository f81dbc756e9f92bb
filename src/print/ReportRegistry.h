#pragma once

#include "engine/RingCheckResult.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/IdList.h"
#include "model/records/SleeveRecord.h"
#include "print/PrintSetting.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class clsVELKORData;

// The report writers by kind. Each report library installs its writer when
// the program starts; the print dialog offers only the kinds installed, and
// renders every report through RenderReport.
namespace print {

class PrintSurface;
struct ReportContext;

enum class ReportKind : quint8 {
    Individual = 1,     // 個別スタイル(耐力図形式)
    Quantity = 2,       // 補強リング数量表
    Batch = 3,          // 一括スタイル(選定表形式)
    Study = 4,          // 検討書作成
    InstallRange = 5,   // 設置可否判定表
    SelectionGuide = 6, // 選定要領 of one opening
    SectionCalc = 7,    // 断面算定表
    NGProposal = 8,     // NG解消提案書
};
inline constexpr int kReportKinds = 8;

// Everything a writer renders from; the preview keeps a copy to render the
// same report again for printing and PDF.
struct ReportRequest
{
    const clsVELKORData *Store = nullptr;
    // The store to print: Store, else the project in force; a report
    // without either fails with "物件データがありません。".
    const clsVELKORData &ProjectStore() const;
    // The same, or nullptr without either.
    const clsVELKORData *FindProjectStore() const;
    PrintSetting Setting;
    IdList GirderIds;
    // The threads a writer that lays out its openings on several lays them
    // out on (0: one per core; see evaluation/BeamPass.h): the pages are the
    // same with any number.
    int Threads = 0;
    // The study report and the NG proposal.
    qint32 MenuMode = 1;
    bool MakerFlag = false;
    QString MakerText;
    // The selection guide: the project record (floor 1 with the name of the
    // beam's own floor), the chosen candidate's result, its beam and opening.
    FloorRecord Project;
    RingCheckResult Result;
    GirderRecord Girder;
    SleeveRecord Sleeve;
};

// One row of the quantity table's ring-count table as read back: diameter 0
// for the heading and the total rows; the cell texts in column order.
struct QuantityRow
{
    double Diameter = 0;
    QStringList Cells;

    int CellCount() const { return int(Cells.size()); }
    friend bool operator==(const QuantityRow &, const QuantityRow &) = default;
};

using ReportWriter = std::function<void(PrintSurface &surface, const ReportRequest &request)>;
// The quantity table in collect mode: only its count table, read back.
using QuantityCollector = std::function<QVector<QuantityRow>(PrintSurface &surface, const ReportRequest &request)>;

void InstallReportWriter(ReportKind kind, ReportWriter writer);
// A report drawn inside a document another writer keeps open (the study
// report): no start, no end, page numbers running on in the context.
using ContinuedWriter = std::function<void(ReportContext &context, const ReportRequest &request)>;
void InstallContinuedWriter(ReportKind kind, ContinuedWriter writer);
// Draws the report of that kind in continue mode; false when none is installed.
bool RenderContinued(ReportKind kind, ReportContext &context, const ReportRequest &request);
void InstallQuantityCollector(QuantityCollector collector);
bool HasReportWriter(ReportKind kind);
// Removes every writer (tests).
void ClearReportWriters();

// Renders the report onto the surface: a new document from the setting's
// first page number. Every kind prints each opening of the beams with the
// model and verdict its study gives it (Take_StudyChoices), so that all kinds
// and the window agree. A writer that fails is stopped there: its document
// is discarded, the error is said, and false is given; the project is not
// touched by a report in any case. The openings are studied on threads
// threads first (0: one per core; see evaluation/BeamPass.h); a writer that
// reads every opening's evaluation in order finds them evaluated there too,
// and one that lays out its pages on several takes as many (Threads): the
// pages are the same with any number.
bool RenderReport(ReportKind kind, PrintSurface &surface, const ReportRequest &request, int threads = 0);
// The count rows of the quantity table; ok (when given) is false when no
// collector is installed or the collect run failed (the error is said).
QVector<QuantityRow> CollectQuantityRows(PrintSurface &surface, const ReportRequest &request, bool *ok = nullptr);

} // namespace print
