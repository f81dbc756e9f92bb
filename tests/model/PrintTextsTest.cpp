/*
 * Checks modPrint's print texts against traced strings: numbers whose decimals depend on their
 * size, right-aligned numbers, splitting of "or" candidate lists, NG note suffixes, and load-basis
 * phrases built from a GirderRecord. Each case pairs one call's result with the exact expected
 * text.
 */
#include "model/PrintTexts.h"

#include "core/Text.h"

#include <gtest/gtest.h>

using core::q;

TEST(PrintTexts, NumberFormats)
{
    // The decimals follow the value's size: 100 gets none, 12.345 one, 1.236 two and 0.5 three.
    // 99.96 rounds to 100.0 yet keeps one decimal, −2 gets three like 0.5, and flag 1 gives 1.5.
    // Align1 and Align2 pad to six and seven characters and do not cut 12345. Align_DecimalText
    // pads the integer part to five, so "12.5" becomes three spaces, "12", ".5". Fixed2 of −0.004
    // prints 0.00 with no minus sign.
    const std::tuple<const char *, QString, const char *> cases[] = {
        {"by size 100", modPrint::Format_BySize(100), "100"},
        {"by size 99.96", modPrint::Format_BySize(99.96), "100.0"},
        {"by size 12.345", modPrint::Format_BySize(12.345), "12.3"},
        {"by size 1.236", modPrint::Format_BySize(1.236), "1.24"},
        {"by size 0.5", modPrint::Format_BySize(0.5), "0.500"},
        {"by size -2", modPrint::Format_BySize(-2), "-2.000"},
        {"by size, flag 1", modPrint::Format_BySize(1.5, 1), "1.5"},
        {"round1", modPrint::Format_Round1(12.04), "12"},
        {"round2", modPrint::Format_Round2(2.345), "2.35"},
        {"fixed1", modPrint::Format_Fixed1(12), "12.0"},
        {"fixed2", modPrint::Format_Fixed2(-0.004), "0.00"},
        {"align1 3", modPrint::Format_Align1(q("3")), "   3.0"},
        {"align1 123.4", modPrint::Format_Align1(q("123.4")), " 123.4"},
        {"align1 12345", modPrint::Format_Align1(q("12345")), "12345.0"},
        {"align2 1.5", modPrint::Format_Align2(q("1.5")), "   1.50"},
        {"decimal text 8", modPrint::Align_DecimalText(q("8")), "    8"},
        {"decimal text empty", modPrint::Align_DecimalText(QString()), "     "},
        {"decimal text 12.5", modPrint::Align_DecimalText(q("12.5")), "   12.5"},
    };
    for (const auto &[name, got, expected] : cases)
        EXPECT_EQ(got, q(expected)) << name;
}

TEST(PrintTexts, CandidatesNotesAndLoadBasis)
{
    QString text = q("200R or 200B OR 200S");
    int lines = -1;
    // Three candidates break before the second "or", with "OR" written in lower case, and lines
    // becomes 2. Two candidates stay on one line, and lines becomes 0.
    modPrint::Split_OrCandidates(text, lines);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(text, q("200R or 200B\r\nor 200S"));
    QString two = q("200R or 200B");
    modPrint::Split_OrCandidates(two, lines);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(two, q("200R or 200B"));
    EXPECT_EQ(modPrint::Count_OrAlternatives(q("a or b OR c")), 1);
    EXPECT_EQ(modPrint::Count_OrAlternatives(QString()), -1);

    // The first argument is how many numbers follow "※": 3 takes all three, 2 the first two, and 0
    // gives an empty text. Join_NoteNumbers with 5 over a two-element list joins both.
    EXPECT_EQ(modPrint::Get_NGNoteText(3, {1, 3, 5}, q("Lh_NG")), q("Lh_NG※1,3,5"));
    EXPECT_EQ(modPrint::Get_NGNoteText(0, {1, 3, 5}, q("NG")), QString());
    EXPECT_EQ(modPrint::Get_NGNoteText(2, {1, 3, 5}, q("NG")), q("NG※1,3"));
    EXPECT_EQ(modPrint::Get_NGNoteText(1, {12}, q("Lh_NG")), q("Lh_NG※12"));
    EXPECT_EQ(modPrint::Join_NoteNumbers(5, {2, 10}), q("2,10"));
    EXPECT_EQ(modPrint::Join_NoteNumbers(0, {2, 10}), QString());
    EXPECT_EQ(modPrint::Get_NotedText(q("NG"), u"4,5"), q("NG※4,5"));

    GirderRecord g;
    g.FloorLoad = 8000;
    g.LoadWidth = 3500;
    g.CapacityPct = 100;
    g.DeflectionRatio = 300;
    const std::tuple<int, const char *, const char *> bases[] = {
        {1, "床荷重 8000 N/㎡、", "負担幅 3500㎜ による"},
        {2, "無孔梁の長期耐力の 100% ", "となる荷重"},
        {3, "梁のたわみが 1/300 ", "となる荷重"},
        {4, "塑性化領域の範囲を超えて", "Mpが発生しない荷重"},
        {9, "", ""},
    };
    for (const auto &[basis, first, second] : bases) {
        EXPECT_EQ(modPrint::Get_LoadBasisText(g, basis), q(first)) << basis;
        EXPECT_EQ(modPrint::Get_LoadBasisText2(g, basis), q(second)) << basis;
    }
    // With UseDirectW 1, basis 4 gives the direct-specification phrase and an empty second part.
    g.UseDirectW = 1;
    EXPECT_EQ(modPrint::Get_LoadBasisText(g, 4), q("直接指定による"));
    EXPECT_EQ(modPrint::Get_LoadBasisText2(g, 4), QString());
}
