#include "engine/CheckCache.h"

#include "catalog/LoaderHooks.h"

#include <vector>

namespace modVelkorCalc {

namespace {

// The cache installs its clearer into the catalogue loader when it is first
// used: before that it holds nothing a load would have to drop.
struct Cache
{
    Cache() { catalog::setCheckCacheClearer(&Clear_CheckCache); }
    std::vector<CheckCacheEntry> entries;
};

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

bool Find_CheckCache(const CheckCacheKey &key, KataPinPositions &texts)
{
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
    cache().entries.push_back({key, texts});
}

void Clear_CheckCache()
{
    cache().entries.clear();
}

qsizetype CheckCacheCount()
{
    return qsizetype(cache().entries.size());
}

} // namespace modVelkorCalc
