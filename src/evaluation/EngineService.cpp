#include "evaluation/EngineService.h"

#include "core/FreedMemory.h"
#include "core/Parts.h"
#include "engine/CheckEngine.h"

#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QVector>

#include <algorithm>
#include <array>
#include <deque>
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

// Runs may come from several threads at once. The runs are kept in shards by
// their hash, each under a lock of its own, so that threads asking for
// different runs seldom wait for each other. With a limit, each shard forgets
// its earliest runs beyond its share of it.
class RunCache
{
public:
    explicit RunCache(qsizetype limit) : m_shardLimit(limit > 0 ? std::max<qsizetype>(1, limit / kShards) : 0) {}

    std::optional<SleeveJudgement> find(const EngineRequest &r, size_t hash)
    {
        Shard &s = shard(hash);
        const QMutexLocker locked(&s.Lock);
        const auto it = s.ByHash.constFind(hash);
        if (it != s.ByHash.constEnd()) {
            for (const qint64 number : *it) {
                const Entry &e = s.Entries[std::size_t(number - s.FirstNumber)];
                if (e.Request == r) {
                    ++s.Counts.Hits;
                    return e.Answer;
                }
            }
        }
        ++s.Counts.Runs;
        return std::nullopt;
    }
    void insert(const EngineRequest &r, size_t hash, SleeveJudgement answer)
    {
        Shard &s = shard(hash);
        std::optional<Entry> forgotten; // let go of outside the lock
        const QMutexLocker locked(&s.Lock);
        s.ByHash[hash].append(s.FirstNumber + qint64(s.Entries.size()));
        s.Entries.push_back({hash, r, std::move(answer)});
        if (m_shardLimit > 0 && qsizetype(s.Entries.size()) > m_shardLimit) {
            // The earliest entry is the first of its hash's list.
            const auto first = s.ByHash.find(s.Entries.front().Hash);
            first->removeFirst();
            if (first->isEmpty())
                s.ByHash.erase(first);
            forgotten = std::move(s.Entries.front());
            s.Entries.pop_front();
            ++s.FirstNumber;
        }
    }
    // Lets go of every run, the shards at once on several threads: a run's
    // answer is many blocks of memory, and a full cache takes a while to free
    // on one.
    void release()
    {
        core::RunParts(kShards, [this](int part) {
            Shard &s = m_shards[std::size_t(part)];
            const QMutexLocker locked(&s.Lock);
            std::deque<Entry>().swap(s.Entries);
            s.ByHash = {};
        });
    }
    // The runs held.
    qsizetype held()
    {
        qsizetype all = 0;
        for (Shard &s : m_shards) {
            const QMutexLocker locked(&s.Lock);
            all += qsizetype(s.Entries.size());
        }
        return all;
    }
    RunCacheCounts counts()
    {
        RunCacheCounts all;
        for (Shard &s : m_shards) {
            const QMutexLocker locked(&s.Lock);
            all.Hits += s.Counts.Hits;
            all.Runs += s.Counts.Runs;
        }
        return all;
    }

private:
    static constexpr int kShards = 16;

    struct Entry
    {
        size_t Hash = 0;
        EngineRequest Request;
        SleeveJudgement Answer;
    };

    struct Shard
    {
        QMutex Lock;
        RunCacheCounts Counts;
        // The entries in the order they came, numbered on from FirstNumber;
        // the numbers of the entries by hash.
        std::deque<Entry> Entries;
        qint64 FirstNumber = 0;
        QHash<size_t, QVector<qint64>> ByHash;
    };

    Shard &shard(size_t hash) { return m_shards[hash % kShards]; }

    const qsizetype m_shardLimit;
    std::array<Shard, kShards> m_shards;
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

SleeveJudgement RunEngine(const EngineRequest &given)
{
    EngineService &answering = service() ? *service() : directEngine();
    RunCache *runs = cache().get();
    if (!runs)
        return answering.run(given);
    // The engine reads the end zone of an SRC beam only for its remedies: a
    // study that moves it from opening to opening asks the same run again.
    EngineRequest request = given;
    if (!request.Remedies)
        request.Input.SRCEndZone = 0;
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
    std::shared_ptr<RunCache> runs(std::move(cache()));
    if (runs->held() <= PassLimit) {
        // A pass's runs are let go of on a thread of the pool: the caller
        // goes on at once (after an open, the list and the first beam) while
        // the answers' many blocks are freed, and the next pass takes up
        // their memory again.
        QThreadPool::globalInstance()->start([runs = std::move(runs)]() mutable { runs.reset(); });
        return;
    }
    runs->release();
    runs.reset();
    // Every run of a report over a large project is many answers of some
    // 15 KB, and the threads that made them leave their memory in arenas of
    // their own: handed back to the system, it does not stay with the
    // program after the report.
    core::ReturnFreedMemory();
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
