/*
 * Tests the per-record field tables that describe the data file's line-per-value format, and
 * `readRecord`, which walks a `LineCursor` through one table under a `LayoutContext` that carries
 * the file version and record number. Each table field has a position, a `since` version gate, a
 * role, a type and a getter. The tests build line lists with `recordLines` or by hand from a
 * table, then read them back. They check which values come from the file and which are filled in
 * for older versions. Tests that set `gintMethodType` end with `state::ResetGlobals` so later
 * tests start from reset globals.
 */
#include "core/TextFile.h"
#include "model/file/DataFileLayout.h"
#include "model/records/StdRemarks.h"
#include "state/Globals.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FullProject.h"

using namespace model;
using namespace model::DataFileLayout;

namespace {

// Checks that the fields are numbered 1, 2, 3 … in table order with no gap or repeat, naming the
// first field that breaks the run. It returns the count, so a table of 86 consecutive fields
// returns 86.
template <class Rec>
int lastPosition(const RecordLayout<Rec> &layout)
{
    int expected = 1;
    for (const auto &f : layout.fields) {
        EXPECT_EQ(f.position, expected) << f.name.toStdString();
        ++expected;
    }
    // `expected` has moved one past the last field, so one less is the last position; an empty
    // table returns 0.
    return expected - 1;
}

TEST(DataFileLayout, RecordsHaveThePositionsOfTheFormat)
{
    // The last position of each kind is its end marker, which the layout adds.
    EXPECT_EQ(lastPosition(floorLayout()) + 1, 87);
    EXPECT_EQ(lastPosition(girderLayout()) + 1, 133);
    EXPECT_EQ(lastPosition(sleeveLayout()) + 1, 54);
    EXPECT_EQ(lastPosition(assistLineLayout()) + 1, 7);
    EXPECT_EQ(lastPosition(assistTextLayout()) + 1, 14);
    EXPECT_EQ(lastPosition(assistCircleLayout()) + 1, 6);
    EXPECT_EQ(lastPosition(assistArcLayout()) + 1, 8);
    // The NG info table has two fields, the id and the text that `NGInfoEntry` is built from
    // further down, so its marker sits at 3.
    EXPECT_EQ(lastPosition(ngInfoLayout()) + 1, 3);
}

// Turns UTF-16 literals into a `QStringList` in the given order, so hand-made files can hold
// Japanese text and quoted values exactly as they appear in a file.
QStringList lines(std::initializer_list<const char16_t *> texts)
{
    QStringList out;
    for (const char16_t *t : texts)
        out << QString::fromUtf16(t);
    return out;
}

// A floor record of version 1250 ends after position 71: the later settings
// take the values of their version gates.
TEST(DataFileLayout, OlderFloorRecordGetsTheDefaultsOfLaterPositions)
{
    QStringList file;
    FloorRecord source;
    source.FloorID = 4;
    source.FloorName = QStringLiteral("3FL");
    // Only slot 12 is non-zero, so a 2 read back in slots 13 and 14 can only come from the reader
    // copying slot 12, not from the file.
    source.RingGeneration = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    source.NoRingMainDia = 150;
    // The third argument is what goes into the database-version slot.
    // `CurrentRecordsReadBackWhole` reads such a value back through `readRecord`'s last parameter.
    file = recordLines(floorLayout(), source, 0);
    // Keep positions 1 to 71 (one line per position: every list is empty) and the marker.
    file = file.mid(0, 71) << file.last();

    // `gintMethodType` is a global that stays set after this test unless `ResetGlobals` runs at
    // its end.
    gintMethodType = 4;
    LayoutContext ctx;
    ctx.fileVersion = 1250;
    ctx.recordNo = 2;
    LineCursor in(file);
    FloorRecord r;
    readRecord(floorLayout(), in, ctx, r);
    // The cursor is at the end, so the reader took the marker right after position 71 and did not
    // try to read the later positions as values.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(r.FloorName, QStringLiteral("3FL"));
    EXPECT_EQ(r.NoRingMainDia, 150);
    EXPECT_EQ(r.RingGeneration[13], 2); // 650 and 700 mm follow the 600 mm slot
    EXPECT_EQ(r.RingGeneration[14], 2);
    // None of the following values were written: each is what the reader sets for a field gated
    // after 1250.
    EXPECT_EQ(r.CheckRatio, 1.0);
    EXPECT_EQ(r.KataPinMode, 25);
    EXPECT_EQ(r.DefFloorLoadMain, 10000);
    EXPECT_EQ(r.DefDeflectionCant, 250);
    EXPECT_EQ(r.RemarkListFlag, 1);
    // With `RemarkListFlag` at 1, the remarks must equal the full standard set that
    // `Init_StdRemarks` builds.
    RemarkLists standard;
    VELKOR_Data::Init_StdRemarks(standard);
    EXPECT_EQ(r.Remarks, standard);
    state::ResetGlobals();
}

TEST(DataFileLayout, VersionGatesOfTheFloorSettings)
{
    // `typeB`, `typeS` and `webCheck` are the expected flags for each version. `webCheck` is
    // expected in both `WebWTRatioCheck` and `DepthCheck`.
    struct Case { int version; quint8 typeB; quint8 typeS; quint8 webCheck; double holeLimit; qint32 order; };
    // Version 1226 has no spare yet (it counts as 1); 1240 carries the spare 0.
    const Case cases[] = {
        {1226, 1, 1, 1, 0.5, 3},
        {1240, 1, 1, 0, 0.5, 3},
    };
    for (const Case &c : cases) {
        // Set again on each pass because `readRecord` runs with globals present, and the same
        // value must hold for both versions.
        gintMethodType = 3;
        FloorRecord source;
        source.OrderNo = 9;
        source.HoleRatioLimit = 0.75;
        QStringList file;
        // Builds the file straight from the table, so the lines match the version exactly without
        // going through `recordLines`.
        for (const auto &f : floorLayout().fields) {
            // A field gated after the case's version did not exist in such a file, so it gets no
            // line. With 1226, every field gated after 1226 is left out.
            if (f.since > c.version)
                continue;
            // Spares are written as 0. At 1240 that 0 reaches `WebWTRatioCheck` and `DepthCheck`;
            // at 1226 the spare is absent and both read as 1.
            if (f.role == FieldRole::Spare)
                file << QStringLiteral("0");
            else if (f.role == FieldRole::DbVersion)
                file << QStringLiteral("1");
            else if (f.isList)
                file << QStringLiteral("0");
            else
                file << DataFileText::formatValue(f.type, f.get(source));
        }
        LayoutContext ctx;
        ctx.fileVersion = c.version;
        ctx.recordNo = 3;
        LineCursor in(file);
        FloorRecord r;
        readRecord(floorLayout(), in, ctx, r);
        EXPECT_EQ(r.UseTypeB, c.typeB) << c.version;
        EXPECT_EQ(r.UseTypeS, c.typeS) << c.version;
        EXPECT_EQ(r.WebWTRatioCheck, c.webCheck) << c.version;
        EXPECT_EQ(r.DepthCheck, c.webCheck) << c.version;
        // `OrderNo` and `HoleRatioLimit` are written with their source values under both versions,
        // so they must pass through unchanged whatever the spare holds.
        EXPECT_EQ(r.OrderNo, 9) << c.version; // position 19 is there since 1218
        EXPECT_EQ(r.HoleRatioLimit, 0.75) << c.version;
    }
    state::ResetGlobals();
}

TEST(DataFileLayout, ShortBeamRecordOfTheOldestFiles)
{
    // Version 1001: 23 positions, no end marker, no Kind yet; a BeamCode of 5
    // marks a 小梁. The next record follows at once.
    const QStringList file = lines({u"1", u"8", u"\"B1, 2\"", u"5", u"0", u"6000", u"0", u"0",
                                    u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0",
                                    u"0", u"0", u"2", u"11", u"12", u"next"});
    LayoutContext ctx;
    ctx.fileVersion = 1001;
    LineCursor in(file);
    GirderRecord g;
    readRecord(girderLayout(), in, ctx, g);
    EXPECT_EQ(g.GirderID, 8);
    EXPECT_EQ(g.GirderMark, QStringLiteral("B1, 2"));
    // `Kind` is not in a 1001 file; it is derived from the `BeamCode` on the fourth line, where 5
    // gives 1.
    EXPECT_EQ(g.Kind, 1);
    EXPECT_EQ(g.Span, 6000);
    // The last three values before `next` are a list count of 2 followed by its two ids.
    EXPECT_EQ(g.SleeveIDs, (IdList{11, 12}));
    EXPECT_EQ(g.FloorLoad, 0); // beyond the short record
    // The reader stopped after exactly 23 lines and consumed no marker, so the following record's
    // first line is still unread.
    EXPECT_EQ(in.take(), QStringLiteral("next"));
}

TEST(DataFileLayout, NewerRecordsWithMoreValuesAreReadUpToTheirMarker)
{
    NGInfoEntry e{5, QStringLiteral("x")};
    QStringList file = recordLines(ngInfoLayout(), e);
    // Two unknown values go between the two known fields and the marker, as a newer version could
    // write them.
    file.insert(2, QStringLiteral("extra value"));
    file.insert(3, QStringLiteral("\"extra text\""));
    // A second complete record follows, with its own marker, so the first read must stop at the
    // first marker and no later.
    file << QStringLiteral("6") << QStringLiteral("\"y\"") << QStringLiteral("\"$$-+-$$\"");
    LayoutContext ctx;
    ctx.fileVersion = 1300;
    LineCursor in(file);
    NGInfoEntry first, second;
    readRecord(ngInfoLayout(), in, ctx, first);
    readRecord(ngInfoLayout(), in, ctx, second);
    // The extra lines were skipped and not read into the entry. The second record then starts at
    // the right line, as the next check shows.
    EXPECT_EQ(first, e);
    EXPECT_EQ(second, (NGInfoEntry{6, QStringLiteral("y")}));
}

TEST(DataFileLayout, OpeningDefaultsOfOlderVersionsFollowItsBeamAndStresses)
{
    SleeveRecord source;
    source.SleeveID = 40;
    // Design stresses 1 to 10 make every slot traceable in the defaults below.
    for (int e = 0; e < kStressCount; ++e)
        source.DesignStress[e] = e + 1;
    QStringList file;
    // Writes only the fields a 1235 file has; spares take the value the table gives them, not a
    // value from the record.
    for (const auto &f : sleeveLayout().fields)
        if (f.since <= 1235)
            file << (f.role == FieldRole::Spare ? DataFileText::formatValue(f.type, f.spareValue)
                                                : DataFileText::formatValue(f.type, f.get(source)));
    file << QStringLiteral("\"$$-+-$$\"");

    for (quint8 printFlag : {quint8(1), quint8(0)}) {
        GirderRecord beam;
        beam.PrintFlag = printFlag;
        LayoutContext ctx;
        ctx.fileVersion = 1235;
        // The context points the reader at the opening's beam, so the defaults below can depend on
        // the beam's `PrintFlag`.
        ctx.girder = &beam;
        LineCursor in(file);
        SleeveRecord r;
        readRecord(sleeveLayout(), in, ctx, r);
        EXPECT_TRUE(in.atEnd());
        // Traced from the design stresses 1 to 10: slots 0 and 1 keep 1 and 2, slots 2 and 3 land
        // in 4 and 5, slots 6 and 7 land in 8 and 9, and the rest are 0.
        const std::array<double, kStressCount> manual{1, 2, 0, 0, 3, 4, 0, 0, 7, 8};
        EXPECT_EQ(r.ManualStress, manual);
        // The beam's `PrintFlag` of 1 gives `NoPrint` 0, and 0 gives 1.
        EXPECT_EQ(r.NoPrint, printFlag == 1 ? 0 : 1);
        // `SleeveNo1` takes the `SleeveID` of 40, and `SleeveNo2` is left at 0.
        EXPECT_EQ(r.SleeveNo1, 40);
        EXPECT_EQ(r.SleeveNo2, 0);
    }
}

TEST(DataFileLayout, CurrentRecordsReadBackWhole)
{
    FloorRecord f;
    f.FloorID = 3;
    // A name with quotes and a text with a CR LF check that the writer's quoting survives a read.
    f.FloorName = QStringLiteral("R\"F\"");
    f.ProjectName = QStringLiteral("a\r\nb");
    f.KeyPlanFlag = true;
    f.GirderIDs = {5, 6};
    f.KeptIDs = {1};
    f.RingGeneration = {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
    f.HoleRatioLimit = 2.0 / 3.0;
    f.PlasticZoneValue = 1.5e-7;
    VELKOR_Data::Init_StdRemarks(f.Remarks);
    f.Remarks.StdRemarks[3].Tick = 1;

    // Written with database version 157, which the last argument of `readRecord` must hand back.
    const QStringList file = recordLines(floorLayout(), f, 157);
    LayoutContext ctx;
    ctx.fileVersion = kCurrentVersion;
    LineCursor in(file);
    FloorRecord r;
    qint32 dbVersion = 0;
    readRecord(floorLayout(), in, ctx, r, &dbVersion);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(dbVersion, 157);
    // After reading, the context reports spare 36 as 1.
    EXPECT_EQ(ctx.spareNumber(36), 1);
    // The only difference a Double can show is the 15-digit rounding.
    EXPECT_EQ(r.HoleRatioLimit, 0.666666666666667);
    // The exact value is put back so that the whole-record comparison catches any other
    // difference.
    r.HoleRatioLimit = f.HoleRatioLimit;
    EXPECT_EQ(r, f);
}

// The reader's walk over a whole written file, section by section, with the
// same tables: every saved value comes back.
TEST(DataFileLayout, WrittenFileWalksBackIntoTheSameRecords)
{
    // `buildFullProject` fills the store with at least one record of every kind that is read
    // below.
    clsVELKORData store;
    buildFullProject(store);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Backup.dat"));
    ASSERT_EQ(store.Write_DataFile(path, 157), 0);
    QStringList file;
    ASSERT_EQ(core::TextFile::readLines(path, file), core::FileStatus::Ok);

    LineCursor in(file);
    // Both helpers take the next line; once the file runs out they give an empty text or 0 instead
    // of failing.
    auto text = [&] { return DataFileText::decodeString(in.take().value_or(QString())); };
    auto number = [&] { return in.take().value_or(QString()).toLongLong(); };
    EXPECT_EQ(text(), kHeaderText);
    LayoutContext ctx;
    // The version line is a quoted text; it is turned into a number and drives the field gates of
    // every record that follows.
    ctx.fileVersion = text().toInt();
    EXPECT_EQ(ctx.fileVersion, kCurrentVersion);

    // Each section opens with its record count. It is asserted, so exactly that many records are
    // read before the next section's name.
    ASSERT_EQ(number(), 1);
    EXPECT_EQ(number(), 2);
    FloorRecord floor;
    qint32 dbVersion = 0;
    readRecord(floorLayout(), in, ctx, floor, &dbVersion);
    EXPECT_EQ(dbVersion, 157);
    FloorRecord expectedFloor = store.Get_FirstFloor();
    // These two fields are not written, so the read floor has them at 0.
    expectedFloor.FloorReserved = 0; // unsaved
    expectedFloor.NGAssignMode = 0;
    // Written with 15 significant digits, so 2/3 comes back rounded.
    expectedFloor.HoleRatioLimit = 0.666666666666667;
    EXPECT_EQ(floor, expectedFloor);

    EXPECT_EQ(text(), kAssistLineSection);
    ASSERT_EQ(number(), 1);
    EXPECT_EQ(number(), 12);
    AssistLineRecord line;
    readRecord(assistLineLayout(), in, ctx, line);
    EXPECT_EQ(line, store.AssistLines()[0]);

    EXPECT_EQ(text(), kGirderSection);
    ASSERT_EQ(number(), 1);
    EXPECT_EQ(number(), 3);
    GirderRecord girder, stored;
    readRecord(girderLayout(), in, ctx, girder);
    store.Get_Girder(1, stored, true);
    // Beams are compared by the lines they would write, not with `==`, because fields that are not
    // saved differ. The checks below pick a few of them out.
    EXPECT_EQ(recordLines(girderLayout(), girder), recordLines(girderLayout(), stored));
    EXPECT_EQ(girder.PlanLine.P2.X, 7300.5);
    EXPECT_EQ(girder.LinkTexts[17], QStringLiteral("L18"));
    EXPECT_EQ(girder.LinkTexts[18], QString()); // beyond the saved texts
    EXPECT_EQ(girder.GirderReserved1, 0);
    EXPECT_EQ(girder.SectionCentre.IsSet, 0);

    EXPECT_EQ(text(), kSleeveSection);
    ASSERT_EQ(number(), 1);
    EXPECT_EQ(number(), 4);
    SleeveRecord sleeve, storedSleeve;
    readRecord(sleeveLayout(), in, ctx, sleeve);
    store.Get_Sleeve(1, storedSleeve, true);
    // Four stresses in force and the in-memory fields are not saved.
    for (int e : {kMds2, kQds2, kMdu2, kQdu2})
        storedSleeve.DesignStress[e] = 0;
    storedSleeve.LinkTexts = {};
    storedSleeve.LinkText5.clear();
    storedSleeve.NGAssigned = 0;
    storedSleeve.ReferenceNote.clear();
    EXPECT_EQ(sleeve, storedSleeve);

    EXPECT_EQ(text(), kAssistTextSection);
    ASSERT_EQ(number(), 1);
    AssistTextRecord assistText;
    readRecord(assistTextLayout(), in, ctx, assistText);
    EXPECT_EQ(assistText, store.AssistTexts()[0]);
    EXPECT_EQ(number(), 0); // reserved

    EXPECT_EQ(text(), kAssistCircleSection);
    ASSERT_EQ(number(), 2);
    // Two circles are stored, so the count above is 2 and each is read in order against the
    // store's list.
    for (int i = 0; i < 2; ++i) {
        AssistCircleRecord c;
        readRecord(assistCircleLayout(), in, ctx, c);
        EXPECT_EQ(c, store.AssistCircles()[i]);
    }
    EXPECT_EQ(text(), kAssistArcSection);
    ASSERT_EQ(number(), 1);
    AssistArcRecord arc;
    readRecord(assistArcLayout(), in, ctx, arc);
    EXPECT_EQ(arc, store.AssistArcs()[0]);

    EXPECT_EQ(text(), kNGInfoSection);
    ASSERT_EQ(number(), 1);
    EXPECT_EQ(number(), 9);
    NGInfoEntry entry;
    readRecord(ngInfoLayout(), in, ctx, entry);
    EXPECT_EQ(entry, store.NGInfo()[0]);
    // The NG serial section holds one number and nothing else; the file ends right after it.
    EXPECT_EQ(text(), kNGSerialSection);
    EXPECT_EQ(number(), 5);
    EXPECT_TRUE(in.atEnd());
}

} // namespace
