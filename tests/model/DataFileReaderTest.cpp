/*
 * Tests `clsVELKORData::Read_DataFile` end to end: fixtures of several file versions, files
 * written by `Write_DataFile` and read back, damaged and hostile files, and the switch of the
 * global ring database. `ReadDataFile` resets the globals and sets the method type, database names
 * and parameter defaults before each test. Its helpers write lines into a temporary folder and
 * call `Read_DataFile` with out-parameters primed to -7, so a test can see which ones the reader
 * set. `RoundTrip` builds a two-floor project and derives expected records from it, patching the
 * fields the format rounds, leaves out or fills in. `RingDatabase` points the program folder at
 * sample data and records messages.
 */
#include "catalog/CatalogGlobals.h"
#include "core/ProgramFolder.h"
#include "model/file/DataFileReadResult.h"
#include "model/file/OldGradeText.h"
#include "model/para/ParaIni.h"
#include "model/records/StdRemarks.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include "DataFileFixture.h"
#include "FullProject.h"

#include <functional>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace model;

namespace {

// These names are assigned to `gstrNewestDBFileName` and `gstrDBFileName`, and the ring tests
// expect them back after reading.
const QString kNewest = QStringLiteral("Data_new_20.mdb");
const QString kDb13 = QStringLiteral("Data_new_13.mdb");
const QString kDb14 = QStringLiteral("Data_new_14.mdb");
// Used to build the expected multi-line texts, which keep the CR LF pair the file wrote.
const QString kCrLf = QStringLiteral("\r\n");

// Returns a fresh standard remark set to compare read floors against.
RemarkLists standardRemarks()
{
    RemarkLists r;
    VELKOR_Data::Init_StdRemarks(r);
    return r;
}

// The store's records, in store order.
struct Contents
{
    // Floors are fetched by index from 1 to `Get_FloorCount`, so an empty store gives an empty
    // vector.
    QVector<FloorRecord> floors;
    GirderSleeveSnapshot beams;
};

// Gathers every floor and one snapshot of beams and openings, so two reads of different files can
// be compared as whole values.
Contents contentsOf(const clsVELKORData &store)
{
    Contents c;
    for (qint32 i = 1; i <= store.Get_FloorCount(); ++i) {
        FloorRecord f;
        store.Get_Floor(i, f, true);
        c.floors << f;
    }
    c.beams = store.Get_GirderSleeveSnapshot();
    return c;
}

// Fixture that reads into `store`. Every file goes to the test's own temporary folder, and the
// out-parameters keep what the last read left in them.
class ReadDataFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs first so that the settings below are not wiped by the reset.
        state::ResetGlobals();
        gintMethodType = 3;
        gstrNewestDBFileName = kNewest;
        gstrDBFileName = kDb13;
        // Parameter defaults, then a floor load of 12000. Old beams that carry no load of their
        // own are expected to take this value.
        modKVVELKORConnect::Set_ParaDefaults(gudtPara);
        gudtPara.NValue = 12000;
        store.setPrpExamineSys(true);
        // With this flag on, reading may switch the ring database and report it in `dbChanged`.
        // The insertion test turns it off.
        store.setPrpChangeMDBFile(true);
    }

    void TearDown() override
    {
        // Clears what `SetUp` and the reads put into the parameter set and program folder, so
        // nothing carries into the next test.
        gudtPara = ParaRecord{};
        core::setProgramFolder(QString());
        state::ResetGlobals();
    }

    // Each call without a name gives the same `Backup.dat`, so every `read` overwrites the last
    // file.
    QString path(const char *name = "Backup.dat") const { return dir.filePath(QString::fromLatin1(name)); }

    // Reads the lines as a data file into store.
    qint32 read(const QStringList &lines)
    {
        // The lines go to disk first, so the reader sees a real file with the line endings the
        // writer uses.
        writeDataFile(path(), lines);
        return readPath(path());
    }

    qint32 readPath(const QString &p)
    {
        // Only `false` and the path are inputs; `reserved`, `fileVersion`, `dbVersionAtSave` and
        // `dbChanged` receive what the reader sets.
        return store.Read_DataFile(false, reserved, p, fileVersion, dbVersionAtSave, dbChanged);
    }

    qint32 readFixture(const char *name) { return read(dataFileLines(QString::fromLatin1(name))); }

    QStringList written(clsVELKORData &source)
    {
        // `EXPECT` rather than `ASSERT`: gtest's `ASSERT` macros only work in functions that
        // return `void`.
        EXPECT_EQ(source.Write_DataFile(path("written.dat"), 157), 0);
        QStringList lines;
        EXPECT_EQ(core::TextFile::readLines(path("written.dat"), lines), core::FileStatus::Ok);
        return lines;
    }

    QTemporaryDir dir;
    clsVELKORData store;
    // -7 cannot come from a file, so a value still at -7 after a read shows the reader left that
    // out-parameter alone.
    qint32 reserved = -7;
    qint32 fileVersion = -7;
    qint32 dbVersionAtSave = -7;
    // Starts as `true` so the tests below can see that the reader resets it to false.
    bool dbChanged = true;
};

