#include "print/ReportRegistry.h"

#include "evaluation/BeamPass.h"
#include "evaluation/EngineService.h"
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

// Whether the writer of a kind evaluates every opening of the request as the
// program evaluates it. The quantity table and the NG proposal study only
// the openings stored as NG, the install-range table its own placements, the
// selection guide one opening; the study report holds the batch table and
// the individual style in its first menu only.
bool readsEveryOpening(ReportKind kind, const ReportRequest &request)
{
    switch (kind) {
    case ReportKind::Individual:
    case ReportKind::Batch:
    case ReportKind::SectionCalc:
        return true;
    case ReportKind::Study:
        return request.MenuMode == 1;
    case ReportKind::Quantity:
    case ReportKind::NGProposal:
    case ReportKind::InstallRange:
    case ReportKind::SelectionGuide:
        return false;
    }
    return false;
}

bool RenderReport(ReportKind kind, PrintSurface &surface, const ReportRequest &request, int threads)
{
    // Every render starts from the same settings, so rendering twice gives
    // the same pages.
    surface = PrintSurface();
    const ReportWriter &writer = writers().byKind[size_t(kind)];
    if (!writer)
        return false;
    // The openings the writer reads are evaluated on every core first:
    // laying out its pages in order on this thread, it finds them in the run
    // cache, which lives as long as the writer runs. Without a project there
    // is nothing to evaluate, and the writer says so itself.
    const modDummy::RunCacheScope runs;
    const clsVELKORData *store = readsEveryOpening(kind, request) ? request.FindProjectStore() : nullptr;
    return runGuarded(surface, [&] {
        if (store)
            modDummy::EvaluateIntoRunCache(*store, request.GirderIds, threads);
        writer(surface, request);
    });
}

QVector<QuantityRow> CollectQuantityRows(PrintSurface &surface, const ReportRequest &request, bool *ok)
{
    QVector<QuantityRow> rows;
    surface = PrintSurface();
    const bool done = writers().collector && runGuarded(surface, [&] { rows = writers().collector(surface, request); });
    if (ok)
        *ok = done;
    return rows;
}

} // namespace print
