#include "print/ReportRegistry.h"

#include "evaluation/BeamPass.h"
#include "evaluation/EngineService.h"
#include "evaluation/StudyChoice.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "state/ModMain.h"

#include <array>
#include <exception>
#include <stdexcept>

namespace print {

namespace {

struct Writers
{
    std::array<ReportWriter, kReportKinds + 1> byKind;
    std::array<ContinuedWriter, kReportKinds + 1> continued;
    QuantityCollector collector;
};

Writers &writers()
{
    static Writers w;
    return w;
}

} // namespace

const clsVELKORData *ReportRequest::FindProjectStore() const
{
    return Store ? Store : gclsVelkorData.get();
}

const clsVELKORData &ReportRequest::ProjectStore() const
{
    const clsVELKORData *store = FindProjectStore();
    if (!store)
        throw std::runtime_error("物件データがありません。");
    return *store;
}

void InstallReportWriter(ReportKind kind, ReportWriter writer)
{
    writers().byKind[size_t(kind)] = std::move(writer);
}

void InstallContinuedWriter(ReportKind kind, ContinuedWriter writer)
{
    writers().continued[size_t(kind)] = std::move(writer);
}

bool RenderContinued(ReportKind kind, ReportContext &context, const ReportRequest &request)
{
    const ContinuedWriter &writer = writers().continued[size_t(kind)];
    if (!writer)
        return false;
    writer(context, request);
    return true;
}

void InstallQuantityCollector(QuantityCollector collector)
{
    writers().collector = std::move(collector);
}

bool HasReportWriter(ReportKind kind)
{
    return bool(writers().byKind[size_t(kind)]);
}

void ClearReportWriters()
{
    writers() = Writers{};
}

// Runs a writer: a finished document stays, a failed one is discarded and
// its error said.
template <typename Run>
bool runGuarded(PrintSurface &surface, Run &&run)
{
    QString cause;
    try {
        run();
        if (surface.documentOpen())
            surface.EndDoc();
        return true;
    } catch (const std::exception &e) {
        cause = QStringLiteral("\n") + QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    surface.KillDoc();
    modMain::MsgError(QStringLiteral("帳票を作成できませんでした。") + cause);
    return false;
}

namespace {

// How the writer of a kind reads the openings' evaluations.
enum class OpeningReads {
    // Some openings, or every opening more than once: the quantity table
    // and the NG proposal study only the openings stored as NG, the
    // install-range table its own placements, the selection guide one
    // opening; the study report's first menu holds the batch table and the
    // individual style, each reading every opening on every core, the
    // second the install-range table.
    Some,
    // Every opening, one after another on the writer's thread.
    EveryInOrder,
    // Every opening once, beam by beam on every core: the batch table and
    // the individual style.
    EveryOnAllCores,
};

OpeningReads openingReads(ReportKind kind)
{
    switch (kind) {
    case ReportKind::SectionCalc:
        return OpeningReads::EveryInOrder;
    case ReportKind::Batch:
    case ReportKind::Individual:
        return OpeningReads::EveryOnAllCores;
    case ReportKind::Study:
    case ReportKind::Quantity:
    case ReportKind::NGProposal:
    case ReportKind::InstallRange:
    case ReportKind::SelectionGuide:
        return OpeningReads::Some;
    }
    return OpeningReads::Some;
}

// Whether the writer of a kind studies the openings itself, on a copy of the
// project, reading each beam's rows as soon as its study is done: the batch
// table, whose rows read the very runs of the study.
bool writerStudies(ReportKind kind)
{
    return kind == ReportKind::Batch;
}

// The request on a copy of its project in which every opening of the beams
// to print carries the model and verdict its study gives it (judged afresh
// where none was established); the project itself is not touched. The
// openings are studied on threads threads (0: one per core), unless the
// writer studies them itself.
struct StudiedRequest
{
    clsVELKORData store;
    ReportRequest request;

    StudiedRequest(const ReportRequest &given, int threads, bool study = true) : request(given)
    {
        request.Threads = threads;
        if (!study || given.GirderIds.isEmpty())
            return;
        store = modDummy::StudiedCopy(given.ProjectStore(), given.GirderIds, threads);
        request.Store = &store;
    }
    StudiedRequest(const StudiedRequest &) = delete;
    StudiedRequest &operator=(const StudiedRequest &) = delete;
};

} // namespace

bool RenderReport(ReportKind kind, PrintSurface &surface, const ReportRequest &request, int threads)
{
    // Every render starts from the same settings, so rendering twice gives
    // the same pages.
    surface = PrintSurface();
    const ReportWriter &writer = writers().byKind[size_t(kind)];
    return writer && runGuarded(surface, [&] {
               // One run cache serves the study, the evaluation and the
               // writer: an opening whose study left its runs as they were
               // is not run again. A writer that works beam by beam on every
               // core needs only the runs of the beams in work, as a pass
               // over the project does.
               const OpeningReads reads = openingReads(kind);
               const modDummy::RunCacheScope runs(reads == OpeningReads::EveryOnAllCores
                                                      ? modDummy::RunCacheScope::PassLimit
                                                      : 0);
               const StudiedRequest studied(request, threads, !writerStudies(kind));
               // The openings a writer reads in order on this thread are
               // evaluated on every core first: it finds them in the run
               // cache, which lives as long as the writer runs. Without a
               // project there is nothing to evaluate, and the writer says so
               // itself.
               const clsVELKORData *store = studied.request.FindProjectStore();
               if (store && reads == OpeningReads::EveryInOrder)
                   modDummy::EvaluateIntoRunCache(*store, request.GirderIds, threads);
               writer(surface, studied.request);
           });
}

QVector<QuantityRow> CollectQuantityRows(PrintSurface &surface, const ReportRequest &request, bool *ok)
{
    QVector<QuantityRow> rows;
    surface = PrintSurface();
    const bool done = writers().collector && runGuarded(surface, [&] {
                          const modDummy::RunCacheScope runs;
                          const StudiedRequest studied(request, 0);
                          rows = writers().collector(surface, studied.request);
                      });
    if (ok)
        *ok = done;
    return rows;
}

} // namespace print
