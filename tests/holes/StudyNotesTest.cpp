/*
 * Checks two text builders of the opening study against tables of cases. holes::LhMinText gets an
 * evaluation with one candidate and four one-result zones (centre, end, start and finish). It also
 * gets a 6000 mm girder whose support code, end flag, tapers and start joint distance vary, and a
 * sleeve whose position is the case's lhReal. The expected strings show how the text is drawn from
 * those ranges. holes::SubInfoText gets a floor's assignment mode, a sleeve's assignment flag,
 * reference note and ring mark, and a verdict kind, and returns either a note or nothing.
 */
#include "holes/StudyNotes.h"

#include "core/Text.h"

#include <gtest/gtest.h>

namespace {

using core::q;

// Builds a check result carrying only the range text and Lh_Real; every other field keeps its
// default.
RingCheckResult range(const char *text, double lhReal = 0)
{
    RingCheckResult r;
    r.RangeText = q(text);
    r.Lh_Real = lhReal;
    return r;
}

// Wraps one such result, with Lh_Real left at 0, in a result set, the form each zone of the
// evaluation takes.
modDummy::ResultSet set(const char *text)
{
    modDummy::ResultSet s;
    s.Results = {range(text)};
    return s;
}

} // namespace

// The allowed positions by the beam's ends, tapers and the one-pin method:
// the model shown is candidate 1 of a 6 m beam.
TEST(StudyNotes, AllowedPositionTexts)
{
    struct Case
    {
        const char *name;
        int kataPin;
        quint8 support, ends, taperStart, taperEnd;
        double lt, lhReal;
        const char *real, *centre, *end, *start, *finish;
        const char *expected;
    };
    // The expected texts show the ranges mirrored about the 6000 mm span. In the first case
    // 500～1200 also appears as 6000-1200 = 4800 to 6000-500 = 5500. In the second, the open part
    // 1500～ is closed at 6000-1500 = 4500, and 500～800 adds 5200～5500. With ends, the finish range
    // 400～900 becomes 5100～5600, and a start joint distance of 0 shows - for the start part.
    const Case cases[] = {
        {"one part, pinned", 25, 2, 0, 0, 0, 0, 3000, "500～1200", "", "", "", "", "500～1200   4800～5500"},
        {"two parts", 25, 0, 0, 0, 0, 0, 3000, "500～800 or 1500～", "", "", "", "",
         "500～800 or 1500～4500 or 5200～5500"},
        {"three parts unchanged", 25, 1, 0, 0, 0, 0, 3000, "1～2 or 3～4 or 5～6", "", "", "", "", "1～2 or 3～4 or 5～6"},
        {"taper start, beyond Lt", 25, 1, 1, 1, 0, 1000, 3000, "", "2000～3000", "", "", "", "-\r\n2000～3000\r\n-"},
        {"taper start, within Lt", 25, 1, 1, 1, 0, 1000, 500, "", "2000～3000", "", "", "", "-\r\n2000～3000"},
        {"both tapers, within Lt", 25, 1, 1, 1, 1, 1000, 500, "", "2000～3000", "", "", "", "-\r\n2000～3000\r\n-"},
        {"ends, each part", 25, 1, 1, 0, 0, 1000, 3000, "", "1500～4500", "", "300～800", "400～900",
         "300～800\r\n1500～4500\r\n5100～5600"},
        {"ends, finish part as the centre", 25, 1, 1, 0, 0, 1000, 3000, "", "1500～4500", "", "300～800", "1500～4500",
         "300～800\r\n1500～4500\r\n"},
        {"ends, no start joint", 25, 1, 1, 0, 0, 0, 3000, "", "1500～4500", "", "300～800", "400～900",
         "-\r\n1500～4500\r\n5100～5600"},
        {"one-pin new method, no ends", 26, 3, 0, 0, 0, 0, 3000, "1500～", "", "", "", "", "1500～"},
        {"one-pin new method, beyond Lt", 26, 3, 1, 0, 0, 1000, 3000, "", "1500～4500", "2000～2500", "", "",
         "1500～4500"},
        {"one-pin new method, within Lt", 26, 3, 1, 0, 0, 1000, 500, "", "1500～4500", "200～800", "", "", "200～800"},
        {"one-pin new method, within Lt, no end range", 26, 3, 1, 0, 0, 1000, 500, "", "1500～4500", "-", "", "",
         "1500～4500"},
    };
    for (const Case &c : cases) {
        GirderRecord g;
        g.Span = 6000;
        g.SupportCode = c.support;
        g.HasEnds = c.ends;
        g.TaperStart = c.taperStart;
        g.TaperEnd = c.taperEnd;
        // The case's lt is the start joint distance and lhReal the sleeve position, so "within Lt"
        // means a position of 500 below a distance of 1000.
        g.JointDistStart = c.lt;
        SleeveRecord s;
        s.RingNo = 9;
        s.Position = c.lhReal;
        modDummy::SleeveEvaluation e;
        SleeveCandidate candidate;
        candidate.Result = range(c.real, c.lhReal);
        e.Candidates = {candidate};
        e.Centre = set(c.centre);
        e.End = set(c.end);
        e.StartZone = set(c.start);
        e.FinishZone = set(c.finish);
        // Place 1 is the only candidate, so each case's text comes from its range together with
        // the zones.
        EXPECT_EQ(holes::LhMinText(e, g, s, 1, c.kataPin), q(c.expected)) << c.name;
    }

    // No model shown: the evaluation's own choice, and nothing without candidates.
    GirderRecord g;
    g.Span = 6000;
    g.SupportCode = 1;
    SleeveRecord s;
    modDummy::SleeveEvaluation e;
    // With no candidates and place 0 the text is empty.
    EXPECT_EQ(holes::LhMinText(e, g, s, 0, 25), QString());
    SleeveCandidate first, second;
    first.Result = range("100～200");
    second.Result = range("300～400");
    e.Candidates = {first, second};
    // Place 1 is passed, yet the expected text is the second candidate's, the one e.Chosen names.
    e.Chosen = 2;
    EXPECT_EQ(holes::LhMinText(e, g, s, 1, 25), q("300～400")); // a place shown without a model
}

