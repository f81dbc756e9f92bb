/*
 * Checks the text row that Make_LinkRowView builds from a floor, a girder record, a sleeve record
 * and a study, in the 79-column layout of version 1.0 and the 83-column layout of 2.0. Each case
 * starts from the same base records, which the loop rebuilds every time. A lambda then changes the
 * girder, the sleeve or the study. The test compares only the columns the case names, by 1-based
 * column number. Two helpers build section records and give a girder end sections of its own, so
 * the cases that need ends share one setup.
 */
#include "core/Text.h"
#include "csvlink/LinkCsv.h"
#include "csvlink/LinkRowView.h"

#include "catalog/CatalogGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using modPrint::LinkRowStudy;

namespace {

using core::q;

// Fills height, width, web and flange thickness. Both material codes come from the global material
// lookup of the grade text, and builtUp is stored as 1 or 0. The base call section(400, 200, 8,
// 13, "400") is why the base row shows 400, 200 and 13 in columns 19, 21 and 24.
SectionRecord section(double h, double b, double tw, double tf, const char *grade, bool builtUp = false)
{
    SectionRecord s;
    s.H = h;
    s.B = b;
    s.Tw = tw;
    s.Tf = tf;
    s.BuiltUp = builtUp ? 1 : 0;
    s.WebCode = s.FlangeCode = gobjMaterial.Get_MaterialCode(q(grade));
    return s;
}

// Both ends of their own: a built-up start end, a rolled finish end at the
// start's joint distance.
void ownEnds(GirderRecord &g)
{
    // Sets only the start joint distance, yet the expected row shows 900 in both columns 54 and
    // 55. The built-up 490 start shows as BH, 600 and 325 in columns 16, 19 and 37.
    g.HasEnds = g.EndMemberStart = g.EndMemberEnd = 1;
    g.JointDistStart = 900;
    g.SectionStart = section(600, 250, 12, 25, "490", true);
    g.SectionEnd = section(500, 200, 10, 16, "400");
    g.WebGradeStart = g.FlangeGradeStart = q("490");
    g.WebGradeEnd = g.FlangeGradeEnd = q("400");
}

// One table entry: a label for failure messages, the version passed to the row builder, the change
// applied to the base records, and the expected texts.
struct Case
{
    const char *what;
    double ver;
    std::function<void(GirderRecord &, SleeveRecord &, LinkRowStudy &)> given;
    std::map<int, const char *> want; // column: text
};

} // namespace

