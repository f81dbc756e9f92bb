#include "engine/CheckCache.h"

#include "catalog/LoaderHooks.h"

#include <QMutex>

#include <vector>

namespace modVelkorCalc {

namespace {

// The cache installs its clearer into the catalogue loader when it is first
// used: before that it holds nothing a load would have to drop.
// Openings may be evaluated on several threads at once: every access holds the lock.
struct Cache
{
    Cache() { catalog::setCheckCacheClearer(&Clear_CheckCache); }
    std::vector<CheckCacheEntry> entries;
    QMutex lock;
};

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

bool Find_CheckCache(const CheckCacheKey &key, KataPinPositions &texts)
{
    const QMutexLocker locked(&cache().lock);
    for (const CheckCacheEntry &e : cache().entries) {
        if (e.Key == key) {
            texts = e.Text;
            return true;
        }
    }
    return false;
}

void Append_CheckCache(const CheckCacheKey &key, const KataPinPositions &texts)
{
    const QMutexLocker locked(&cache().lock);
    cache().entries.push_back({key, texts});
}

void Clear_CheckCache()
{
    const QMutexLocker locked(&cache().lock);
    cache().entries.clear();
}

qsizetype CheckCacheCount()
{
    const QMutexLocker locked(&cache().lock);
    return qsizetype(cache().entries.size());
}

} // namespace modVelkorCalc
