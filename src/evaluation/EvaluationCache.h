#pragma once

#include "engine/SleeveCalcInput.h"
#include "evaluation/EvaluationDriver.h"

#include <QHash>

#include <optional>

// Answers of the engine remembered while a batch runs over a whole project,
// where many runs repeat exactly (the zone runs of openings of one size on
// one beam). The engine answers the same input the same way as long as the
// catalogue and the project settings stay, which holds inside a batch; the
// cache lives only as long as its scope.
namespace modDummy {

class EvaluationCache
{
public:
    // The cache in force while a Scope lives (one at a time).
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    struct Key
    {
        SleeveCalcInput input;
        bool candidateFlag = false;
        QString filter;
        quint8 checkOption = 0;
        bool remedies = false;

        friend bool operator==(const Key &, const Key &) = default;
    };

    // The cache in force, or nullptr outside a batch.
    static EvaluationCache *active();

    std::optional<OrderedCandidates> find(const Key &key) const;
    void insert(const Key &key, const OrderedCandidates &answer);

private:
    static size_t hashOf(const Key &key);
    QHash<size_t, QVector<std::pair<Key, OrderedCandidates>>> m_entries;
};

} // namespace modDummy