TEST_F(ReadDataFile, OldestFilesHaveShortRecordsWithoutEndMarkers)
{
    ASSERT_EQ(readFixture("v1000.txt"), kDataFileRead);
    EXPECT_EQ(fileVersion, 1000);
    EXPECT_EQ(dbVersionAtSave, -7); // files before 1200 leave it alone
    EXPECT_EQ(reserved, 0);
    EXPECT_FALSE(dbChanged);
    // A plain read leaves the store unchanged in its own eyes; only later edits mark it.
    EXPECT_FALSE(store.Get_DataChanged());

    const Contents c = contentsOf(store);
    ASSERT_EQ(c.floors.size(), 2);
    const FloorRecord &f1 = c.floors[0];
    EXPECT_EQ(f1.FloorID, 3);
    EXPECT_EQ(f1.FloorName, QStringLiteral("2FL, 事務所"));
    // The floor keeps its beam ids in file order, 8 then 7, while the snapshot holds beam 7 first.
    EXPECT_EQ(f1.GirderIDs, (IdList{8, 7}));
    EXPECT_EQ(f1.PitchRatioS, 1.5);
    EXPECT_EQ(f1.HoleRatioLimit, 0); // the repairs of 1200 on do not apply
    EXPECT_EQ(f1.OrderNo, 0);
    EXPECT_EQ(f1.UltimateCheck, 0);
    EXPECT_TRUE(f1.Remarks.StdRemarks.isEmpty());
    EXPECT_TRUE(f1.Remarks.FreeRemarks.isEmpty());
    EXPECT_EQ(c.floors[1].FloorID, 4);
    EXPECT_EQ(c.floors[1].FloorName, QStringLiteral("RFL"));

    ASSERT_EQ(c.beams.Girders.size(), 2);
    const GirderRecord &b1 = c.beams.Girders[0];
    EXPECT_EQ(b1.GirderID, 7);
    EXPECT_EQ(b1.Kind, 1); // BeamCode 5
    EXPECT_EQ(b1.SupportCode, 2);
    EXPECT_EQ(b1.Span, 6000);
    EXPECT_EQ(b1.JointDistStart, 951);
    EXPECT_EQ(b1.JointDistEnd, -950);
    EXPECT_EQ(b1.FloorLoad, 12000); // the parameter set's floor load of a 大梁
    EXPECT_EQ(b1.KeptValues8[7], 8.5);
    EXPECT_EQ(b1.PlanLine.P2.X, 6000);
    EXPECT_EQ(b1.DeflectionRatio, 0);
    const GirderRecord &g1 = c.beams.Girders[1];
    EXPECT_EQ(g1.Kind, 0);
    EXPECT_EQ(g1.SupportCode, 1);
    EXPECT_EQ(g1.FloorLoad, 12000);
    EXPECT_EQ(g1.SleeveIDs, (IdList{12, 11})); // put in position order
    // Both counters are one past the highest id read: beams 7 and 8 give 9, openings 11 to 13 give
    // 14.
    EXPECT_EQ(c.beams.GirderIDCounter, 9);
    EXPECT_EQ(c.beams.GirderNoCounter, 0);

    ASSERT_EQ(c.beams.Sleeves.size(), 3);
    struct Expected { qint32 id; qint32 ngNo; };
    const Expected expected[] = {{11, 0}, {12, 1}, {13, 2}};
    for (int i = 0; i < 3; ++i) {
        const SleeveRecord &s = c.beams.Sleeves[i];
        EXPECT_EQ(s.SleeveID, expected[i].id);
        // In a 1000 file the NG numbers come out as 0, 1 and 2 in opening order, and the serial
        // counter stops at the last of them, 2.
        EXPECT_EQ(s.NGNo, expected[i].ngNo) << s.SleeveID;
        EXPECT_EQ(s.SleeveKeptFlag3, 1);
        EXPECT_EQ(s.NGCode, 0);
        EXPECT_EQ(s.SleeveNo2, s.SleeveID);
        EXPECT_EQ(s.SleeveNo1, 0);
        EXPECT_TRUE(s.RingMark.isEmpty());
    }
    EXPECT_EQ(c.beams.Sleeves[0].RingNo, 5);
    EXPECT_EQ(c.beams.SleeveIDCounter, 14);
    EXPECT_EQ(c.beams.SleeveNo2Counter, 13);
    EXPECT_EQ(store.NGSerialCounter(), 2);
    EXPECT_TRUE(store.AssistLines().isEmpty());

    FloorRecord added;
    // Floors 3 and 4 were read, yet the next id is 6, not 5.
    EXPECT_EQ(store.Add_Floor(added), 6); // the floor ID counter came from the file
}

TEST_F(ReadDataFile, VersionThatIsNoNumberReadsAsTheOldest)
{
    QStringList lines = dataFileLines(QStringLiteral("v1000.txt"));
    // The unchanged file is read first so that its contents serve as the baseline for the damaged
    // versions.
    ASSERT_EQ(read(lines), kDataFileRead);
    const Contents oldest = contentsOf(store);
    for (const QString &version : {QStringLiteral("\"abc\""), QStringLiteral("\"\"")}) {
        lines[1] = version;
        ASSERT_EQ(read(lines), kDataFileRead) << version.toStdString();
        EXPECT_EQ(fileVersion, 0);
        const Contents c = contentsOf(store);
        EXPECT_EQ(c.floors, oldest.floors);
        EXPECT_EQ(c.beams.Girders, oldest.beams.Girders);
        EXPECT_EQ(c.beams.Sleeves, oldest.beams.Sleeves);
    }
}

