/*
 * Runs a gather for each item on worker threads and the matching apply on the calling thread, in
 * item order. Each worker reads its own copy of the project. One mutex guards the next item to
 * hand out, the count applied, and the per-item flags and errors. Two condition variables wake the
 * calling thread when its item is gathered, and the workers when the window of unapplied items has
 * room. RunOpeningPass and EvaluateIntoRunCache build their gathers and applies on RunBeamPass.
 */
#include "evaluation/BeamPass.h"

#include "catalog/RolledSections.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "state/Progress.h"

#include <algorithm>
#include <condition_variable>
#include <utility>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace modDummy {

// Example: threads 0 on 8 cores with 3 beams gives 3, and count 0 still gives 1.
// hardware_concurrency may report 0, hence the floor of 1.
int BeamPassThreads(int threads, qint32 count)
{
    if (!EngineAnswersDirectly())
        threads = 1;
    else if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    return std::max(1, std::min(threads, int(count)));
}

void RunBeamPass(const clsVELKORData &project, qint32 count, const BeamGather &gather, const BeamApply &apply,
                 state::ProgressReport *report, int threads)
{
    threads = BeamPassThreads(threads, count);
    // The catalogue stays as it is while the pass runs.
    const catalog::SteadyDatabaseScope steady;
    const auto applyItem = [&](qint32 item) {
        if (report)
            report->step();
        apply(item);
    };
    // With one thread no lock is needed; the single snapshot still keeps the gathers from seeing
    // what the applies write.
    if (threads <= 1) {
        if (report)
            report->show();
        const clsVELKORData snapshot = project;
        for (qint32 i = 0; i < count; ++i) {
            gather(snapshot, i);
            applyItem(i);
        }
        return;
    }

    // Each worker reads its own copy: the copies share the tables with the
    // project until the applies change it, and each builds its own indexes.
    const std::vector<clsVELKORData> snapshots(std::size_t(threads), project);
    // Items gathered but not yet applied are held: a worker runs at most this
    // far ahead of the applies.
    const qint32 window = 8 * threads;
    std::mutex lock;
    // Waking a thread costs a call into the system: each side is woken only
    // when it waits for what the other has just done.
    std::condition_variable ready; // the calling thread waits for its next item
    std::condition_variable room;  // the workers wait for room in the window
    // The item the calling thread waits for, or -1; only the worker that gathers exactly that item
    // wakes it.
    qint32 waitingFor = -1;
    int blocked = 0;
    // Per-item flags and errors, written by the worker that took the item and read by the calling
    // thread, both under the lock.
    std::vector<char> gathered(static_cast<std::size_t>(count), 0);
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    qint32 next = 0;
    qint32 applied = 0;
    bool stop = false;
    // Ends the handing out of items and wakes every waiter; a worker already gathering an item
    // still finishes it.
    const auto stopAll = [&] {
        {
            const std::lock_guard held(lock);
            stop = true;
        }
        room.notify_all();
        ready.notify_all();
    };

    const auto work = [&](const clsVELKORData &snapshot) {
        for (;;) {
            qint32 item = 0;
            {
                std::unique_lock held(lock);
                // Example: with 4 threads the window is 32, so with 10 items applied the workers
                // hand out items up to 41 and then wait on room.
                while (!stop && next < count && next >= applied + window) {
                    ++blocked;
                    room.wait(held);
                    --blocked;
                }
                if (stop || next >= count)
                    return;
                item = next++;
            }
            std::exception_ptr failure;
            // The error stays with its item instead of leaving the worker thread, so the calling
            // thread rethrows it after applying every earlier item.
            try {
                gather(snapshot, item);
            } catch (...) {
                failure = std::current_exception();
            }
            bool wake = false;
            {
                const std::lock_guard held(lock);
                gathered[std::size_t(item)] = 1;
                failures[std::size_t(item)] = failure;
                wake = item == waitingFor;
            }
            // Items go out in order, so every item before a failed one was already taken; their
            // gathers finish and the calling thread's waits for them end.
            if (failure)
                stopAll();
            else if (wake)
                ready.notify_one();
        }
    };

    std::exception_ptr failure;
    {
        std::vector<std::jthread> workers;
        workers.reserve(std::size_t(threads));
        for (const clsVELKORData &snapshot : snapshots)
            workers.emplace_back(work, std::cref(snapshot));
        try {
            // The meter appears while the workers gather.
            if (report)
                report->show();
            for (qint32 i = 0; i < count; ++i) {
                {
                    std::unique_lock held(lock);
                    waitingFor = i;
                    ready.wait(held, [&] { return gathered[std::size_t(i)] != 0; });
                    waitingFor = -1;
                    failure = failures[std::size_t(i)];
                }
                if (failure)
                    break;
                applyItem(i);
                bool wake = false;
                {
                    const std::lock_guard held(lock);
                    applied = i + 1;
                    wake = blocked > 0;
                }
                if (wake)
                    room.notify_one();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Must come before the workers go out of scope: jthread joins on destruction, and a worker
        // waiting on room would never return.
        stopAll();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void RunOpeningPass(clsVELKORData &store, const OpeningPass &pass, state::ProgressReport *report, int threads)
{
    // Each beam's accepted opening IDs and their evaluations, index for index; a gather writes
    // only its own beam's slot.
    struct BeamOpenings
    {
        QVector<qint32> SleeveIds;
        QVector<SleeveEvaluation> Evaluations;
    };
    // Runs that repeat within a beam and across beams alike are answered once.
    const RunCacheScope runs(RunCacheScope::PassLimit);
    const qint32 count = store.Get_GirderCount();
    std::vector<BeamOpenings> beams(static_cast<std::size_t>(count));
    const auto gather = [&](const clsVELKORData &project, qint32 item) {
        GirderRecord girder;
        // A girder not found or refused by TakesBeam leaves its slot empty, and its apply changes
        // nothing.
        if (!project.Get_Girder(item + 1, girder, true) || (pass.TakesBeam && !pass.TakesBeam(girder)))
            return;
        modMain::Set_GirSectionData(girder);
        BeamOpenings &beam = beams[std::size_t(item)];
        for (const qint32 id : girder.SleeveIDs) {
            SleeveRecord sleeve;
            if (!project.Get_Sleeve(id, sleeve) || !pass.Takes(sleeve))
                continue;
            SleeveEvaluation e;
            Calc_SleeveAllRing(project, pass.Call, girder, sleeve, e);
            // Only the candidates, verdict and choice are held until the apply, so the beams
            // waiting in the window hold less.
            e.Centre = e.End = e.StartZone = e.FinishZone = ResultSet{};
            beam.SleeveIds << id;
            beam.Evaluations << std::move(e);
        }
    };
    const auto apply = [&](qint32 item) {
        // Moves the results out and leaves an empty slot, so their memory goes once the beam is
        // applied.
        const BeamOpenings beam = std::exchange(beams[std::size_t(item)], {});
        for (qsizetype k = 0; k < beam.SleeveIds.size(); ++k) {
            SleeveRecord sleeve;
            // The record is read again from the live store, so Change sees the opening as earlier
            // applies left it; one the store no longer holds is skipped.
            if (!store.Get_Sleeve(beam.SleeveIds[k], sleeve))
                continue;
            pass.Change(sleeve, beam.Evaluations[k]);
            store.Edit_Sleeve(sleeve, nullptr, true);
        }
    };
    RunBeamPass(store, count, gather, apply, report, threads);
}

void EvaluateIntoRunCache(const clsVELKORData &project, const IdList &girderIds, int threads)
{
    // Without a run cache nothing would be kept, so no pass is made.
    if (!RunCacheInForce())
        return;
    const auto gather = [&](const clsVELKORData &snapshot, qint32 item) {
        GirderRecord girder;
        if (!snapshot.Get_Girder(girderIds[item], girder))
            return;
        modMain::Set_GirSectionData(girder);
        for (const qint32 id : girder.SleeveIDs) {
            SleeveRecord sleeve;
            if (!snapshot.Get_Sleeve(id, sleeve))
                continue;
            SleeveEvaluation e;
            // The evaluation is discarded; only the runs RunEngine keeps in the cache remain.
            Calc_SleeveAllRing(snapshot, EvaluationCall{}, girder, sleeve, e);
        }
    };
    RunBeamPass(project, qint32(girderIds.size()), gather, [](qint32) {}, nullptr, threads);
}

} // namespace modDummy
