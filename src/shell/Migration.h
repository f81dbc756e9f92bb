#pragma once

#include "engine/SleeveJudgement.h"
#include "state/Progress.h"

#include "engine/RingCheckResult.h"
#include "evaluation/MinHoleRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QStringList>
#include <QVector>

#include <functional>

class clsVELKORData;

namespace shell {

// What bringing a loaded project up to date reads of one opening's
// evaluation. Candidate lists are 0-based; Chosen counts from 1.
struct MigrationEvaluation
{
    QVector<SleeveCandidate> Candidates; // display order, at the opening's position
    // Candidate 1 of the opening, of its study at mid-span and of its own
    // end zone: the beam's three design loads come from them.
    std::array<RingCheckResult, 3> LoadResults{};
    quint8 OverallCode = 0; // 28: no reinforcement needed
    int Chosen = 0;         // the evaluation's own choice, 0 none

    int count() const { return int(Candidates.size()); }
};

using MigrationEvaluator = std::function<MigrationEvaluation(
    const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve, const MinHoleRecord &conditions)>;

// The evaluation of the program: every ring candidate through the engine.
MigrationEvaluation EvaluateForMigration(const clsVELKORData &store, const GirderRecord &girder,
                                         const SleeveRecord &sleeve, const MinHoleRecord &conditions);

// A web grade as the current grade codes know it: the first of "490345",
// "490", "520", "550", "590" it contains, else "400".
QString NormaliseWebGrade(const QString &grade);

// Brings a loaded project up to date: a project converted from other data
// (floor 1's second text starts with "変換") is converted once; every other
// project gets the load-criterion defaults up to format 1234 and its
// openings' ring data refreshed against a new evaluation. Every change is
// stored; the caller clears the modified flag. Progress is reported per beam.
// threads limits the threads that refresh the beams (0: one per core); the
// result is the same with any number. beamFinal, when given, is told each
// beam of a refresh (by position, from 1, in order) on the calling thread as
// soon as nothing more changes it or its openings; a conversion tells none.
void MigrateLoadedData(clsVELKORData &store, qint32 formatVersion,
                       const MigrationEvaluator &evaluate = EvaluateForMigration, state::Progress *progress = nullptr,
                       int threads = 0, const std::function<void(qint32 position)> &beamFinal = {});

} // namespace shell
