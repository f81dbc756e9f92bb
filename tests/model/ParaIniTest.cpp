/*
 * Checks Read_ParaIni, which fills a ParaRecord from VELKORPara_2.ini in the KVVELKOR folder under
 * the program folder. Each test points the program folder at its own temporary directory, may
 * write the file with writeIni, and reads it through read. The cases cover the built-in values
 * when the file is missing, single keys, counted lists and their bounds, values going back to
 * built-in between calls, and a copy under the current working folder being ignored.
 */
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "model/GirderDefaults.h"
#include "model/para/ParaIni.h"
#include "model/records/StdRemarks.h"
#include "state/Globals.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using modKVVELKORConnect::Read_ParaIni;

namespace {

const QString kFile = QStringLiteral("VELKORPara_2.ini");

// The parameter file lies in "KVVELKOR" under the program folder.
class ParaIni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetGlobals();
        core::setProgramFolder(m_program.path());
    }
    void TearDown() override
    {
        core::setProgramFolder(QString());
        state::ResetGlobals();
    }

    void writeIni(const QStringList &lines)
    {
        // mkpath creates the KVVELKOR folder on first use. ASSERT_EQ ends only this helper if the
        // write fails, so the test would go on and read without the file.
        QDir(m_program.path()).mkpath(QStringLiteral("KVVELKOR"));
        ASSERT_EQ(core::TextFile::writeLines(m_program.filePath(QStringLiteral("KVVELKOR/") + kFile), lines),
                  core::FileStatus::Ok);
    }

    ParaRecord read()
    {
        // Each read uses a fresh record and an empty second argument, so no result carries
        // anything from an earlier call.
        ParaRecord para;
        Read_ParaIni(para, QString(), kFile);
        return para;
    }

    QTemporaryDir m_program;
};

TEST_F(ParaIni, WithoutTheFileTheBuiltInValuesStand)
{
    // Method type 3 is set before the read; it keeps Velkor3_UseB at 1, as the next test shows.
    // Without the file, F5 stays null.
    gintMethodType = 3;
    const ParaRecord p = read();
    EXPECT_EQ(p.NValue, 10000);
    EXPECT_EQ(p.NValueBeam, 10000);
    EXPECT_EQ(p.RightNum, 1);
    EXPECT_EQ(p.bytDirect_Lambda, 1);
    EXPECT_EQ(p.dblDirect_Lambda, 100);
    EXPECT_EQ(p.dblDirect_Delta_1, 300);
    EXPECT_EQ(p.dblDirect_Delta_2, 250);
    EXPECT_EQ(p.bytUse_4, 1);
    EXPECT_EQ(p.UseFloorLoadW, 1);
    EXPECT_EQ(p.MinPitch4, 3.0);
    EXPECT_EQ(p.SizeSep, QStringLiteral("x｜X｜×"));
    EXPECT_EQ(p.Ditto, QStringLiteral("同上｜〃"));
    EXPECT_EQ(p.Girder_PartEdge, QStringLiteral("両端部"));
    EXPECT_EQ(p.Scan_Gosa, 5.0);
    EXPECT_EQ(p.ColumnColor, 16711680);
    EXPECT_EQ(p.EtcBzLWidth, 2);
    EXPECT_EQ(p.ZaiDefaultGir, 0); // the grade codes of "SM490A" and "SS400"
    EXPECT_EQ(p.ZaiDefaultBeam, 1);
    EXPECT_EQ(p.Z2_Beam, 0.2);
    EXPECT_EQ(p.Z4_Kata_2, 0.5);
    EXPECT_EQ(p.RubFont, QStringLiteral("ＭＳ　ゴシック"));
    EXPECT_EQ(p.Velkor3_UseB, 1);
    RemarkLists standard;
    VELKOR_Data::Init_StdRemarks(standard);
    EXPECT_EQ(p.Remarks, standard);
    EXPECT_TRUE(p.TextConv.isEmpty());
    EXPECT_EQ(p.F5, nullptr);
}

TEST_F(ParaIni, TypeFlagsFollowTheProductLine)
{
    for (int method : {3, 4}) {
        gintMethodType = method;
        const ParaRecord p = read();
        // Method 4 clears the three type flags and method 3 sets them to 1. No file is written in
        // this test, so the rest are built-in values.
        const quint8 expected = method == 4 ? 0 : 1;
        EXPECT_EQ(p.Velkor3_UseB, expected) << method;
        EXPECT_EQ(p.Velkor3_UseS, expected) << method;
        EXPECT_EQ(p.Velkor3_UseRS, expected) << method;
    }
}

