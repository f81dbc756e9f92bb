#include "evaluation/EngineService.h"

#include "engine/CheckEngine.h"

#include <QHash>
#include <QMutex>
#include <QVector>

#include <memory>
#include <optional>
#include <utility>

namespace modDummy {

namespace {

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
class RunCache
{
public:
    std::optional<SleeveJudgement> find(const EngineRequest &r, size_t hash)
    {
        const QMutexLocker locked(&m_lock);
        const auto it = m_entries.constFind(hash);
        if (it != m_entries.constEnd()) {
            for (const auto &[stored, answer] : *it) {
                if (stored == r) {
                    ++m_counts.Hits;
                    return answer;
                }
            }
        }
        ++m_counts.Runs;
        return std::nullopt;
    }
    void insert(const EngineRequest &r, size_t hash, SleeveJudgement answer)
    {
        const QMutexLocker locked(&m_lock);
        m_entries[hash].append({r, std::move(answer)});
    }
    RunCacheCounts counts()
    {
        const QMutexLocker locked(&m_lock);
        return m_counts;
    }

private:
    QMutex m_lock;
    RunCacheCounts m_counts;
    QHash<size_t, QVector<std::pair<EngineRequest, SleeveJudgement>>> m_entries;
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

RunCacheScope::RunCacheScope() : m_owner(!cache())
{
    if (m_owner)
        cache() = std::make_unique<RunCache>();
}

RunCacheScope::~RunCacheScope()
{
    if (m_owner)
        cache().reset();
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
