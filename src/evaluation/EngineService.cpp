#include "evaluation/EngineService.h"

#include "engine/CheckEngine.h"

#include <QHash>
#include <QMutex>
#include <QVector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace modDummy {

namespace {

// A scope that passed on more runs than this was a pass over many openings.
constexpr qint64 kManyRuns = 1000;

class DirectEngine final : public EngineService
{
public:
    SleeveJudgement run(const EngineRequest &r) override
    {
        CheckEngine engine;
        engine.setTrace(r.Trace);
        return engine.Calc_Sleeve(r.CandidateFlag, r.Plastic, r.Input, r.Filter, r.DBFormat, r.CheckOption,
                                  r.Remedies);
    }
};

// Runs may come from several threads at once: every access holds the lock.
// With a limit, the earliest runs are forgotten beyond it.
class RunCache
{
public:
    explicit RunCache(qsizetype limit) : m_limit(limit) {}

    std::optional<SleeveJudgement> find(const EngineRequest &r, size_t hash)
    {
        const QMutexLocker locked(&m_lock);
        const auto it = m_byHash.constFind(hash);
        if (it != m_byHash.constEnd()) {
            for (const qint64 number : *it) {
                const Entry &e = m_entries[std::size_t(number - m_firstNumber)];
                if (e.Request == r) {
                    ++m_counts.Hits;
                    return e.Answer;
                }
            }
        }
        ++m_counts.Runs;
        return std::nullopt;
    }
    void insert(const EngineRequest &r, size_t hash, SleeveJudgement answer)
    {
        const QMutexLocker locked(&m_lock);
        m_byHash[hash].append(m_firstNumber + qint64(m_entries.size()));
        m_entries.push_back({hash, r, std::move(answer)});
        if (m_limit > 0 && qsizetype(m_entries.size()) > m_limit) {
            // The earliest entry is the first of its hash's list.
            const auto first = m_byHash.find(m_entries.front().Hash);
            first->removeFirst();
            if (first->isEmpty())
                m_byHash.erase(first);
            m_entries.pop_front();
            ++m_firstNumber;
        }
    }
    RunCacheCounts counts()
    {
        const QMutexLocker locked(&m_lock);
        return m_counts;
    }

private:
    struct Entry
    {
        size_t Hash = 0;
        EngineRequest Request;
        SleeveJudgement Answer;
    };

    QMutex m_lock;
    const qsizetype m_limit;
    RunCacheCounts m_counts;
    // The entries in the order they came, numbered on from m_firstNumber;
    // the numbers of the entries by hash.
    std::deque<Entry> m_entries;
    qint64 m_firstNumber = 0;
    QHash<size_t, QVector<qint64>> m_byHash;
};

DirectEngine &directEngine()
{
    static DirectEngine engine;
    return engine;
}

EngineService *&service()
{
    static EngineService *current = nullptr;
    return current;
}

std::unique_ptr<RunCache> &cache()
{
    static std::unique_ptr<RunCache> current;
    return current;
}

size_t hashOf(const EngineRequest &r)
{
    const SleeveCalcInput &in = r.Input;
    return qHashMulti(0, in.Position, in.Diameter, in.Span, in.HoleLevel, in.Kind, in.SupportCode,
                      in.SectionCentre.H, in.Positions.size(), in.HoleIndex, r.CandidateFlag, r.Remedies);
}

} // namespace

SleeveJudgement RunEngine(const EngineRequest &request)
{
    EngineService &answering = service() ? *service() : directEngine();
    RunCache *runs = cache().get();
    if (!runs)
        return answering.run(request);
    const size_t hash = hashOf(request);
    if (std::optional<SleeveJudgement> known = runs->find(request, hash))
        return *std::move(known);
    SleeveJudgement answer = answering.run(request);
    runs->insert(request, hash, answer);
    return answer;
}

EngineServiceOverride::EngineServiceOverride(EngineService &s) : m_previous(service())
{
    service() = &s;
}

EngineServiceOverride::~EngineServiceOverride()
{
    service() = m_previous;
}

RunCacheScope::RunCacheScope(qsizetype limit) : m_owner(!cache())
{
    if (m_owner)
        cache() = std::make_unique<RunCache>(limit);
}

RunCacheScope::~RunCacheScope()
{
    if (!m_owner)
        return;
    const bool many = cache()->counts().Runs > kManyRuns;
    cache().reset();
#if defined(__GLIBC__)
    // The runs of a pass over a project are many and large, and the threads
    // that made them leave their memory in arenas of their own: handed back
    // to the system, it does not stay with the program after the pass.
    if (many)
        malloc_trim(0);
#endif
}

bool RunCacheInForce()
{
    return cache() != nullptr;
}

RunCacheCounts CurrentRunCacheCounts()
{
    return cache() ? cache()->counts() : RunCacheCounts{};
}

bool EngineAnswersDirectly()
{
    return service() == nullptr;
}

} // namespace modDummy
