#pragma once

#include "evaluation/EvaluationDriver.h"
#include "model/records/IdList.h"

#include <QtGlobal>

#include <functional>

class clsVELKORData;
namespace state {
class ProgressReport;
}

// A pass over the beams of a project on every core: each beam's openings are
// evaluated (gathered) on worker threads, and what the pass makes of them is
// applied on the calling thread, beam after beam in their order. The beams
// are independent of each other (an opening is judged with the openings of
// its own beam only), so the project ends as one thread would leave it.
namespace modDummy {

// Gathers item i (0 to count - 1) from project, a copy of the project as it
// was when the pass began: the gathers never see what the applies store. A
// gather keeps what it found where the apply of the same item finds it.
using BeamGather = std::function<void(const clsVELKORData &project, qint32 item)>;
// Applies item i; called in the order of the items, each after its gather.
using BeamApply = std::function<void(qint32 item)>;

// The number of threads a pass runs on when asked for threads (0: one per
// core): one while a service other than the engine answers the runs (it may
// not answer on several threads), never more than there are items.
int BeamPassThreads(int threads, qint32 count);

// Runs the pass over count items of project: the report (when given) shown
// once the workers are under way, a step of it with each apply. A gather that throws stops the pass where a single
// thread would have stopped: the items before it are applied, the error is
// passed on. threads as for BeamPassThreads.
void RunBeamPass(const clsVELKORData &project, qint32 count, const BeamGather &gather, const BeamApply &apply,
                 state::ProgressReport *report = nullptr, int threads = 0);

// A pass that evaluates chosen openings of every beam of a project and stores
// each as Change makes it of its evaluation (its candidates, verdict and
// choice; the study's other placements are not kept), with the latest runs
// kept as a pass keeps them (RunCacheScope::PassLimit). Takes reads only the
// opening's own record, which nothing before it in the pass changes.
struct OpeningPass
{
    EvaluationCall Call;
    std::function<bool(const GirderRecord &)> TakesBeam; // empty: every beam
    std::function<bool(const SleeveRecord &)> Takes;
    std::function<void(SleeveRecord &, const SleeveEvaluation &)> Change;
};
void RunOpeningPass(clsVELKORData &store, const OpeningPass &pass, state::ProgressReport *report, int threads);

// Every opening of the beams of girderIds (an ID the project does not hold
// adds nothing) evaluated as the program evaluates it, its beam's sections
// filled, into the run cache in force (see EngineService.h; without one
// nothing is kept): work that then evaluates the same openings on one thread,
// in an order of its own, finds every run answered. threads as for
// BeamPassThreads.
void EvaluateIntoRunCache(const clsVELKORData &project, const IdList &girderIds, int threads = 0);

} // namespace modDummy
