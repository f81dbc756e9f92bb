#include "evaluation/EngineService.h"

#include "engine/CheckEngine.h"

#include <QHash>
#include <QVector>

#include <memory>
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

class RunCache
{
public:
    const SleeveJudgement *find(const EngineRequest &r, size_t hash) const
    {
        const auto it = m_entries.constFind(hash);
        if (it == m_entries.constEnd())
            return nullptr;
        for (const auto &[stored, answer] : *it) {
            if (stored == r)
                return &answer;
        }
        return nullptr;
    }
    void insert(const EngineRequest &r, size_t hash, SleeveJudgement answer)
    {
        m_entries[hash].append({r, std::move(answer)});
    }
    RunCacheCounts counts;

private:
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
    if (const SleeveJudgement *known = runs->find(request, hash)) {
        ++runs->counts.Hits;
        return *known;
    }
    ++runs->counts.Runs;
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

RunCacheScope::RunCacheScope()
{
    Q_ASSERT(!cache());
    cache() = std::make_unique<RunCache>();
}

RunCacheScope::~RunCacheScope()
{
    cache().reset();
}

RunCacheCounts CurrentRunCacheCounts()
{
    return cache() ? cache()->counts : RunCacheCounts{};
}

} // namespace modDummy
