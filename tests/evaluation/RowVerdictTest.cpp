#include "evaluation/RowVerdict.h"

#include "core/Text.h"
#include "model/VelkorData.h"

#include <gtest/gtest.h>

using namespace modDummy;

namespace {

using core::q;

SleeveCandidate candidate(quint8 type, quint8 secondCode, const char *mark = "")
{
    SleeveCandidate c;
    c.Type = type;
    c.SecondCode = secondCode;
    c.Mark = q(mark);
    return c;
}

} // namespace

// The verdict cell of a row: only Lh_NG and NG carry the numbers of their own
// note list, and only when it has some.
TEST(RowVerdict, VerdictTextOfEachKind)
{
    const QVector<quint8> lh{1, 3}, ng{5};
    struct Case
    {
        NGKind kind;
        QVector<quint8> lhNotes, ngNotes;
        const char *text;
    } cases[] = {
        {NGKind::Lh, lh, ng, "Lh_NG※1,3"},
        {NGKind::Lh, {}, ng, "Lh_NG"},
        {NGKind::General, lh, ng, "NG※5"},
        {NGKind::General, lh, {}, "NG"},
        {NGKind::Eccentricity, lh, ng, "e_NG"},
        {NGKind::WidthThickness, lh, ng, "幅厚比NG"},
        {NGKind::Unreinforced, {}, {}, "無補強"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NGVerdictText(c.kind, c.lhNotes, c.ngNotes), q(c.text)) << c.text;
}

// The verdict the lists show of a stored opening: the stored code's kind
// with that kind's stored notes; without a code and without neighbours none.
TEST(RowVerdict, StoredVerdictOfAnOpening)
{
    const clsVELKORData store;
    const GirderRecord alone;
    struct Case
    {
        quint8 code;
        const char *lhNotes, *ngNotes;
        NGKind kind;
        bool noted;
        const char *text;
    } cases[] = {
        {3, "1", "4", NGKind::General, true, "NG※4"},
        {9, "1,3", "", NGKind::Lh, true, "Lh_NG※1,3"},
        {9, "※2", "", NGKind::Lh, true, "Lh_NG※2"}, // stored with its mark by the batch re-selection
        {3, "", "※4,5", NGKind::General, true, "NG※4,5"},
        {9, "", "4", NGKind::Lh, false, "Lh_NG"},
        {5, "1", "4", NGKind::Eccentricity, false, "e_NG"},
        {0, "1", "4", NGKind::None, false, ""},
    };
    for (const Case &c : cases) {
        SleeveRecord s;
        s.NGCode = c.code;
        s.NoteText1 = q(c.lhNotes);
        s.NoteText2 = q(c.ngNotes);
        const OpeningVerdict v = StoredNGVerdict(store, alone, s);
        EXPECT_EQ(v.Kind, c.kind) << c.text;
        EXPECT_EQ(v.Noted, c.noted) << c.text;
        EXPECT_EQ(v.Text, q(c.text));
    }
}

// Marks, places and the height finding of the chosen model, read off one
// evaluation whose candidates repeat a type.
TEST(RowVerdict, MarksPlacesAndTheChosenModelsHeight)
{
    SleeveEvaluation e;
    e.Diameter = 200;
    e.Candidates = {candidate(9, 0), candidate(10, 0), candidate(9, ResultCode::Eccentricity), candidate(7, 0, "X-1")};

    EXPECT_EQ(CandidateMark(e, 1), q("200R"));
    EXPECT_EQ(CandidateMark(e, 4), q("X-1")); // a free-text type keeps its own mark
    EXPECT_EQ(CandidateMark(e, 0), QString());
    EXPECT_EQ(CandidateMark(e, 5), QString());

    EXPECT_EQ(FirstPlaceOfType(e, 9), 1);
    EXPECT_EQ(FirstPlaceOfType(e, 10), 2);
    EXPECT_EQ(FirstPlaceOfType(e, 11), 0);

    // Any candidate of the chosen type counts, not only the chosen place.
    e.Chosen = 0;
    EXPECT_FALSE(Chk_ChosenHeightNG(e));
    e.Chosen = 1;
    EXPECT_TRUE(Chk_ChosenHeightNG(e));
    e.Chosen = 2;
    EXPECT_FALSE(Chk_ChosenHeightNG(e));
}

TEST(RowVerdict, ReportedCodeIsTheStoredOneElseThePitchFinding)
{
    SleeveRecord s;
    PitchFinding none, pitch;
    pitch.Code = ResultCode::PitchTwoD;
    EXPECT_EQ(ReportedNGCode(s, none), 0);
    EXPECT_EQ(ReportedNGCode(s, pitch), ResultCode::PitchTwoD);
    s.NGCode = 9;
    EXPECT_EQ(ReportedNGCode(s, pitch), 9);
}

// Usable results by place, the place of no candidate counting as one of its
// own: an FD web beyond 95 under the width-thickness rule is not, nor any
// result of a P-ring code.
TEST(RowVerdict, UsableResultsByPlace)
{
    const clsVELKORData store; // no project: the width-thickness rule is on
    SleeveEvaluation e;
    e.Candidates = {candidate(9, 0), candidate(9, 0)};
    e.Candidates[1].Result.WebRatio = 96;
    e.Candidates[1].Result.Rank = 4;
    const RowEvaluation r = Make_RowEvaluation(store, e);
    EXPECT_EQ(r.Usable, (QVector<bool>{true, true, false}));
    EXPECT_TRUE(r.usable(1));
    EXPECT_FALSE(r.usable(2));
    EXPECT_TRUE(r.usable(3)); // outside the list: no candidate
    e.OverallCode = ResultCode::WebRatio;
    EXPECT_EQ(Make_RowEvaluation(store, e).Usable, (QVector<bool>{false, false, false}));
}

// The axial force shades an S beam's row: carried separately (PL) the whole
// row, carried by the ring (VQ) the No cell; an SRC beam never.
TEST(RowVerdict, AxialForceShading)
{
    struct Case
    {
        qint32 structure;
        quint8 pl, vq;
        AxialShade shade;
    } cases[] = {
        {1, 0, 0, AxialShade::None}, {1, 1, 0, AxialShade::Row}, {1, 0, 1, AxialShade::NoCell},
        {1, 1, 1, AxialShade::Row},  {2, 1, 1, AxialShade::None},
    };
    for (const Case &c : cases) {
        GirderRecord g;
        g.Structure = c.structure;
        g.AxialPL = c.pl;
        g.AxialVQ = c.vq;
        EXPECT_EQ(AxialShadeOf(g), c.shade) << c.structure << c.pl << c.vq;
    }
}