TEST_F(ParaIni, OneKeyChangesOnlyItsValueAndTheLoadsOfNewBeams)
{
    ParaRecord builtIn;
    modKVVELKORConnect::Set_ParaDefaults(builtIn);
    writeIni({QStringLiteral("[Mark]"), QStringLiteral("NValue=12000")});
    gudtPara = read();
    // F5 is set once a file is read. Putting NValue and F5 back and then comparing shows that no
    // other field moved.
    EXPECT_NE(gudtPara.F5, nullptr);
    EXPECT_EQ(gudtPara.NValue, 12000);
    ParaRecord rest = gudtPara;
    rest.NValue = builtIn.NValue;
    rest.F5 = nullptr;
    EXPECT_TRUE(rest == builtIn); // every other value is the built-in one

    // Kinds 0 and 2 take NValue for their floor load; kind 1 takes NValueBeam, still the built-in
    // 10000.
    const std::pair<quint8, double> loads[] = {{0, 12000}, {1, 10000}, {2, 12000}};
    for (const auto &[kind, load] : loads) {
        GirderRecord g;
        g.Kind = kind;
        VELKOR_Para::Set_GirderDefault(g);
        EXPECT_EQ(g.FloorLoad, load) << int(kind);
    }
    // gudtPara is global and was filled above, so it is cleared before the next test.
    gudtPara = ParaRecord{};
}

TEST_F(ParaIni, ListsTakeTheirCountsAndElements)
{
    writeIni({
        QStringLiteral("[FileRead]"), QStringLiteral("TextConvCt=2"), QStringLiteral("TextConv_Before1=ＳＮ"),
        QStringLiteral("TextSplitCt=1"), QStringLiteral("TextSplit1=・"),
        QStringLiteral("[Master]"), QStringLiteral("KindCt=1"), QStringLiteral("Kind_ID1=4"),
        QStringLiteral("Kind_Str1=大梁"), QStringLiteral("Girder_PartEdge =端部"), QStringLiteral("GirderView=300"),
        QStringLiteral("[Mark]"), QStringLiteral("lng_Teikei_Other_Count=7"),
        QStringLiteral("byt_Teikei_Other_2=1"), QStringLiteral("str_Teikei_Other_7=独自"),
        QStringLiteral("lng_Teikei_Other_Free_Count=2"), QStringLiteral("str_Teikei_Other_Free_2=自由"),
        QStringLiteral("Z_Gir_PIN_PIN_2_3=0.25"), QStringLiteral("Count=2"),
        QStringLiteral("[Mark1]"), QStringLiteral("blnUseFlg=True"), QStringLiteral("dblDia=150"),
        QStringLiteral("lngF5GroupeNo=3"),
    });
    const ParaRecord p = read();
    // A count of 2 with only the first element present still gives two entries, the missing one
    // empty. "Girder_PartEdge " with a space before "=" still matches its key. GirderView 300 lies
    // outside 0 to 255 and reads as 0.
    EXPECT_EQ(p.TextConv, (QVector<ParaTextConv>{{QStringLiteral("ＳＮ"), QString()}, {}}));
    EXPECT_EQ(p.TextSplit, QVector<QString>{QStringLiteral("・")});
    EXPECT_EQ(p.Kinds, (QVector<ParaKindEntry>{{4, QStringLiteral("大梁")}}));
    EXPECT_EQ(p.Girder_PartEdge, QStringLiteral("端部"));
    EXPECT_EQ(p.GirderView, 0); // outside 0 to 255

    // Seven entries read over the standard list; it keeps its eleven.
    RemarkLists standard;
    VELKOR_Data::Init_StdRemarks(standard);
    ASSERT_EQ(p.Remarks.StdRemarks.size(), 11);
    // Entry n lands at index n − 1. Entry 2 sets index 1's flag to 1 and keeps its standard text,
    // entry 7 puts "独自" at index 6, and indexes 7 to 10 stay standard.
    EXPECT_EQ(p.Remarks.StdRemarks[1], (StdRemark{standard.StdRemarks[1].Text, 1}));
    EXPECT_EQ(p.Remarks.StdRemarks[6], (StdRemark{QStringLiteral("独自"), 0}));
    EXPECT_EQ(p.Remarks.StdRemarks.mid(7), standard.StdRemarks.mid(7));
    // Free entry 1 is absent from the file, so the list starts with an empty QString.
    EXPECT_EQ(p.Remarks.FreeRemarks, (QVector<QString>{QString(), QStringLiteral("自由")}));

    EXPECT_EQ(p.ZoneTable[7][2], 0.25); // stem "Z_Gir_PIN_PIN_2", j = 3
    EXPECT_EQ(p.MarkCount, 2);
    // Count=2 with only [Mark1] present yields two marks, the second all zero; "True" reads as
    // true.
    EXPECT_EQ(p.Marks, (QVector<ParaMarkEntry>{{3, true, 150}, {0, false, 0}}));
}

