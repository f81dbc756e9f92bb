#pragma once

#include "engine/SleeveCalcInput.h"
#include "engine/SleeveJudgement.h"

#include <QString>

// The one road from the evaluation layer to the hole check engine. Every run
// the evaluation makes goes through RunEngine, so a batch can remember runs
// that repeat and a test can answer runs with recorded results.
namespace modDummy {

struct EngineRequest
{
    SleeveCalcInput Input;
    bool CandidateFlag = false;
    bool Plastic = false;      // the beam has a plastic zone
    QString Filter;            // ring mark filter
    quint8 DBFormat = 0;
    quint8 CheckOption = 0;
    bool Remedies = false;
    bool Trace = false;        // the results carry the calculation trace

    friend bool operator==(const EngineRequest &, const EngineRequest &) = default;
};

class EngineService
{
public:
    virtual ~EngineService() = default;
    virtual SleeveJudgement run(const EngineRequest &request) = 0;
};

// The service in force answers; by default the engine itself.
SleeveJudgement RunEngine(const EngineRequest &request);

// Puts a service in force for as long as the object lives (tests).
class EngineServiceOverride
{
public:
    explicit EngineServiceOverride(EngineService &service);
    ~EngineServiceOverride();
    EngineServiceOverride(const EngineServiceOverride &) = delete;
    EngineServiceOverride &operator=(const EngineServiceOverride &) = delete;

private:
    EngineService *m_previous;
};

// While a scope lives, runs with an equal request are answered once. The
// engine answers the same request the same way as long as the catalogue and
// the project settings stay, which holds inside a batch over a project and
// inside one edit. A scope opened inside another shares the outer one's runs.
// A limit (0: none) keeps about that many of the latest runs (it is shared
// out among parts of the cache): a pass over a project, whose runs repeat
// within a beam and across beams alike, need not hold them all.
class RunCacheScope
{
public:
    explicit RunCacheScope(qsizetype limit = 0);
    // The limit of a pass over the beams of a project: enough for the beams
    // in work at once, and far below the memory of every run of a large
    // project (a run's answer takes some 15 KB).
    static constexpr qsizetype PassLimit = 4096;
    ~RunCacheScope();
    RunCacheScope(const RunCacheScope &) = delete;
    RunCacheScope &operator=(const RunCacheScope &) = delete;

private:
    bool m_owner;
};

// Whether a run cache scope is open.
bool RunCacheInForce();

// Runs answered by the cache in force, and runs passed on; zero outside a scope.
struct RunCacheCounts
{
    qint64 Hits = 0;
    qint64 Runs = 0;
};
RunCacheCounts CurrentRunCacheCounts();

// True while no service is put in force: the engine itself answers, and may
// answer on several threads at once.
bool EngineAnswersDirectly();

} // namespace modDummy