TEST_F(ReadDataFile, Version1208TakesDefaultsGradesAndRepairs)
{
    ASSERT_EQ(readFixture("v1208.txt"), kDataFileRead);
    EXPECT_EQ(fileVersion, 1208);
    EXPECT_EQ(dbVersionAtSave, 0);
    EXPECT_FALSE(dbChanged);
    // The global takes the `KataPinMode` of the file's first floor.
    EXPECT_EQ(gintKataPinMode, 25);

    const Contents c = contentsOf(store);
    ASSERT_EQ(c.floors.size(), 2);
    const FloorRecord &f1 = c.floors[0];
    EXPECT_EQ(f1.FloorLevel, 3500);
    EXPECT_TRUE(f1.KeyPlanFlag);
    EXPECT_EQ(f1.KeyPlanOffsetX, 10.5);
    EXPECT_EQ(f1.AssistLineIDs, IdList{3});
    EXPECT_EQ(f1.PersonInCharge, QStringLiteral("担当,A"));
    EXPECT_EQ(f1.ProjectName, QStringLiteral("本社") + kCrLf + QStringLiteral("ビル"));
    EXPECT_EQ(f1.PrintFlag, 1);
    EXPECT_EQ(f1.PitchRatioS, 1.5);
    EXPECT_EQ(f1.HoleRatioLimit, 0.5);
    EXPECT_EQ(f1.OrderNo, 1);
    EXPECT_EQ(f1.PitchRatioSRC, 3.0);
    EXPECT_EQ(f1.WebWTRatioCheck, 1);
    EXPECT_EQ(f1.DepthCheck, 1);
    EXPECT_EQ(f1.PlasticZoneCheck, 1);
    EXPECT_EQ(f1.UltimateCheck, 1);
    EXPECT_EQ(f1.UseTypeB, 1);
    EXPECT_EQ(f1.UseTypeRS, 1);
    EXPECT_EQ(f1.MaxHoleMainDia, 700);
    EXPECT_EQ(f1.NoRingMainDia, 100);
    EXPECT_EQ(f1.VelkorSelectMode, 16);
    EXPECT_EQ(f1.KataPinMode, 25);
    EXPECT_EQ(f1.DefDeflectionCant, 250);
    EXPECT_EQ(f1.RemarkListFlag, 1);
    EXPECT_EQ(f1.Remarks, standardRemarks());

    // The second floor keeps what is its own and takes floor 1's settings.
    const FloorRecord &f2 = c.floors[1];
    EXPECT_EQ(f2.FloorName, QStringLiteral("RFL"));
    EXPECT_EQ(f2.FloorLevel, 7000);
    EXPECT_FALSE(f2.KeyPlanFlag);
    EXPECT_EQ(f2.PrintFlag, 0);
    EXPECT_EQ(f2.OrderNo, 2);
    EXPECT_EQ(f2.GirderIDs, IdList{2});
    EXPECT_EQ(f2.ProjectDate, QStringLiteral("H20/4/1"));
    // These come from floor 1 even though floor 2's own lines say otherwise, together with the
    // remarks below.
    EXPECT_EQ(f2.PersonInCharge, f1.PersonInCharge);
    EXPECT_EQ(f2.ProjectName, f1.ProjectName);
    EXPECT_EQ(f2.Remarks, f1.Remarks);

    ASSERT_EQ(store.AssistLines().size(), 1);
    // Id 1 on floor 3 with its coordinates; the assist id counter is 3, the highest assist id in
    // the file.
    EXPECT_EQ(store.AssistLines()[0], (AssistLineRecord{1, 3, 0, -1000.5, 6000, 250}));
    EXPECT_EQ(store.AssistIDCounter(), 3);

    ASSERT_EQ(c.beams.Girders.size(), 2);
    const GirderRecord &cg = c.beams.Girders[0];
    EXPECT_EQ(cg.Kind, 2);
    EXPECT_EQ(cg.Span, 7201);
    EXPECT_EQ(cg.LoadWidth, 7201);     // a 片持梁 loads its span, as read
    EXPECT_EQ(cg.DeflectionRatio, 250); // of a 片持梁
    EXPECT_EQ(cg.TributaryWidth, 3600);
    EXPECT_EQ(cg.FloorLoad, 10000.1);
    // `DOUBLE_EQ` allows the last-bit difference that comes from computing 0.3 while reading
    // rather than reading it verbatim.
    EXPECT_DOUBLE_EQ(cg.GirderCheckValue, 0.3);
    EXPECT_EQ(cg.SupportCode, 4);
    // The old grade texts become codes, as `OldGradeTextsBecomeGradeCodes` shows: the centre is
    // "490345" and the ends take their own codes.
    EXPECT_EQ(cg.WebGrade, QStringLiteral("490345"));
    EXPECT_EQ(cg.WebGradeStart, QStringLiteral("520"));
    EXPECT_EQ(cg.WebGradeEnd, QStringLiteral("400"));
    EXPECT_EQ(cg.FlangeGrade, QStringLiteral("490345"));
    EXPECT_EQ(cg.FlangeGradeStart, QStringLiteral("520"));
    EXPECT_EQ(cg.FlangeGradeEnd, QStringLiteral("400"));
    EXPECT_EQ(cg.SizeKindStart, 1);
    EXPECT_EQ(cg.SizeStart, QStringLiteral("400*200*8*13"));
    EXPECT_EQ(cg.EndMemberStart, 0); // no end parts
    EXPECT_EQ(cg.JointDistEndOwn, 0);
    EXPECT_EQ(cg.JointCheck, 1);     // one of its openings checks the joint
    EXPECT_EQ(cg.PitchRatioS, 2.0);
    EXPECT_EQ(cg.UseCapacityW, 1);
    EXPECT_EQ(cg.CapacityPct, 100);
    EXPECT_EQ(cg.UseMpLimit, 1);
    EXPECT_EQ(cg.MaxHoleSubDia, 700);
    EXPECT_EQ(cg.GirderNo, 1);
    // With no overrides in a 1208 file, the plastic-zone overrides are set while reading.
    EXPECT_EQ(cg.Overrides.OvrPlasticZone_D, 2.0);
    EXPECT_EQ(cg.Overrides.OvrPlasticZone_L0, 0.1);
    EXPECT_EQ(cg.SleeveIDs, (IdList{12, 11}));

    const GirderRecord &g1 = c.beams.Girders[1];
    EXPECT_EQ(g1.SupportCode, 3); // 大梁 pinned at one end
    EXPECT_EQ(g1.WebGrade, QStringLiteral("400"));
    EXPECT_EQ(g1.WebGradeStart, QStringLiteral("400"));
    EXPECT_EQ(g1.EndMemberEnd, 1); // its finish end differs from its start
    EXPECT_EQ(g1.LoadWidth, 6000);
    EXPECT_EQ(g1.DeflectionRatio, 300);
    EXPECT_EQ(g1.DirectW, 1.5);
    EXPECT_EQ(g1.JointCheck, 0);
    // The beams get `GirderNo` 1 and 2, and the counter stops at the higher one.
    EXPECT_EQ(c.beams.GirderNoCounter, 2);

    ASSERT_EQ(c.beams.Sleeves.size(), 2);
    const SleeveRecord &s = c.beams.Sleeves[0];
    EXPECT_EQ(s.SleeveKeptFlag3, 2);
    // The same slot moves as in the layout test: the old values 10 to 80 land in slots 0, 1, 4, 5,
    // 8 and 9 of the hand stresses.
    const std::array<double, kStressCount> fromOldStresses{10, 20, 0, 0, 30, 40, 0, 0, 70, 80};
    EXPECT_EQ(s.ManualStress, fromOldStresses);
    EXPECT_EQ(s.DesignStress, fromOldStresses); // the beam takes no stresses of its own
    EXPECT_EQ(s.RingMark, QStringLiteral("250A"));
    EXPECT_EQ(s.NoPrint, 1);
    EXPECT_EQ(s.ShowFigOnNG, 1);
    EXPECT_EQ(s.SleeveNo1, 11);
    EXPECT_EQ(s.SleeveNo2, 11);
    EXPECT_EQ(s.NGNo, 0);
    // NG numbers count up from 0 in opening order, and the counter ends at 1.
    EXPECT_EQ(c.beams.Sleeves[1].NGNo, 1);
    EXPECT_EQ(store.NGSerialCounter(), 1);
}