TEST(StudyNotes, NotesUnderTheStudy)
{
    const QString made650 = q("※650Rは受注生産品となります｡対応納期をお問い合わせください｡");
    struct Case
    {
        const char *name;
        quint8 assignMode, assigned;
        const char *mark;
        NGKind verdict;
        std::optional<QString> expected;
    };
    // An empty optional means no note at all. The marks 650R and 700R get the made-to-order line,
    // while "650R " with a trailing space gets nothing. The reference note shows when both the
    // floor's mode and the sleeve's flag are 1, and then stands before the made-to-order line,
    // joined by CR LF. The pitch warning comes for NGKind::Pitch under mode 1, but not for
    // PitchEdge.
    const Case cases[] = {
        {"made to order", 0, 0, "650R", NGKind::None, made650},
        {"made to order, 700R", 0, 0, "700R", NGKind::None, q("※700Rは受注生産品となります｡対応納期をお問い合わせください｡")},
        {"assigned, made to order", 1, 1, "650R", NGKind::None, q("参考図による\r\n") + made650},
        {"assigned", 1, 1, "200R", NGKind::None, q("参考図による")},
        {"assignment off keeps the model note only", 0, 1, "200R", NGKind::Pitch, std::nullopt},
        {"pitch warning", 1, 0, "200R", NGKind::Pitch, q("ピッチが適用範囲外のため、耐力図は参考")},
        {"clear-distance kind", 1, 0, "200R", NGKind::PitchEdge, std::nullopt},
        {"mark compared exactly", 0, 0, "650R ", NGKind::None, std::nullopt},
    };
    for (const Case &c : cases) {
        FloorRecord floor;
        floor.NGAssignMode = c.assignMode;
        SleeveRecord s;
        s.NGAssigned = c.assigned;
        // Every sleeve carries the same reference note, so the assigned cases show whether it is
        // used, not what it says.
        s.ReferenceNote = q("参考図による");
        s.RingMark = q(c.mark);
        EXPECT_EQ(holes::SubInfoText(floor, s, c.verdict), c.expected) << c.name;
    }
}