// The row is derived from the records and the study alone: each case
// changes the base (a 大梁 of the program fixed at both ends, rolled
// H-400x200x8x13, a 150 mm opening that passes with 150S) and names the
// columns it decides.
TEST(LinkRowView, ColumnsByCase)
{
    // Leaves the base unchanged, so the first two cases show the plain base row for each version.
    // There, column 57 is the study result 12.3456 rounded to 12.346, and version 2.0 leaves
    // column 2 empty although SleeveNo2 is 2.
    const auto none = [](GirderRecord &, SleeveRecord &, LinkRowStudy &) {};
    const Case cases[] = {
        {"a beam of the program", 1.0, none,
         {{1, "11"},  {2, "2"},   {3, "7"},        {4, "3FL"},  {5, "3G1"},   {6, "Y1"},   {7, "X1"},   {8, "0"},
          {11, "Y1-X1"}, {15, "G"}, {16, "H"},     {17, "H"},   {18, "H"},    {19, "400"}, {21, "200"}, {24, "13"},
          {29, "400"}, {34, "13"}, {35, "FIX"},    {36, "FIX"}, {37, "235"},  {38, "235"}, {41, "235"}, {42, "235"},
          {43, ""},    {45, "400N/m㎡"}, {49, "6000"}, {54, "0"}, {55, "0"},  {56, "QV"},  {57, "12.346"},
          {58, "0"},   {59, "1000"}, {60, "300"},  {61, "150"}, {62, "OK"},   {66, "OK"},  {69, ""},    {70, "150S"},
          {71, "0"}}},
        {"VER 2.0: no second number, columns 80 to 83", 2.0, none,
         {{2, ""}, {80, "0"}, {81, ""}, {82, "6000"}, {83, "10000"}}},
        {"a grid text with two \"-\" parted at the first", 1.0,
         [](GirderRecord &g, SleeveRecord &, LinkRowStudy &) { g.GridLines = q("X1-X2 Y1-Y2"); },
         {{6, "X1"}, {7, "X2 Y1-Y2"}, {11, "X1-X2 Y1-Y2"}}},
        {"a grid text ending in \"-\" kept whole", 1.0,
         [](GirderRecord &g, SleeveRecord &, LinkRowStudy &) { g.GridLines = q("Y1-"); }, {{6, "Y1-"}, {7, ""}}},
        {"both ends of their own", 1.0, [](GirderRecord &g, SleeveRecord &, LinkRowStudy &) { ownEnds(g); },
         {{16, "BH"}, {18, "H"}, {19, "600"}, {22, "250"}, {29, "500"}, {34, "16"}, {37, "325"}, {41, "235"},
          {43, "490N/m㎡"}, {47, "400N/m㎡"}, {54, "900"}, {55, "900"}}},
        {"a start end of its own only", 1.0,
         [](GirderRecord &g, SleeveRecord &, LinkRowStudy &) {
             // Clearing the finish end makes it take the start's built-up section and grade: BH in
             // column 18, 600 in column 29 and 325 in column 41. Column 47 becomes empty and
             // column 55 becomes 0.
             ownEnds(g);
             g.EndMemberEnd = 0;
         },
         {{16, "BH"}, {18, "BH"}, {29, "600"}, {41, "325"}, {47, ""}, {55, "0"}}},
        {"a 小梁 with kept texts", 2.0,
         [](GirderRecord &g, SleeveRecord &, LinkRowStudy &) {
             ownEnds(g); // a 小梁 has no end part of its own
             // Kind 1 with support code 2 gives B and PIN at both ends. Although ownEnds ran, the
             // row shows the centre section (H, 400) and 0 in column 54.
             g.Kind = 1;
             g.SupportCode = 2;
             // Kept link texts win over computed ones: columns 8 and 43 come back as stored, while
             // column 44 still gets the grade text.
             csvlink::SetLinkText(g, 8, q("1.5"));
             csvlink::SetLinkText(g, 43, q("SN400B"));
         },
         {{8, "1.5"}, {15, "B"}, {16, "H"}, {19, "400"}, {35, "PIN"}, {36, "PIN"}, {43, "SN400B"}, {44, "400N/m㎡"},
          {54, "0"}, {82, "3000"}}},
        {"a cantilever", 2.0,
         [](GirderRecord &g, SleeveRecord &, LinkRowStudy &) {
             // Kind 2 with support code 4 gives CG and FIX/FRE. Column 82 stays at the span, 6000.
             g.Kind = 2;
             g.SupportCode = 4;
         },
         {{15, "CG"}, {35, "FIX"}, {36, "FRE"}, {82, "6000"}}},
        {"kept end conditions, the second even empty", 1.0,
         [](GirderRecord &g, SleeveRecord &, LinkRowStudy &) { csvlink::SetLinkText(g, 35, q("PIN")); },
         {{35, "PIN"}, {36, ""}}},
        {"a turned beam's kept position and height", 1.0,
         [](GirderRecord &, SleeveRecord &s, LinkRowStudy &) {
             // LinkText5 wins column 59 over the kept sleeve text 1000. Column 60 shows the kept
             // text e300 in place of the height 300.
             s.LinkText5 = q("5000");
             csvlink::SetSleeveLinkText(s, 59, q("1000"));
             csvlink::SetSleeveLinkText(s, 60, q("e300"));
         },
         {{59, "5000"}, {60, "e300"}}},
        {"a given load and an axial force", 2.0,
         [](GirderRecord &g, SleeveRecord &, LinkRowStudy &) {
             // The direct load 8 replaces the study result in column 57. The axial force 1.5 shows
             // as 1500, the load width 2500 fills column 82, and the floor load 5000 shows as 5 in
             // column 83.
             g.UseDirectW = 1;
             g.DirectW = 8;
             g.AxialVQ = 1;
             g.AxialForce = 1.5;
             g.UseFloorLoadW = 1;
             g.FloorLoad = 5000;
             g.LoadWidth = 2500;
         },
         {{57, "8"}, {58, "1500"}, {82, "2500"}, {83, "5"}}},
        {"no candidate: the beam's load", 1.0,
         [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.ResultW.reset(); }, {{57, "15"}}},
        {"e_NG", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 5; },
         {{62, "NG"}, {63, "OK"}, {66, "OK"}, {69, "(150S)Eの範囲(100～500)"}, {70, ""}, {71, "0"}}},
        {"Lh_NG: the move", 1.0,
         [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) {
             // Code 9 with only a move comment marks column 63 NG and leaves 62 OK. Column 69
             // holds the move comment alone.
             s.NGCode = 9;
             s.MoveComment = q("(150S) スパン中央側に100ｍｍ移動");
         },
         {{62, "OK"}, {63, "NG"}, {69, "(150S) スパン中央側に100ｍｍ移動"}}},
        {"Lh_NG: the height too", 1.0,
         [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) {
             // With a height comment as well, column 62 turns NG too. Column 69 joins the height
             // comment first and the move comment second.
             s.NGCode = 9;
             s.MoveComment = q("(150S) スパン中央側に100ｍｍ移動");
             s.HeightComment = q("(150S)Eの範囲(100～500)");
         },
         {{62, "NG"}, {63, "NG"}, {69, "(150S)Eの範囲(100～500)、(150S) スパン中央側に100ｍｍ移動"}}},
        {"P_NG", 1.0,
         [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) {
             // Code 7 marks column 64 NG and builds the column 69 message around the pitch text.
             s.NGCode = 7;
             s.PitchText = q("2.0d");
         },
         {{62, "OK"}, {64, "NG"}, {69, "連続孔のピッチ2.0d以上必要"}}},
        {"N_NG", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 27; },
         {{65, "NG"}, {66, "OK"}, {69, "軸力適用外"}}},
        {"NG of the hole ratio", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 3; },
         {{66, "NG"}, {69, "孔径比NG"}}},
        {"NG of the fit", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 15; },
         {{66, "NG"}, {69, "納まりNG"}}},
        {"NG of the capacity", 1.0,
         [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) {
             // Code 13 gives the capacity message only with CapacityNote set; the next case uses
             // the same code without it and gets the general message.
             s.NGCode = 13;
             s.CapacityNote = true;
         },
         {{66, "NG"}, {69, "耐力NG"}}},
        {"NG of another reason", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 13; },
         {{66, "NG"}, {69, "その他のエラー"}}},
        {"幅厚比NG", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 14; },
         {{66, "NG"}, {69, "幅厚比適用外"}}},
        {"はり成NG", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 2; },
         {{66, "NG"}, {69, "はり成適用外"}}},
        {"Q_NG", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 12; },
         {{66, "NG"}, {69, "sQd > Qashのため適用不可"}}},
        {"無補強", 1.0, [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) { s.NGCode = 28; },
         {{66, "NG"}, {69, ""}}},
        {"a raised diameter noted after the comment", 1.0,
         [](GirderRecord &, SleeveRecord &sl, LinkRowStudy &s) {
             // A kept diameter text of 130 leaves column 61 at the design diameter 150, and a note
             // on the 130 is appended after the NG comment.
             csvlink::SetSleeveLinkText(sl, 61, q("130"));
             s.NGCode = 5;
         },
         {{61, "150"}, {69, "(150S)Eの範囲(100～500)、φ130はφ150として検討"}}},
        {"a model with sticks, on the start end part", 2.0,
         [](GirderRecord &g, SleeveRecord &sl, LinkRowStudy &s) {
             // Position 500 lies inside the 900 start joint distance, so the opening sits on the
             // start end part. Columns 72 and 78 both show the web projection 30, and column 80
             // shows 150.
             ownEnds(g);
             sl.Position = 500;
             RingRecord r;
             r.TypeCode = 8;
             r.OuterDia = 250;
             r.PilotHole = 160;
             r.SP.SPMark = q("SP150");
             r.SP.WebProjection = 30;
             r.SP.StickLength = 120;
             r.SP.StickMount = 5;
             r.SP.StickClear = 7;
             s.Ring = r;
         },
         {{70, "150S"}, {71, "250"}, {72, "30"}, {75, "120"}, {78, "30"}, {79, "7"}, {80, "150"}}},
        {"a model without sticks", 2.0,
         [](GirderRecord &, SleeveRecord &, LinkRowStudy &s) {
             // Ring type 5 puts its two clearances in columns 73 and 74, leaves 75 and 78 at 0,
             // and shows the pilot hole 160 in column 80.
             RingRecord r;
             r.TypeCode = 5;
             r.OuterDia = 260;
             r.WebProjection = 31;
             r.Clear1 = 15;
             r.Clear2 = 20;
             r.PilotHole = 160;
             s.Ring = r;
         },
         {{71, "260"}, {72, "31"}, {73, "15"}, {74, "20"}, {75, "0"}, {78, "0"}, {80, "160"}}},
    };
    // The base is rebuilt for each case, so no change carries over into the next case.
    for (const Case &c : cases) {
        GirderRecord g;
        g.GirderNo = 7;
        g.GirderMark = q("3G1");
        g.GridLines = q("Y1-X1");
        g.SupportCode = 1;
        g.Span = 6000;
        g.SectionCentre = section(400, 200, 8, 13, "400");
        g.WebGrade = g.FlangeGrade = q("400");
        g.DirectW = 15;
        SleeveRecord s;
        s.SleeveNo1 = 11;
        s.SleeveNo2 = 2;
        s.Position = 1000;
        s.Height = 300;
        s.Diameter = 150;
        s.RingMark = q("150S");
        LinkRowStudy study;
        study.ResultW = 12.3456;
        study.RingMark = q("150S");
        study.HeightRange = q("100～500");
        // The change runs after the base is set and before the build, so it can override any base
        // field.
        c.given(g, s, study);
        FloorRecord floor;
        floor.FloorName = q("3FL");
        const QStringList row = modPrint::Make_LinkRowView(c.ver, floor, g, s, study);
        // ASSERT returns from the whole test on a wrong length, because the column checks below
        // would index past the row.
        ASSERT_EQ(row.size(), c.ver == 1.0 ? 79 : 83) << c.what;
        // Columns are 1-based, so column n is row[n - 1].
        for (const auto &[column, text] : c.want)
            EXPECT_EQ(row[column - 1], q(text)) << c.what << ", column " << column;
    }
}