TEST_F(ReadDataFile, Version1229SpareFlagsStressesMarksAndTexts)
{
    ASSERT_EQ(readFixture("v1229.txt"), kDataFileRead);
    EXPECT_EQ(dbVersionAtSave, 0);
    // The 1229 file's floors ask for no other method, so the global set in `SetUp` stays at 3.
    EXPECT_EQ(gintMethodType, 3);
    EXPECT_FALSE(dbChanged);

    const Contents c = contentsOf(store);
    ASSERT_EQ(c.floors.size(), 1);
    const FloorRecord &f = c.floors[0];
    EXPECT_EQ(f.StudyMode, 2);
    EXPECT_EQ(f.PitchRatioS, 1.25);
    EXPECT_EQ(f.HoleRatioLimit, 0.5);
    EXPECT_EQ(f.OrderNo, 1);
    EXPECT_EQ(f.PitchRatioSRC, 2.5);
    EXPECT_EQ(f.CalcMode, 1);
    // Slots 0 to 4 hold 1 and slots 5 to 14 hold 2, so each slot is read by its own position.
    const std::array<quint8, kRingGenerationSlots> generation{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(f.RingGeneration, generation);
    EXPECT_EQ(f.WebWTRatioCheck, 0); // the spare value stood for both
    EXPECT_EQ(f.DepthCheck, 0);
    EXPECT_EQ(f.PlasticZoneCheck, 1);
    EXPECT_EQ(f.KeptIDs, IdList{4});

    ASSERT_EQ(c.beams.Girders.size(), 1);
    const GirderRecord &g = c.beams.Girders[0];
    EXPECT_EQ(g.LoadWidth, 7201);
    EXPECT_EQ(g.DeflectionRatio, 300);
    EXPECT_EQ(g.SupportCode, 1);
    EXPECT_EQ(g.WebGrade, QStringLiteral("490"));
    EXPECT_EQ(g.WebGradeStart, QStringLiteral("345")); // numeric grades stay from 1215 on
    EXPECT_EQ(g.WebGradeEnd, QStringLiteral("490"));
    EXPECT_EQ(g.FlangeGradeStart, QStringLiteral("345"));
    EXPECT_EQ(g.HalfTributary, 1);
    EXPECT_EQ(g.PitchRatioS, 1.75);
    EXPECT_EQ(g.Collapsed, 1);

    ASSERT_EQ(c.beams.Sleeves.size(), 1);
    const SleeveRecord &s = c.beams.Sleeves[0];
    // One set of stored values fills both arrays: the design array keeps them in slots 0 to 3, 6
    // and 7; the hand array moves them as in the 1208 test.
    const std::array<double, kStressCount> design{1, 2, 3, 4, 0, 0, 5, 6, 0, 0};
    const std::array<double, kStressCount> manual{1, 2, 0, 0, 3, 4, 0, 0, 5, 6};
    EXPECT_EQ(s.DesignStress, design); // the beam works its stresses out itself
    EXPECT_EQ(s.ManualStress, manual);
    EXPECT_EQ(s.RingMark, QStringLiteral("300B"));
    EXPECT_EQ(s.ShowFigOnNG, 0);
    EXPECT_EQ(s.CandidateValue, 12.5);
    EXPECT_EQ(s.NoPrint, 0);
    EXPECT_EQ(s.NGNo, 1); // NG, without a number yet

    ASSERT_EQ(store.AssistTexts().size(), 1); // the text no floor lists is left out
    const AssistTextRecord &t = store.AssistTexts()[0];
    EXPECT_EQ(t.AssistID, 5);
    EXPECT_EQ(t.Text, QStringLiteral("X1通り"));
    EXPECT_EQ(t.TextValue1, 300);
    EXPECT_EQ(t.FontName, QStringLiteral("ＰＢベクトルフォント"));
    // One past the text's id of 5.
    EXPECT_EQ(store.AssistIDCounter(), 6);
}

TEST_F(ReadDataFile, Version1251EntitiesNGListAndLaterSlots)
{
    gstrDBFileName = kNewest; // a ベルコールⅢ project of edition 17 fits the newest database
    ASSERT_EQ(readFixture("v1251.txt"), kDataFileRead);
    EXPECT_EQ(dbVersionAtSave, 157);
    EXPECT_FALSE(dbChanged);
    EXPECT_EQ(gintKataPinMode, 25);

    const Contents c = contentsOf(store);
    ASSERT_EQ(c.floors.size(), 1);
    // A 1251 file carries the fields gated up to 1251, so these settings come from the file, not
    // from defaults.
    const FloorRecord &f = c.floors[0];
    const std::array<quint8, kRingGenerationSlots> generation{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3};
    EXPECT_EQ(f.RingGeneration, generation); // a 650 mm slot of 0 takes the 600 mm choice
    EXPECT_EQ(f.HoleRatioLimit, 0.6);
    EXPECT_EQ(f.OrderNo, 2);
    EXPECT_EQ(f.UltimateCheck, 0);
    EXPECT_EQ(f.ShearFactor, 1.1);
    EXPECT_EQ(f.UltimateFactor, 1.2);
    EXPECT_EQ(f.UseTypeB, 0);
    EXPECT_EQ(f.MaxHoleSubDia, 500);
    EXPECT_EQ(f.AssistCircleIDs, IdList{8});
    EXPECT_EQ(f.AssistArcIDs, IdList{9});
    EXPECT_EQ(f.NGNoDisp, 1);
    EXPECT_EQ(f.UseTypeS, 0);
    EXPECT_EQ(f.PlasticZone_L0, 0.15);
    EXPECT_EQ(f.PlasticZoneValue, 800);
    EXPECT_EQ(f.VelkorSelectMode, 17);
    EXPECT_EQ(f.NoRingMainU, 1.5);
    EXPECT_EQ(f.CheckRatio, 1.0);
    EXPECT_EQ(f.KataPinMode, 25);
    EXPECT_EQ(f.DefFloorLoadSub, 10000);
    EXPECT_EQ(f.Remarks, standardRemarks());

    ASSERT_EQ(c.beams.Girders.size(), 1);
    const GirderRecord &g = c.beams.Girders[0];
    EXPECT_EQ(g.SupportCode, 2);
    EXPECT_EQ(g.JointCheck, 0); // its openings' joint checks count only up to 1236
    // Index 2 of the kept pairs holds 5 and 14.5; the other pairs are not checked.
    EXPECT_EQ(g.KeptPairs[2], (KeptPair{5, 14.5}));
    EXPECT_EQ(g.AxialForce, 55.5);
    EXPECT_EQ(g.FlangeGrade, QStringLiteral("490"));
    EXPECT_EQ(g.FlangeGradeStart, QStringLiteral("520"));
    EXPECT_EQ(g.FlangeGradeEnd, QString()); // no grade given stays none
    EXPECT_EQ(g.GirderKeptText, QStringLiteral("300,350,"));
    EXPECT_EQ(g.GirderNo, 4);
    EXPECT_EQ(g.Overrides.OvrPlasticZone_D, 2.5); // floor 1's plastic zone
    EXPECT_EQ(g.Overrides.OvrPlasticZone_L0, 0.15);
    EXPECT_EQ(g.Overrides.OvrPlasticZoneValue, 800);
    EXPECT_TRUE(g.LinkTexts[0].isEmpty());

    ASSERT_EQ(c.beams.Sleeves.size(), 2);
    const SleeveRecord &s = c.beams.Sleeves[0];
    EXPECT_EQ(s.RingMark, QStringLiteral("400R"));
    EXPECT_EQ(s.NGNo, 17);
    EXPECT_EQ(s.NoPrint, 1);
    EXPECT_EQ(s.SleeveNo1, 20);
    EXPECT_EQ(s.SleeveNo2, 20);
    EXPECT_EQ(s.DesignStress[9], -10); // the hand values of a beam without its own
    EXPECT_TRUE(c.beams.Sleeves[1].RingMark.isEmpty());
    EXPECT_EQ(c.beams.Sleeves[1].NGNo, 18);
    // The counter matches the highest NG number read, 18.
    EXPECT_EQ(store.NGSerialCounter(), 18);

    ASSERT_EQ(store.AssistTexts().size(), 1);
    EXPECT_EQ(store.AssistTexts()[0].FontName, QStringLiteral("ＭＳ　ゴシック"));
    // Id 3 listed by floor 8 with its values 10, 20 and 5.
    EXPECT_EQ(store.AssistCircles(), (QVector<AssistCircleRecord>{{3, 8, 10, 20, 5}}));
    ASSERT_EQ(store.AssistArcs().size(), 1);
    EXPECT_EQ(store.AssistArcs()[0].ArcData, (std::array<double, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(store.NGInfo(), (QVector<NGInfoEntry>{{1, QStringLiteral("NG1 理由")}, {2, QStringLiteral("NG2")}}));
    // The NG info section's own value read from the file, separate from the entries above.
    EXPECT_EQ(store.NGInfoValue(), 4);
}

// A project with every kind of content, written and read back.
class RoundTrip : public ReadDataFile
{
protected:
    // Adds a second floor whose settings differ from floor 1's, one beam on it with two openings,
    // and builds the rest with `buildFullProject`. The test then shows which floor-2 fields
    // survive a read.
    void SetUp() override
    {
        ReadDataFile::SetUp();
        buildFullProject(source);

        FloorRecord second;
        second.FloorName = QStringLiteral("RFL");
        // `Add_Floor` returns the new id; the floor is fetched again so the edit starts from what
        // the store assigned.
        secondFloor = source.Add_Floor(second);
        source.Get_Floor(secondFloor, second);
        second.FloorLevel = 7000;
        second.PrintFlag = 1;
        second.StudyMode = 2;
        second.CalcMode = 1;
        second.ProjectName = QStringLiteral("別");
        second.PitchRatioS = 2.5;
        second.KataPinMode = 25;
        second.RingGeneration.fill(3);
        source.Edit_Floor(second, true);

        GirderRecord beam;
        beam.FloorID = secondFloor;
        beam.GirderMark = QStringLiteral("G2");
        beam.Span = 6000;
        beam.BeamAutoStress = 1;
        beam.SupportCode = 1;
        beam.WebGrade = QStringLiteral("400");
        // The openings below take `beam.GirderID` after this call, so they depend on `Add_Girder`
        // filling it in.
        source.Add_Girder(beam);
        // Positions go in as 2000 then 1000; each `DesignStress[kMdl]` equals its position, so any
        // mix-up of the two openings would show.
        for (double position : {2000.0, 1000.0}) {
            SleeveRecord s;
            s.FloorID = secondFloor;
            s.GirderID = beam.GirderID;
            s.Position = position;
            s.Diameter = 200;
            s.DesignStress[kMdl] = position;
            source.Add_Sleeve(s);
        }
    }

    clsVELKORData source;
    qint32 secondFloor = 0;
};

TEST_F(RoundTrip, WrittenProjectReadsBackEqualApartFromTheStepsOfEveryVersion)
{
    const Contents before = contentsOf(source);
    ASSERT_EQ(read(written(source)), kDataFileRead);
    // `Write_DataFile` writes version 1261, so a file written now reads back as that version.
    EXPECT_EQ(fileVersion, 1261);
    EXPECT_EQ(dbVersionAtSave, 157);
    EXPECT_EQ(reserved, 0);
    EXPECT_FALSE(dbChanged);
    EXPECT_FALSE(store.Get_DataChanged());
    EXPECT_EQ(gintKataPinMode, 26); // floor 1's method

    const Contents after = contentsOf(store);
    ASSERT_EQ(after.floors.size(), 2);
    // Floor 1 comes back as written except for the two unsaved fields and the 15-digit rounding.
    FloorRecord f1 = before.floors[0];
    f1.FloorReserved = 0;
    f1.NGAssignMode = 0;
    f1.HoleRatioLimit = 0.666666666666667; // 15 digits in the file
    EXPECT_EQ(after.floors[0], f1);
    // Floor 2 is expected to be floor 1 with only the fields copied below taken from floor 2
    // itself; its other settings, such as `PitchRatioS` 2.5, do not survive.
    FloorRecord f2 = f1;
    const FloorRecord &own = before.floors[1];
    f2.FloorID = own.FloorID;
    f2.FloorName = own.FloorName;
    f2.DrawingFile = own.DrawingFile;
    f2.FloorLevel = own.FloorLevel;
    f2.FloorKeptValue1 = own.FloorKeptValue1;
    f2.KeyPlanFlag = own.KeyPlanFlag;
    f2.KeyPlanOffsetX = own.KeyPlanOffsetX;
    f2.KeyPlanOffsetY = own.KeyPlanOffsetY;
    f2.PrintFlag = own.PrintFlag;
    f2.StudyMode = own.StudyMode;
    f2.CalcMode = own.CalcMode;
    f2.OrderNo = own.OrderNo;
    f2.GirderIDs = own.GirderIDs;
    f2.AssistLineIDs = own.AssistLineIDs;
    f2.AssistCircleIDs = own.AssistCircleIDs;
    f2.AssistArcIDs = own.AssistArcIDs;
    f2.AssistTextIDs = own.AssistTextIDs;
    f2.KeptIDs = own.KeptIDs;
    EXPECT_EQ(after.floors[1], f2);

    ASSERT_EQ(after.beams.Girders.size(), 2);
    GirderRecord g = before.beams.Girders[0];
    g.Span = 7201;          // whole millimetres
    g.TributaryWidth = 3600;
    g.GirderCheckValue = 0.1; // one decimal
    // The reserved numbers, texts and sections are not written, so they return empty.
    g.GirderReserved1 = g.GirderReserved2 = g.GirderReserved3 = g.GirderReserved5 = 0;
    g.GirderReserved4 = 0;
    g.GirderReservedText1.clear();
    g.GirderReservedText2.clear();
    g.GirderReservedText3.clear();
    g.SectionCentre = g.SectionStart = g.SectionEnd = SectionRecord{};
    // Only the first `kSavedGirderLinkTexts` link texts are written; the rest come back empty.
    for (int i = kSavedGirderLinkTexts; i < kGirderLinkTexts; ++i)
        g.LinkTexts[i].clear();
    EXPECT_EQ(after.beams.Girders[0], g);
    GirderRecord g2 = before.beams.Girders[1];
    g2.WebGradeStart = g2.WebGrade; // an empty start part takes the centre's
    g2.SizeStart = g2.Size;
    g2.SizeKindStart = g2.SizeKind;
    EXPECT_EQ(after.beams.Girders[1], g2);

    ASSERT_EQ(after.beams.Sleeves.size(), 3);
    SleeveRecord s = before.beams.Sleeves[0];
    s.DesignStress = s.ManualStress; // its beam takes the hand values
    s.LinkTexts = {};
    s.LinkText5.clear();
    s.NGAssigned = 0;
    s.ReferenceNote.clear();
    EXPECT_EQ(after.beams.Sleeves[0], s);
    // The two openings on the second beam come back unchanged apart from their NG numbers, 6 and
    // 7.
    for (int i = 1; i < 3; ++i) {
        SleeveRecord expected = before.beams.Sleeves[i];
        expected.NGNo = 5 + i; // no ring: the next NG numbers
        EXPECT_EQ(after.beams.Sleeves[i], expected) << i;
    }
    EXPECT_EQ(store.NGSerialCounter(), 7);

    EXPECT_EQ(after.beams.GirderIDCounter, before.beams.GirderIDCounter);
    EXPECT_EQ(after.beams.GirderNoCounter, before.beams.GirderNoCounter);
    EXPECT_EQ(after.beams.SleeveIDCounter, before.beams.SleeveIDCounter);
    EXPECT_EQ(after.beams.SleeveNo1Counter, before.beams.SleeveNo1Counter);
    EXPECT_EQ(after.beams.SleeveNo2Counter, before.beams.SleeveNo2Counter);
    EXPECT_EQ(store.AssistLines(), source.AssistLines());
    EXPECT_EQ(store.AssistCircles(), source.AssistCircles());
    EXPECT_EQ(store.AssistArcs(), source.AssistArcs());
    EXPECT_EQ(store.AssistTexts(), source.AssistTexts());
    // The assist id counter after reading is 12.
    EXPECT_EQ(store.AssistIDCounter(), 12);
    EXPECT_EQ(store.NGInfo(), source.NGInfo());
    EXPECT_EQ(store.NGInfoValue(), 9);
}

TEST_F(RoundTrip, NewerVersionWithMoreValuesAtRecordEndsReadsTheSame)
{
    const QStringList current = written(source);
    ASSERT_EQ(read(current), kDataFileRead);
    // The expected values come from the store after reading the plain file, so the steps the
    // reader applies are the same on both sides.
    const Contents expected = contentsOf(store);

    QStringList newer;
    for (const QString &line : current) {
        // Three values of new kinds (a number, a text and a boolean) go before every end marker,
        // where a newer version would add its fields.
        if (line == QStringLiteral("\"$$-+-$$\""))
            newer << QStringLiteral("42") << QStringLiteral("\"新しい値\"") << QStringLiteral("#TRUE#");
        newer << line;
    }
    // The version is raised so the reader treats the file as newer than any it knows.
    newer[1] = QStringLiteral("\"1262\"");
    ASSERT_EQ(read(newer), kDataFileRead);
    EXPECT_EQ(fileVersion, 1262);
    const Contents c = contentsOf(store);
    EXPECT_EQ(c.floors, expected.floors);
    EXPECT_EQ(c.beams.Girders, expected.beams.Girders);
    EXPECT_EQ(c.beams.Sleeves, expected.beams.Sleeves);
    EXPECT_EQ(store.AssistTexts(), source.AssistTexts());
    EXPECT_EQ(store.NGInfo(), source.NGInfo());
}

TEST_F(RoundTrip, Version1260KeepsItsRemarksWithoutTheLastOpeningValue)
{
    FloorRecord f1 = source.Get_FirstFloor();
    RemarkLists seven = standardRemarks();
    // Seven remarks, with a changed tick and a changed text, stand for a 1260 project that had
    // fewer standard remarks.
    seven.StdRemarks.resize(7);
    seven.StdRemarks[1].Tick = 1;
    seven.StdRemarks[6].Text = QStringLiteral("独自の注記");
    seven.FreeRemarks = {QStringLiteral("自由")};
    f1.Remarks = seven;
    source.Edit_Floor(f1, true);
    SleeveRecord s;
    source.Get_Sleeve(1, s, true);
    // `AutoStress` of 1 on opening 1 is written, then dropped with the 1261 value below.
    s.AutoStress = 1;
    source.Edit_Sleeve(s, nullptr, true);

    QStringList lines = written(source);
    // Claims version 1260 so the reader expects one value fewer before each opening's marker.
    lines[1] = QStringLiteral("\"1260\"");
    // Drop the opening value of 1261, the last before each opening's end marker.
    const qsizetype section = lines.indexOf(QStringLiteral("\"スリーブ\""));
    const qsizetype texts = lines.indexOf(QStringLiteral("\"補助文字\""));
    QVector<qsizetype> markers;
    // Markers are collected in reverse order, so removing lines from the back does not shift the
    // indexes still to be used.
    for (qsizetype i = section; i < texts; ++i)
        if (lines[i] == QStringLiteral("\"$$-+-$$\""))
            markers.prepend(i);
    for (qsizetype marker : markers)
        lines.removeAt(marker - 1);
    ASSERT_EQ(read(lines), kDataFileRead);

    const FloorRecord read1 = store.Get_FirstFloor();
    // The seven remarks read from the file are followed by the standard ones from index 7 on,
    // making 11.
    ASSERT_EQ(read1.Remarks.StdRemarks.size(), 11);
    EXPECT_EQ(read1.Remarks.StdRemarks.mid(0, 7), seven.StdRemarks);
    EXPECT_EQ(read1.Remarks.StdRemarks.mid(7), standardRemarks().StdRemarks.mid(7));
    EXPECT_EQ(read1.Remarks.FreeRemarks, seven.FreeRemarks);
    SleeveRecord back;
    store.Get_Sleeve(1, back, true);
    // `AutoStress` is 0 although 1 was written: it is not read from a 1260 file. `NoteText2` still
    // comes through, so only the dropped value is missing.
    EXPECT_EQ(back.AutoStress, 0);
    EXPECT_EQ(back.NoteText2, s.NoteText2);
}

TEST(OldGradeText, OldGradeTextsBecomeGradeCodes)
{
    // Old grade texts, with or without a letter suffix, become numeric codes. A range such as
    // "SM400-520" gives its first grade, and "345" and "385" become codes of their own.
    const std::pair<const char *, const char *> cases[] = {
        {"SS400", "400"}, {"SM490", "490"}, {"SM490A", "490"}, {"SM520B", "520"},
        {"SA440", "590"}, {"385", "550"}, {"345", "490345"}, {"400", "400"},
        {"SN490B", "490"}, {"BCP325", "490"}, {"SM400-520", "400"},
    };
    for (const auto &[old, code] : cases)
        EXPECT_EQ(ConvertOldGradeText(QString::fromLatin1(old)), QString::fromLatin1(code)) << old;
}

// --- files that are not read ----------------------------------------------------

TEST_F(ReadDataFile, FirstLineWithoutTheProductIsRefused)
{
    buildFullProject(store); // what the store held before is gone
    QStringList lines = dataFileLines(QStringLiteral("v1208.txt"));
    // The header line is replaced with another text; the rest of the file is a valid 1208 file.
    lines[0] = QStringLiteral("\"別のシステムのデータファイル\"");
    EXPECT_EQ(read(lines), kDataFileNotAProject);
    EXPECT_EQ(store.Get_FloorCount(), 0);
    EXPECT_EQ(store.Get_GirderCount(), 0);
    EXPECT_FALSE(store.Get_DataChanged());
    // The reader stops at the header, before the version line, so `fileVersion` keeps its -7.
    EXPECT_EQ(fileVersion, -7);
    EXPECT_FALSE(dbChanged);

    // A file with no lines is refused the same way.
    EXPECT_EQ(read({}), kDataFileNotAProject);
}

TEST_F(ReadDataFile, MissingFileGivesItsOwnResultAndAnEmptyStore)
{
    buildFullProject(store);
    // A path with no file is reported as missing, yet the store is still emptied; the
    // out-parameters are not touched.
    EXPECT_EQ(readPath(path("none.dat")), kDataFileMissing);
    EXPECT_EQ(store.Get_FloorCount(), 0);
    EXPECT_EQ(store.Get_SleeveCount(), 0);
    EXPECT_TRUE(store.AssistTexts().isEmpty());
    EXPECT_FALSE(store.Get_DataChanged());
    EXPECT_EQ(fileVersion, -7);
    EXPECT_EQ(dbVersionAtSave, -7);
}

TEST_F(ReadDataFile, DamagedFilesAreRefusedAndLeaveTheStoreEmpty)
{
    const QStringList whole = dataFileLines(QStringLiteral("v1251.txt"));
    // Indexes of the beam and opening section names; several of the damages below are placed
    // relative to them.
    const qsizetype beams = whole.indexOf(QStringLiteral("\"梁\""));
    const qsizetype openings = whole.indexOf(QStringLiteral("\"スリーブ\""));
    struct Case { const char *what; std::function<void(QStringList &)> damage; };
    const Case cases[] = {
        {"cut inside the openings", [&](QStringList &l) { l = l.mid(0, openings + 20); }},
        {"cut after the last end marker", [&](QStringList &l) { l = l.mid(0, l.size() - 2); }},
        {"a beam count far beyond the file", [&](QStringList &l) { l[beams + 1] = QStringLiteral("2147483647"); }},
        {"a list count far beyond the file", [&](QStringList &l) { l[beams + 25] = QStringLiteral("99999999"); }},
        {"a text where the floor count is due", [](QStringList &l) { l[2] = QStringLiteral("\"二\""); }},
        {"a text where a Double is due", [](QStringList &l) { l[7] = QStringLiteral("abc"); }}, // F4
        {"a Byte out of its range", [](QStringList &l) { l[18] = QStringLiteral("256"); }},     // F14
        {"a damaged last end marker", [](QStringList &l) {
             // Only the last marker is changed, so every record before it reads normally and the
             // damage is found at the very end.
             l[l.lastIndexOf(QStringLiteral("\"$$-+-$$\""))] = QStringLiteral("\"$$-+-$\"");
         }},
    };
    for (const Case &c : cases) {
        QStringList lines = whole;
        c.damage(lines);
        // The store is filled before each read, so an empty store afterwards shows the reader
        // cleared it.
        buildFullProject(store);
        EXPECT_EQ(read(lines), kDataFileDamaged) << c.what;
        EXPECT_EQ(store.Get_FloorCount(), 0) << c.what;
        EXPECT_EQ(store.Get_GirderCount(), 0) << c.what;
        EXPECT_EQ(store.Get_SleeveCount(), 0) << c.what;
        EXPECT_TRUE(store.NGInfo().isEmpty()) << c.what;
        EXPECT_FALSE(store.Get_DataChanged()) << c.what;
        // A refused file also leaves the ring database as it was.
        EXPECT_FALSE(dbChanged) << c.what;
    }
}

TEST_F(ReadDataFile, TrailingBytesAfterTheLastValueDoNoHarm)
{
    QStringList lines = dataFileLines(QStringLiteral("v1251.txt"));
    // An end-of-file control character and text after the last value are ignored; the read still
    // succeeds.
    lines << QStringLiteral("\x1a") << QStringLiteral("ゴミ");
    EXPECT_EQ(read(lines), kDataFileRead);
    // The NG serial counter is the file's last value, and it is still 18.
    EXPECT_EQ(store.NGSerialCounter(), 18);
}

// --- the ring database of the project ---------------------------------------------

class RingDatabase : public ReadDataFile
{
protected:
    void SetUp() override
    {
        ReadDataFile::SetUp();
        // The sample-data folder holds the ring databases that a switch opens.
        core::setProgramFolder(QStringLiteral(VELKOR_SAMPLE_DATA));
        // Every message raised while reading is recorded, so a test can assert that none appeared.
        state::setMessageSink(&messages);
    }
    void TearDown() override
    {
        // The sink is removed before the base `TearDown` resets the globals.
        state::setMessageSink(nullptr);
        ReadDataFile::TearDown();
    }

    // Two floors; floor 1 chooses generation g for every diameter.
    QStringList project(quint8 generation, qint16 edition, const QString &ringMark = QString())
    {
        // Floor 1 takes the generation, the edition and a `KataPinMode` of 26; floor 2 keeps the
        // defaults. One opening of diameter 250 gets ring number 5 and the mark when one is given.
        clsVELKORData source;
        source.setPrpExamineSys(true);
        FloorRecord f;
        source.Add_Floor(f);
        f.RingGeneration.fill(generation);
        f.VelkorSelectMode = edition;
        f.KataPinMode = 26;
        source.Edit_Floor(f, true);
        FloorRecord second;
        source.Add_Floor(second);
        GirderRecord g;
        g.FloorID = f.FloorID;
        source.Add_Girder(g);
        SleeveRecord s;
        s.GirderID = g.GirderID;
        s.Diameter = 250;
        if (!ringMark.isEmpty()) {
            s.RingNo = 5;
            s.RingMark = ringMark;
        }
        source.Add_Sleeve(s);
        return written(source);
    }

    state::RecordingMessageSink messages;
};

TEST_F(RingDatabase, OpeningSwitchesToTheDatabaseOfTheProjectsGeneration)
{
    // For a generation and edition in the file and a method and database before reading: the
    // database and method expected afterwards, and whether the reader reports a switch.
    struct Case { quint8 g; qint16 e; int methodBefore; QString inUse; QString after; int methodAfter; bool changed; };
    // Traced examples: generation 1 always ends on `kDb13` with method 3; generation 3 ends on the
    // newest with method 4; generation 0 changes nothing.
    const Case cases[] = {
        {1, 16, 4, kNewest, kDb13, 3, true},
        {1, 16, 3, kDb14, kDb13, 3, true},
        {1, 16, 4, kDb13, kDb13, 3, false},
        {2, 16, 4, kNewest, kDb14, 3, true},
        {2, 17, 4, kNewest, kNewest, 3, true}, // the line changes: the newest again
        {2, 17, 3, kDb13, kNewest, 3, true},
        {2, 16, 3, kNewest, kDb14, 3, true},
        {2, 17, 3, kDb14, kNewest, 3, true},
        {2, 16, 3, kDb14, kDb14, 3, false},
        {3, 17, 3, kNewest, kNewest, 4, true},
        {3, 17, 4, kDb14, kNewest, 4, true},
        {3, 17, 4, kNewest, kNewest, 4, false},
        {0, 16, 4, kNewest, kNewest, 4, false},
    };
    for (const Case &c : cases) {
        const QStringList lines = project(c.g, c.e);
        gintMethodType = c.methodBefore;
        gstrDBFileName = c.inUse;
        // Set to 25 before each read so the 26 expected afterwards can only come from the file's
        // floor 1.
        gintKataPinMode = 25;
        ASSERT_EQ(read(lines), kDataFileRead);
        const std::string label = "G " + std::to_string(c.g) + " from " + c.inUse.toStdString() + " method "
                                  + std::to_string(c.methodBefore);
        EXPECT_EQ(gstrDBFileName, c.after) << label;
        EXPECT_EQ(gintMethodType, c.methodAfter) << label;
        EXPECT_EQ(dbChanged, c.changed) << label;
        if (dbChanged) {
            // After a switch, the path is the program folder plus the new name, and the database
            // holds rings.
            EXPECT_EQ(gstrDBFilePath, core::programFolder() + c.after) << label;
            EXPECT_GT(gclsVelkor.ringCount(), 0) << label;
        }
        EXPECT_EQ(gintKataPinMode, 26) << label;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RingDatabase, InsertionSwitchesForAMissingRingAndFitsTheGenerations)
{
    // Turns off the switch done on opening; a switch can still happen when the file needs a ring
    // the database in use lacks.
    store.setPrpChangeMDBFile(false);
    gintKataPinMode = 25;
    struct Case { QString mark; QString inUse; int method; quint8 g; QString after; bool changed; quint8 fitted; };
    // A ring mark not found in the newest database switches to `kDb13` and fits every slot to 1.
    // Without a mark, method 4 fits 3, method 3 keeps 2, and `kDb13` fits 1.
    const Case cases[] = {
        {QStringLiteral("999Z"), kNewest, 3, 2, kDb13, true, 1},
        {QString(), kNewest, 4, 2, kNewest, false, 3},
        {QString(), kNewest, 3, 2, kNewest, false, 2},
        {QString(), kDb13, 3, 2, kDb13, false, 1},
    };
    for (const Case &c : cases) {
        const QStringList lines = project(c.g, 17, c.mark);
        gstrDBFileName = c.inUse;
        gintMethodType = c.method;
        ASSERT_EQ(read(lines), kDataFileRead);
        EXPECT_EQ(gstrDBFileName, c.after) << c.mark.toStdString();
        EXPECT_EQ(dbChanged, c.changed) << c.mark.toStdString();
        for (qint32 i = 1; i <= 2; ++i) {
            FloorRecord f;
            store.Get_Floor(i, f, true);
            std::array<quint8, kRingGenerationSlots> expected;
            expected.fill(c.fitted);
            EXPECT_EQ(f.RingGeneration, expected) << i;
            // A floor whose generation was fitted takes the global select mode and the
            // `KataPinMode` of 25. A floor left as written keeps 17 and 26.
            if (c.fitted != c.g) {
                EXPECT_EQ(f.VelkorSelectMode, gintVelkorSelectMode);
                EXPECT_EQ(f.KataPinMode, 25);
            } else {
                EXPECT_EQ(f.VelkorSelectMode, 17);
                EXPECT_EQ(f.KataPinMode, 26);
            }
        }
    }
    EXPECT_EQ(gintKataPinMode, 25); // only File > Open takes the project's
}

} // namespace

// Files made to hurt: each is refused or read, and quickly (a hang would hit
// the test's time limit; before the mend the first ran out of memory).
TEST_F(ReadDataFile, HostileFilesAreRefusedAsDamaged)
{
    // The exact header text a project file must start with; the rest of each case is built after
    // it.
    const QString header = QStringLiteral("\"ベルコール情報取り込みシステムデータファイル\"");
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        // A version before any known one reads records of no lines at all.
        {"negative version with two billion floors",
         core::TextFile::encode(header + QStringLiteral("\r\n\"-1\"\r\n2000000000\r\n1\r\n"))},
        // Bytes that are no CP932 character in a floor name.
        {"text with an invalid byte",
         core::TextFile::encode(header + QStringLiteral("\r\n\"1261\"\r\n1\r\n1\r\n1\r\n\""))
             + QByteArray("\x81\x7f\"\r\n")},
    };
    for (const auto &c : cases) {
        // The bytes are written as they are, so the invalid sequence reaches the reader without
        // being re-encoded.
        ASSERT_EQ(core::TextFile::writeBytes(path(), c.bytes), core::FileStatus::Ok);
        buildFullProject(store);
        // Both cases must give `kDataFileDamaged`, and the store filled just before must be
        // emptied.
        EXPECT_EQ(readPath(path()), kDataFileDamaged) << c.what;
        EXPECT_EQ(store.Get_FloorCount(), 0) << c.what;
        EXPECT_FALSE(store.Get_DataChanged()) << c.what;
    }
}

// A file older than 1261 keeps a beam's openings in any order; they are put
// in position order on reading, once per beam (3,000 openings on one beam
// took seconds when each opening re-sorted its beam).
TEST_F(RoundTrip, OldFileWithManyOpeningsOnOneBeamReadsSorted)
{
    clsVELKORData big;
    big.setPrpExamineSys(true);
    FloorRecord floor;
    const qint32 floorId = big.Add_Floor(floor);
    GirderRecord girder;
    girder.FloorID = floorId;
    const qint32 girderId = big.Add_Girder(girder);
    // 3000 openings on a single beam.
    constexpr int kOpenings = 3000;
    // The openings go into a snapshot and into the store with one call, not through `Add_Sleeve`
    // one at a time.
    GirderSleeveSnapshot snapshot = big.Get_GirderSleeveSnapshot();
    for (int i = 1; i <= kOpenings; ++i) {
        SleeveRecord s;
        s.FloorID = floorId;
        s.GirderID = girderId;
        s.SleeveID = i;
        s.SleeveNo1 = i;
        // i times 7919 mod 3000: i = 1 gives 1919 and i = 2 gives 838, so id order and position
        // order disagree.
        s.Position = (i * 7919) % kOpenings; // scattered
        snapshot.Sleeves.append(s);
        snapshot.Girders[0].SleeveIDs.append(i);
    }
    snapshot.SleeveIDCounter = kOpenings;
    big.Set_GirderSleeveSnapshot(snapshot);

    QStringList lines = written(big);
    // Claims 1260, the last version whose openings are put in position order on reading.
    lines[1] = QStringLiteral("\"1260\"");
    ASSERT_EQ(read(lines), kDataFileRead);
    GirderRecord back;
    ASSERT_TRUE(store.Get_Girder(girderId, back));
    ASSERT_EQ(back.SleeveIDs.size(), kOpenings);
    double previous = -1;
    // Every position must be larger than the one before, so any unsorted pair fails.
    for (qint32 id : back.SleeveIDs) {
        SleeveRecord s;
        ASSERT_TRUE(store.Get_Sleeve(id, s));
        EXPECT_GT(s.Position, previous);
        previous = s.Position;
    }
}

// A project of 10,000 openings with values of every form (fractions, signs,
// exponents, Japanese and multi-line texts) reads back into a store that
// writes the very same bytes.
TEST_F(RoundTrip, LargeGeneratedProjectWritesTheSameBytesAfterReadingBack)
{
    clsVELKORData large;
    large.setPrpExamineSys(true);
    // 5 floors of 100 beams with 20 openings each, 10,000 openings in all.
    for (int f = 0; f < 5; ++f) {
        FloorRecord floor;
        floor.FloorName = QStringLiteral("%1階").arg(f + 1);
        const qint32 floorId = large.Add_Floor(floor);
        for (int b = 0; b < 100; ++b) {
            GirderRecord g;
            g.FloorID = floorId;
            g.GirderMark = QStringLiteral("G%1\r\n梁").arg(b);
            g.Span = 6000 + 10 * b;
            g.FloorLoad = -0.125 * b;
            const qint32 girderId = large.Add_Girder(g);
            for (int o = 0; o < 20; ++o) {
                SleeveRecord s;
                s.FloorID = floorId;
                s.GirderID = girderId;
                s.Position = 400 + 250.5 * o;
                s.Diameter = 100 + 25 * (o % 8);
                // Every third opening gets a huge stress and the rest get thirds, so exponents and
                // long fractions are both written.
                s.ManualStress[kMdl] = (o % 3 == 0) ? 1e16 * o : o / 3.0;
                s.RingMark = o % 2 ? QStringLiteral("Ⅱ-%1").arg(o) : QString();
                large.Add_Sleeve(s);
            }
        }
    }

    // The first reading takes the steps of its version (defaults of 0
    // values, rounded loads); from then on the store and its file agree.
    ASSERT_EQ(large.Write_DataFile(path("large.dat"), 157), 0);
    ASSERT_EQ(readPath(path("large.dat")), kDataFileRead);
    QByteArray first;
    // This first rewrite holds whatever the first read changed; it is the reference for the later
    // comparison.
    ASSERT_EQ(store.Write_DataFile(path("again.dat"), 157), 0);
    ASSERT_EQ(core::TextFile::readBytes(path("again.dat"), first), core::FileStatus::Ok);
    // Reading the rewritten file and writing it again must give the same bytes, as checked below.
    ASSERT_EQ(readPath(path("again.dat")), kDataFileRead);
    EXPECT_EQ(store.Get_GirderSleeveSnapshot().Sleeves.size(), 10000);

    QByteArray second;
    ASSERT_EQ(store.Write_DataFile(path("third.dat"), 157), 0);
    ASSERT_EQ(core::TextFile::readBytes(path("third.dat"), second), core::FileStatus::Ok);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_TRUE(second == first);

    SleeveRecord last;
    ASSERT_TRUE(store.Get_Sleeve(10000, last));
    // Opening 10,000 is the last one added, with `o` = 19, so its position is 400 + 250.5 × 19 =
    // 5159.5.
    EXPECT_EQ(last.Position, 400 + 250.5 * 19);
    EXPECT_EQ(last.RingMark, QStringLiteral("Ⅱ-19"));
    GirderRecord beam;
    ASSERT_TRUE(store.Get_Girder(1, beam));
    EXPECT_EQ(beam.GirderMark, QStringLiteral("G0\r\n梁"));
    SleeveRecord big;
    ASSERT_TRUE(store.Get_Sleeve(4, big));
    // Opening 4 is `o` = 3 on the first beam, so its stress is 1e16 × 3.
    EXPECT_EQ(big.ManualStress[kMdl], 3e16);
}
