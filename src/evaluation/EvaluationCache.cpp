/*
 * Holds one EvaluationCache in a static pointer that a Scope creates and deletes. find and insert
 * bucket answers by a hash of some input fields and the flags, then compare whole keys within a
 * bucket, so different keys that share a hash stay apart.
 */
#include "evaluation/EvaluationCache.h"

namespace modDummy {

namespace {

EvaluationCache *&current()
{
    static EvaluationCache *cache = nullptr;
    return cache;
}

} // namespace

EvaluationCache::Scope::Scope()
{
    Q_ASSERT(!current());
    current() = new EvaluationCache;
}

EvaluationCache::Scope::~Scope()
{
    delete current();
    current() = nullptr;
}

EvaluationCache *EvaluationCache::active()
{
    return current();
}

// filter and checkOption are left out of the hash; keys differing only there share a bucket and
// are told apart by operator==.
size_t EvaluationCache::hashOf(const Key &k)
{
    const SleeveCalcInput &in = k.input;
    return qHashMulti(0, in.Position, in.Diameter, in.Span, in.HoleLevel, in.Kind, in.SupportCode,
                      in.SectionCentre.H, in.Positions.size(), in.HoleIndex, k.candidateFlag, k.remedies);
}

std::optional<OrderedCandidates> EvaluationCache::find(const Key &key) const
{
    const auto it = m_entries.constFind(hashOf(key));
    if (it == m_entries.constEnd())
        return std::nullopt;
    for (const auto &[stored, answer] : *it) {
        if (stored == key)
            return answer;
    }
    return std::nullopt;
}

void EvaluationCache::insert(const Key &key, const OrderedCandidates &answer)
{
    m_entries[hashOf(key)].append({key, answer});
}

} // namespace modDummy
