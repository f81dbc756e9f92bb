#include "evaluation/BatchReselect.h"
#include "evaluation/BeamPass.h"
#include "evaluation/NGAssignment.h"
#include "evaluation/StudyChoice.h"

#include "model/VelkorData.h"
#include "state/Progress.h"

#include "support/VariedProject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The applies come in the order of the items whatever order the gathers end
// in; a gather that throws ends the pass after the items before it, and its
// error comes out of the pass.
TEST(BeamPass, AppliesInOrderAndStopsWhereOneThreadWould)
{
    const clsVELKORData project;
    std::vector<int> gathered(40, 0);
    std::vector<qint32> applied;
    const auto gather = [&](const clsVELKORData &, qint32 item) {
        // Early items take longest, so later ones are gathered first.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (40 - item) % 3000));
        if (item == 25)
            throw std::runtime_error("gather failed");
        gathered[std::size_t(item)] = item + 1;
    };
    const auto apply = [&](qint32 item) {
        ASSERT_EQ(gathered[std::size_t(item)], item + 1);
        applied.push_back(item);
    };
    for (const int threads : {1, 4}) {
        applied.clear();
        EXPECT_THROW(modDummy::RunBeamPass(project, 40, gather, apply, nullptr, threads), std::runtime_error);
        std::vector<qint32> expected(25);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(applied, expected) << threads << " threads";
    }
}

// A pass shows its report before the first apply and steps it with each
// apply; a report nothing stepped still begins and ends once.
TEST(BeamPass, ReportBeginsBeforeTheFirstApplyAndEndsOnce)
{
    struct Log final : state::Progress
    {
        explicit Log(QStringList &events) : events(events) {}
        void begin(const QString &caption, int total) override { events << QStringLiteral("begin %1 %2").arg(caption).arg(total); }
        void step(int done) override { events << QStringLiteral("step %1").arg(done); }
        void end() override { events << QStringLiteral("end"); }
        QStringList &events;
    };
    const clsVELKORData project;
    for (const int threads : {1, 4}) {
        QStringList events;
        Log log(events);
        {
            state::ProgressReport report(&log, QStringLiteral("pass"), 3);
            modDummy::RunBeamPass(
                project, 3, [](const clsVELKORData &, qint32) {},
                [&](qint32 item) { events << QStringLiteral("apply %1").arg(item); }, &report, threads);
        }
        EXPECT_EQ(events, QStringList({"begin pass 3", "step 1", "apply 0", "step 2", "apply 1", "step 3", "apply 2",
                                       "end"}))
            << threads << " threads";
    }
    QStringList events;
    Log log(events);
    {
        const state::ProgressReport unused(&log, QStringLiteral("none"), 0);
    }
    EXPECT_EQ(events, QStringList({"begin none 1", "end"}));
}

// Every whole-project pass over the openings ends the varied project on four
// threads as on one. The NG assignment runs after a re-selection, which
// leaves it NG openings to assign to.
TEST(BeamPass, PassesEndTheProjectAsOnOneThread)
{
    testsupport::UseVariedProjectCatalogue();
    clsVELKORData original;
    testsupport::AddVariedBeams(original);
    using Pass = std::function<void(clsVELKORData &, int threads)>;
    const struct
    {
        const char *name;
        Pass pass;
    } passes[] = {
        {"ReSelect_AllRing", [](clsVELKORData &p, int threads) { modDummy::ReSelect_AllRing(p, nullptr, threads); }},
        {"Reselect", [](clsVELKORData &p, int threads) {
             modDummy::ReassignSleeves(p, modDummy::ReassignMode::Reselect, 0, nullptr, threads);
         }},
        {"AssignNG", [](clsVELKORData &p, int threads) {
             modDummy::ReassignSleeves(p, modDummy::ReassignMode::Reselect, 0, nullptr, 1);
             modDummy::ReassignSleeves(p, modDummy::ReassignMode::AssignNG, 0, nullptr, threads);
         }},
        {"Take_StudyChoices", [](clsVELKORData &p, int threads) {
             IdList ids;
             for (qint32 g = 1; g <= p.Get_GirderCount(); ++g) {
                 GirderRecord girder;
                 p.Get_Girder(g, girder, true);
                 ids << girder.GirderID;
             }
             modDummy::Take_StudyChoices(p, ids, threads);
         }},
    };
    for (const auto &[name, pass] : passes) {
        clsVELKORData one = original;
        clsVELKORData four = original;
        pass(one, 1);
        pass(four, 4);
        const GirderSleeveSnapshot a = one.Get_GirderSleeveSnapshot();
        const GirderSleeveSnapshot b = four.Get_GirderSleeveSnapshot();
        EXPECT_FALSE(a.Sleeves == original.Get_GirderSleeveSnapshot().Sleeves) << name; // rings changed
        EXPECT_TRUE(a.Girders == b.Girders) << name;
        EXPECT_TRUE(a.Sleeves == b.Sleeves) << name;
        EXPECT_EQ(one.Get_DataChanged(), four.Get_DataChanged()) << name;
    }
    testsupport::ClearEngineState();
}

} // namespace
