#include "evaluation/StudyChoice.h"

#include "core/Text.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using core::q;

// Candidates (mark, type, code) checked on the long-term check alone, which they pass.
QVector<SleeveCandidate> judged(std::initializer_list<std::tuple<const char *, quint8, quint8>> list)
{
    QVector<SleeveCandidate> out;
    for (const auto &[mark, type, code] : list) {
        out.append(SleeveCandidate{});
        std::tie(out.last().Mark, out.last().Type, out.last().Code) = std::tuple(q(mark), type, code);
        out.last().Result.OkL = true;
        out.last().Result.SupportMode = 1;
    }
    return out;
}

} // namespace

// The model an opening takes when it is studied, which the window shows and
// every report prints: the assigned one while offered, else the first that
// passes; a lock keeps the assigned one.
TEST(StudyChoice, AssignedFirstPassingOrNone)
{
    state::ResetGlobals();
    clsVELKORData store;
    modDummy::Make_NewData(store);
    modDummy::SleeveEvaluation e;
    e.Diameter = 200;
    e.Candidates = judged({{"200R", 9, 0}, {"200R+S", 11, 9}, {"200B", 10, 0}});
    e.OverallCode = 0;

    struct Row
    {
        const char *what;
        const char *mark;
        quint8 autoStress, lock;
        int choice;
    } rows[] = {
        {"never studied: the first that passes", "", 1, 0, 1},
        {"assigned and offered, even failing now", "200R+S", 1, 0, 2},
        {"assigned, no longer offered: chosen afresh", "200S", 1, 0, 1},
        {"locked, no longer offered: kept as it is", "200S", 1, 1, -1},
        {"locked without a model: chosen like any other", "", 1, 1, 1},
        {"hand-given stresses, no longer offered: kept", "200S", 0, 0, -1},
    };
    for (const Row &row : rows) {
        SleeveRecord s;
        s.RingMark = q(row.mark);
        s.AutoStress = row.autoStress;
        s.RingLock = row.lock;
        EXPECT_EQ(modDummy::StudyChoice(store, e, s), row.choice) << row.what;
    }

    // Nothing passes: no model, the opening's own verdict.
    e.Candidates = judged({{"200R", 9, 9}});
    e.OverallCode = 9;
    SleeveRecord s;
    s.AutoStress = 1;
    EXPECT_EQ(modDummy::StudyChoice(store, e, s), 0);
}