TEST_F(ParaIni, CountsBeyondTheListsAreBounded)
{
    writeIni({
        QStringLiteral("[FileRead]"), QStringLiteral("TextConvCt=2000000000"), QStringLiteral("TextSplitCt=-5"),
        QStringLiteral("[Mark]"), QStringLiteral("lng_Teikei_Other_Count=50"), QStringLiteral("str_Teikei_Other_12=x"),
        QStringLiteral("lng_Teikei_Other_Free_Count=-1"), QStringLiteral("Count=-3"),
    });
    const ParaRecord p = read();
    // A count above kMaxParaListCount is cut to that limit, and negative counts give empty lists
    // or 0. A standard-remark count of 50 leaves the list at eleven entries.
    EXPECT_EQ(p.TextConv.size(), modKVVELKORConnect::kMaxParaListCount);
    EXPECT_TRUE(p.TextSplit.isEmpty());
    EXPECT_EQ(p.Remarks.StdRemarks.size(), 11);
    EXPECT_TRUE(p.Remarks.FreeRemarks.isEmpty());
    EXPECT_EQ(p.MarkCount, 0);
}

TEST_F(ParaIni, EachCallStartsFromTheBuiltInValues)
{
    writeIni({QStringLiteral("[Mark]"), QStringLiteral("NValueBeam=8000"), QStringLiteral("Count=1")});
    ParaRecord p;
    Read_ParaIni(p, QString(), kFile);
    EXPECT_EQ(p.NValueBeam, 8000);
    writeIni({QStringLiteral("[Mark]"), QStringLiteral("RightNum=2")});
    // The second file lacks NValueBeam and Count, so they go back to the built-in 10000 and 0
    // rather than keeping 8000 and 1.
    Read_ParaIni(p, QString(), kFile);
    EXPECT_EQ(p.NValueBeam, 10000);
    EXPECT_EQ(p.RightNum, 2);
    EXPECT_EQ(p.MarkCount, 0);

    // Without the file the mark list and the drawing target stay as they were.
    p.MarkCount = 5;
    QDir(m_program.filePath(QStringLiteral("KVVELKOR"))).removeRecursively();
    // With the file gone, plain values go back to built-in, as RightNum 2 → 1 shows. MarkCount and
    // F5 keep what the earlier read left.
    Read_ParaIni(p, QString(), kFile);
    EXPECT_EQ(p.RightNum, 1);
    EXPECT_EQ(p.MarkCount, 5);
    EXPECT_NE(p.F5, nullptr);
}

TEST_F(ParaIni, AFileUnderTheCurrentFolderIsNotTheParameterSet)
{
    QTemporaryDir start;
    QDir(start.path()).mkpath(QStringLiteral("KVVELKOR"));
    ASSERT_EQ(core::TextFile::writeLines(start.filePath(QStringLiteral("KVVELKOR/") + kFile),
                                         {QStringLiteral("[Mark]"), QStringLiteral("NValue=5")}),
              core::FileStatus::Ok);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start.path()));
    const ParaRecord p = read();
    // The working folder is restored before the check, so a failed EXPECT does not leave it
    // changed for later tests.
    QDir::setCurrent(previous);
    // NValue stays at the built-in 10000, so the NValue=5 file found through the current folder
    // was not read.
    EXPECT_EQ(p.NValue, 10000);
}

} // namespace
