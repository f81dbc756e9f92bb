/*
 * Tests how a project store becomes CSV rows, how the long and short layouts are saved, and how
 * Read_ProjectCsv builds a new store from such a file or refuses it with a CsvError. The fixture
 * resets the globals and points the program folder at a temporary directory. It builds a new
 * project and copies girder 1, that girder's first sleeve and floor 1 into members. It also sends
 * messages to a recording sink and replaces the engine service with OneCandidate, so each row is
 * built from one known candidate. The tests go from single rows (Set_CsvRow), through
 * Collect_CsvRows and both savers, to reading back, and end with malformed lines and the
 * row-to-girder setters.
 */
#include "core/Text.h"
#include "csvlink/CsvReader.h"
#include "csvlink/ProjectCsv.h"

#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

using modMain::CsvRow;

namespace {

using core::q;

// One candidate of type 8 whatever the opening, with its load and stresses.
class OneCandidate final : public modDummy::EngineService
{
public:
    // Ignores the request and returns one candidate of type 8 while candidates is true, otherwise
    // an empty judgement. The distinct values 1 to 10 show where each field lands in a row's
    // Stress. RowsFromTheProject expects {1..10}, so the order is Mdl, Qdl, Mds[1], Qds[1],
    // Mds[2], Qds[2], Mdu[1], Qdu[1], Mdu[2], Qdu[2], and element 0 of each array is never used. W
    // 12.5 becomes UniformLoad.
    SleeveJudgement run(const modDummy::EngineRequest &) override
    {
        SleeveCandidate c;
        c.Mark = q("150S");
        c.Type = 8;
        c.Result.W = 12.5;
        c.Result.MdlCalc = 1;
        c.Result.QdlCalc = 2;
        c.Result.MdsCalc = {0, 3, 5};
        c.Result.QdsCalc = {0, 4, 6};
        c.Result.MduCalc = {0, 7, 9};
        c.Result.QduCalc = {0, 8, 10};
        c.Result.Mdlh = 11;
        SleeveJudgement j;
        if (candidates)
            j.Candidates = {c};
        return j;
    }
    // When false, run returns no candidate, so row building has to fall back on the beam's own
    // load.
    bool candidates = true;
};

// Members are built in declaration order and destroyed in reverse. messages exists before sink
// binds to it, and engine exists before use installs it. The override and the sink are undone
// before the objects they point at are destroyed.
class ProjectCsv : public ::testing::Test
{
protected:
    // Globals are reset first so an earlier test leaves nothing behind. dir is a member and
    // already exists here, so the program folder can point into it.
    void SetUp() override
    {
        state::ResetGlobals();
        core::setProgramFolder(dir.path());
        store = std::make_unique<clsVELKORData>();
        modDummy::Make_NewData(*store);
        store->Get_Girder(1, girder, true);
        store->Get_Sleeve(girder.SleeveIDs.front(), sleeve);
        store->Get_Floor(1, floor, true);
    }
    // The program folder is cleared while dir still exists; the directory itself is removed later,
    // when the fixture is destroyed.
    void TearDown() override
    {
        core::setProgramFolder(QString());
        state::ResetGlobals();
    }
    // Reads the fixture's floor member, so a test that changes floor (as with PitchRatioSRC below)
    // changes every later row. The study number defaults to 3.
    CsvRow rowOf(const GirderRecord &g, const SleeveRecord &s, qint32 studyNo = 3)
    {
        CsvRow row;
        modMain::Set_CsvRow(*store, row, floor, g, s, floor.FloorName, studyNo);
        return row;
    }
    QString file(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void; on failure the path is still returned and the test goes on.
        EXPECT_EQ(core::TextFile::writeLines(path, lines), core::FileStatus::Ok);
        return path;
    }

    QTemporaryDir dir;
    state::RecordingMessageSink messages;
    state::ScopedMessageSink sink{messages};
    OneCandidate engine;
    modDummy::EngineServiceOverride use{engine};
    std::unique_ptr<clsVELKORData> store;
    GirderRecord girder;
    SleeveRecord sleeve;
    FloorRecord floor;
};

} // namespace

TEST_F(ProjectCsv, RowsFromTheProject)
{
    // A trailing "-digits" part of the mark is split off as the study number, and the last "-" is
    // the one used ("A-B-3" gives "A-B" and 3). A mark with no "-" keeps the given study 3. A
    // non-digit suffix still cuts the mark but gives study 0. "-5" leaves an empty mark.
    const struct
    {
        const char *mark;
        const char *wantMark;
        qint32 study;
    } marks[] = {{"G1", "G1", 3}, {"G1-2", "G1", 2}, {"A-B-3", "A-B", 3}, {"G1-x", "G1", 0}, {"-5", "", 5}};
    for (const auto &m : marks) {
        GirderRecord g = girder;
        g.GirderMark = q(m.mark);
        const CsvRow row = rowOf(g, sleeve);
        EXPECT_EQ(row.Mark, q(m.wantMark)) << m.mark;
        EXPECT_EQ(row.StudyNo, m.study) << m.mark;
    }
    const struct
    {
        // Exactly one "-" with text after it splits the grid text into two names. No "-", two of
        // them, or a trailing "-" keeps the whole text in GridName1 and leaves GridName2 empty.
        const char *grid, *first, *second;
    } grids[] = {{"X1-Y1", "X1", "Y1"}, {"X1Y1", "X1Y1", ""}, {"X1-X2 Y1-Y2", "X1-X2 Y1-Y2", ""}, {"X1-", "X1-", ""}};
    for (const auto &c : grids) {
        GirderRecord g = girder;
        g.GridLines = q(c.grid);
        const CsvRow row = rowOf(g, sleeve);
        EXPECT_EQ(row.GridName1, q(c.first)) << c.grid;
        EXPECT_EQ(row.GridName2, q(c.second)) << c.grid;
    }
    // "490345" gives 345; an empty grade gives 235.
    EXPECT_EQ(modMain::Get_FOfGrade(q("490345")), 345);
    EXPECT_EQ(modMain::Get_FOfGrade(QString()), 235);

    // A beam without ends gives start size "0" and finish kind 0. A nonzero NGCode gives model
    // "Lh_NG" and all-zero stresses, but the uniform load still comes from the candidate's W of
    // 12.5.
    GirderRecord g = girder;
    g.HasEnds = 0;
    SleeveRecord s = sleeve;
    s.NGCode = 9;
    s.RingNo = 0;
    s.RingMark = q("150S");
    CsvRow row = rowOf(g, s);
    EXPECT_EQ(row.StartSize, q("0"));
    EXPECT_EQ(row.FinishSizeKind, 0);
    EXPECT_EQ(row.Model, q("Lh_NG"));
    EXPECT_EQ(row.ProductText, q("ベルコールⅢ"));
    EXPECT_EQ(row.Stress, (std::array<double, 10>{}));
    EXPECT_EQ(row.UniformLoad, 12.5);

    // With no NG code, ring 8 matching the candidate's type, and AutoStress 1, the model takes the
    // candidate's mark. Stress is filled from the candidate and GivenStress stays zero.
    s.NGCode = 0;
    s.RingNo = 8;
    s.AutoStress = 1;
    g.Kind = 0;
    g.SupportCode = 1;
    row = rowOf(g, s);
    EXPECT_EQ(row.Model, q("150S"));
    EXPECT_EQ(row.Stress, (std::array<double, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(row.GivenStress, (std::array<double, 10>{}));
    g.SupportCode = 2; // pinned at both ends: Mdl and Qdl only
    row = rowOf(g, s);
    EXPECT_EQ(row.Stress, (std::array<double, 10>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A ratio of 3.0 leaves the SRC pitch unset; 3.5 sets the flag and copies the value.
    floor.PitchRatioSRC = 3.0;
    EXPECT_EQ(rowOf(g, s).SrcPitchSet, 0);
    floor.PitchRatioSRC = 3.5;
    row = rowOf(g, s);
    EXPECT_EQ(row.SrcPitchSet, 1);
    EXPECT_EQ(row.SrcPitch, 3.5);
    // Both axial flags set give AxialMode 1.
    g.AxialPL = g.AxialVQ = 1;
    EXPECT_EQ(rowOf(g, s).AxialMode, 1);

    // Without a candidate the save goes on with the beam's given load.
    engine.candidates = false;
    // UseDirectW with DirectW 7 gives a load of 7 rather than a candidate's W.
    g.UseDirectW = 1;
    g.DirectW = 7;
    EXPECT_EQ(rowOf(g, s).UniformLoad, 7);
}

TEST_F(ProjectCsv, SavedAndReadBack)
{
    // A second beam with two openings on a floor of its own.
    FloorRecord second;
    // The new floor becomes floor 2, after the project's floor 1.
    modDummy::Make_FloorData(*store, q("3FL"), QString(), QString(), second);
    const qint32 floorId = store->Add_Floor(second);
    GirderRecord g;
    SleeveRecord s;
    modDummy::Make_DefaultGirder(*store, g, s, floorId);
    s.Position = 2500;
    s.RingMark = q("200S");
    // With SleeveID cleared, the copy is added as a second opening on the same beam; the read-back
    // below expects two sleeves there.
    s.SleeveID = 0;
    store->Add_Sleeve(s);

    const QVector<CsvRow> rows = modMain::Collect_CsvRows(*store);
    // One row per opening: the new project's one, plus the two added here.
    ASSERT_EQ(rows.size(), 3);
    const QString path = dir.filePath(q("p.csv"));
    ASSERT_TRUE(modMain::Save_ProjectCsv2(q("物件\"A\""), int(rows.size()), rows, path));
    QStringList lines;
    ASSERT_EQ(core::TextFile::readLines(path, lines), core::FileStatus::Ok);
    // Quotes inside the project name are doubled in the first line.
    EXPECT_EQ(lines[0], q("\"物件名\",\"物件\"\"A\"\"\""));
    // The long layout's header has 95 fields.
    EXPECT_EQ(lines[1].count(QLatin1Char(',')), 94);
    EXPECT_TRUE(lines[1].startsWith(q("\"構造\",\"種別\",\"支持条件\"")));

    qint32 version = 0;
    const std::unique_ptr<clsVELKORData> back = modMain::Read_ProjectCsv(path, version);
    // Reading a long-layout file reports version 1240.
    EXPECT_EQ(version, 1240);
    ASSERT_EQ(back->Get_FloorCount(), 2);
    ASSERT_EQ(back->Get_GirderCount(), 2);
    EXPECT_EQ(back->Get_SleeveCount(), 3);
    FloorRecord f;
    back->Get_Floor(2, f, true);
    EXPECT_EQ(f.FloorName, q("3FL"));
    // The floor's project name comes back from the file's first line.
    EXPECT_EQ(f.ProjectName, q("物件\"A\""));
    GirderRecord b;
    back->Get_Girder(f.GirderIDs.front(), b);
    EXPECT_EQ(b.GirderMark, g.GirderMark);
    EXPECT_EQ(b.Span, g.Span);
    EXPECT_EQ(b.Size, g.Size);
    ASSERT_EQ(b.SleeveIDs.size(), 2);
    SleeveRecord o;
    back->Get_Sleeve(b.SleeveIDs.back(), o);
    EXPECT_EQ(o.Position, 2500);
    EXPECT_EQ(o.RingMark, q("200S"));
    EXPECT_EQ(o.NGCode, 13);

    // The short layout names beams by mark and study number.
    ASSERT_TRUE(modMain::Save_ProjectCsv(QString(), int(rows.size()), rows, path));
    ASSERT_EQ(core::TextFile::readLines(path, lines), core::FileStatus::Ok);
    // The short layout has 28 fields.
    EXPECT_EQ(lines[1].count(QLatin1Char(',')), 27);
    const std::unique_ptr<clsVELKORData> shortBack = modMain::Read_ProjectCsv(path, version);
    shortBack->Get_Girder(1, b, true);
    EXPECT_EQ(b.GirderMark, g.GirderMark + q("-1"));
}

namespace {

// What the long layout carries of every beam and its openings, floor by
// floor; end parts only where the beam has them.
QStringList carried(const clsVELKORData &store)
{
    // One entry per floor, then one per beam of that floor, with the beam's openings in stored
    // order appended to it. Numbers go through QString::number, so equal doubles give equal text.
    // Comparing two results checks floor and beam order as well as values. Fields not listed here,
    // such as the flange grades, are not compared.
    QStringList out;
    const auto n = [](double v) { return QString::number(v); };
    for (qint32 i = 1; i <= store.Get_FloorCount(); ++i) {
        FloorRecord f;
        store.Get_Floor(i, f, true);
        out << f.FloorName + QLatin1Char('|') + f.ProjectName + QLatin1Char('|') + f.ProjectDate + QLatin1Char('|')
                + n(f.NGNoDisp);
        for (const qint32 id : f.GirderIDs) {
            GirderRecord g;
            store.Get_Girder(id, g);
            QStringList b{g.GirderMark, g.GridLines, n(g.Structure), n(g.Kind), n(g.SupportCode), n(g.Span),
                          n(g.SizeKind), g.Size, g.WebGrade, n(g.HasEnds), n(g.AxialVQ), n(g.AxialForce),
                          n(g.UseDirectW), n(g.DirectW), n(g.UseFloorLoadW), n(g.FloorLoad), n(g.LoadWidth),
                          n(g.UseCapacityW), n(g.CapacityPct), n(g.UseDeflectionW), n(g.DeflectionRatio),
                          n(g.JointCheck)};
            if (g.HasEnds == 1)
                b << n(g.SizeKindStart) << g.SizeStart << g.WebGradeStart << n(g.JointDistStart) << n(g.SizeKindEnd)
                  << g.SizeEnd << g.WebGradeEnd << n(g.JointDistEnd);
            for (const qint32 sid : g.SleeveIDs) {
                SleeveRecord s;
                store.Get_Sleeve(sid, s);
                b << n(s.Position) << n(s.Height) << n(s.Diameter) << s.RingMark << n(s.AutoStress);
            }
            out << b.join(QLatin1Char('|'));
        }
    }
    return out;
}

} // namespace

TEST_F(ProjectCsv, EveryBeamKindReadsBackAsSaved)
{
    // A project of its own, so the fixture's store and its beams take no part.
    clsVELKORData project;
    // NG番号記載 on one floor, off on the other.
    FloorRecord f;
    modDummy::Make_FloorData(project, q("2FL"), q("物件A"), q("24/01/15"), f);
    f.NGNoDisp = 1;
    const qint32 floorId = project.Add_Floor(f);
    modDummy::Make_FloorData(project, q("3FL"), q("物件A"), q("24/01/15"), f);
    f.NGNoDisp = 0;
    const qint32 floor3 = project.Add_Floor(f);
    // Each beam starts from a default girder and its one opening. more(g) runs after the common
    // fields are set, so it can override kind, support or span. The girder is saved before the
    // opening is edited.
    const auto beam = [&](const char *mark, quint8 kind, quint8 support, const char *grid,
                          const std::function<void(GirderRecord &)> &more, qint32 floorId) {
        GirderRecord g;
        SleeveRecord s;
        modDummy::Make_DefaultGirder(project, g, s, floorId);
        project.Get_Girder(g.GirderID, g); // with its opening
        g.GirderMark = q(mark);
        g.GridLines = q(grid);
        g.Kind = kind;
        g.SupportCode = support;
        g.Span = 7200;
        more(g);
        project.Edit_Girder(g, false);
        s.Position = 1500;
        s.Diameter = 150;
        s.RingMark = q("150S");
        s.NGCode = 0;
        project.Edit_Sleeve(s, nullptr, false);
    };
    const auto none = [](GirderRecord &) {};
    // Gives both ends sizes, web grade 490 and joint distances of 900, with the given JointCheck.
    // carried compares these only because HasEnds is 1.
    const auto ends = [](quint8 jointCheck) {
        return [jointCheck](GirderRecord &g) {
            g.HasEnds = g.EndMemberStart = g.EndMemberEnd = 1;
            g.JointDistStart = g.JointDistEnd = 900;
            g.SizeKindStart = g.SizeKindEnd = 3;
            g.SizeStart = q("600*250*12*25");
            g.SizeEnd = q("500*200*12*22");
            g.WebGradeStart = g.FlangeGradeStart = g.WebGradeEnd = g.FlangeGradeEnd = q("490");
            g.JointCheck = jointCheck;
        };
    };
    // A grid text with two "-" stays whole.
    beam("2G1", 0, 1, "X1-X2 Y1-Y2", none, floorId);
    // Joint distances with the joint zones checked, and without.
    beam("2G2", 0, 1, "X1-X2", ends(1), floorId);
    beam("2G4", 0, 1, "X1-X3", ends(0), floorId);
    beam("2G3", 0, 3, "Y3", [](GirderRecord &g) {
        g.AxialVQ = 1;
        g.AxialForce = 1.5;
    }, floorId);
    beam("2B1", 1, 2, "X3", [](GirderRecord &g) {
        g.UseDirectW = 1;
        g.DirectW = 12.5;
    }, floorId);
    beam("2C1", 2, 4, "X4", none, floorId);
    beam("3G1", 0, 1, "X1", ends(0), floor3);

    // Written as the service mode's save writes it, with the project's name and date.
    const QVector<CsvRow> rows = modMain::Collect_CsvRows(project);
    const QString path = dir.filePath(q("p.csv"));
    ASSERT_TRUE(modMain::Save_ProjectCsv2(q("物件A"), int(rows.size()), rows, path, q("24/01/15")));
    qint32 version = 0;
    const std::unique_ptr<clsVELKORData> back = modMain::Read_ProjectCsv(path, version);
    // The whole project must survive a save and a read: floors, beams per floor, and each opening.
    EXPECT_EQ(carried(*back), carried(project));
}

TEST_F(ProjectCsv, LayoutsByFieldCountAndBadLines)
{
    const QVector<CsvRow> rows = modMain::Collect_CsvRows(*store);
    // Index 0 holds the project line, 1 the header, 2 the first beam's data.
    QStringList longLines = modMain::Make_ProjectCsvLines(q("P"), rows, true);
    const QString line = longLines[2];
    QStringList fields = line.split(QLatin1Char(','));
    // Copies the data fields and replaces the given cells. Columns are counted from 1, so column 5
    // is index 4.
    const auto withCells = [&](const std::map<int, QString> &cells) {
        QStringList f = fields;
        for (const auto &[column, text] : cells)
            f[column - 1] = text;
        return f.join(QLatin1Char(','));
    };
    const auto with = [&](int column, const QString &text) { return withCells({{column, text}}); };
    // Study numbers 1 and 2 of one mark are two beams; 型式 with "ng" sets no ring.
    QStringList lines{longLines[0], longLines[1], with(5, q("1")), with(5, q("2")), with(45, q("\"lh_ng\""))};
    qint32 version = 0;
    std::unique_ptr<clsVELKORData> read = modMain::Read_ProjectCsv(file(q("two.csv"), lines), version);
    ASSERT_EQ(read->Get_GirderCount(), 2);
    GirderRecord b;
    read->Get_Girder(1, b, true);
    EXPECT_EQ(b.GirderMark, girder.GirderMark);
    // Study 1 collects its own line and the third line, whose column 5 is still the original 1.
    EXPECT_EQ(b.SleeveIDs.size(), 2); // the third line has study number 1 again
    SleeveRecord o;
    read->Get_Sleeve(b.SleeveIDs.back(), o);
    EXPECT_TRUE(o.RingMark.isEmpty());

    // 継手考慮 (column 18) as each line gives it; an empty cell leaves a new
    // beam's 1, not the line before's value, and so does a short line, which
    // has no such column.
    const struct
    {
        const char *cell;
        quint8 want;
    } joints[] = {{"0", 0}, {"", 1}, {"1", 1}, {"0", 0}, {"2", 1}};
    lines = QStringList{longLines[0], longLines[1]};
    for (int i = 0; i < int(std::size(joints)); ++i)
        lines << withCells({{5, QString::number(i + 1)}, {18, q(joints[i].cell)}});
    // A 93-field line has no column 18, so this beam takes the default JointCheck 1.
    lines << fields.mid(0, 93).join(QLatin1Char(','));
    read = modMain::Read_ProjectCsv(file(q("joints.csv"), lines), version);
    ASSERT_EQ(read->Get_GirderCount(), int(std::size(joints)) + 1);
    for (int i = 0; i <= int(std::size(joints)); ++i) {
        read->Get_Girder(i + 1, b, true);
        EXPECT_EQ(b.JointCheck, i < int(std::size(joints)) ? joints[i].want : 1) << i;
    }

    // An empty double cell refuses the file, naming the line and the column.
    lines = QStringList{longLines[0], longLines[1], longLines[2], with(29, QString())};
    try {
        modMain::Read_ProjectCsv(file(q("empty.csv"), lines), version);
        ADD_FAILURE();
    } catch (const CsvError &e) {
        EXPECT_EQ(e.text(), q("4行目: 孔位置Lh の値が不正です: "));
    }
    // So does a quoted field that never closes, which took every line after it.
    lines = QStringList{longLines[0], longLines[1], longLines[2], with(95, q("\"1"))};
    try {
        modMain::Read_ProjectCsv(file(q("open.csv"), lines), version);
        ADD_FAILURE();
    } catch (const CsvError &e) {
        EXPECT_TRUE(e.text().startsWith(q("4行目: 引用符"))) << e.text().toStdString();
    }
    // A byte column outside 0 to 255.
    lines = QStringList{longLines[0], longLines[1], with(34, q("300"))};
    EXPECT_THROW(modMain::Read_ProjectCsv(file(q("byte.csv"), lines), version), CsvError);
    // No opening line: refused rather than a project without floors.
    EXPECT_THROW(modMain::Read_ProjectCsv(file(q("none.csv"), longLines.mid(0, 2)), version), CsvError);
    // 93 fields are read by the short layout; fewer than 27 fail.
    const QStringList shortFields = fields.mid(0, 93);
    lines = QStringList{longLines[0], longLines[1], shortFields.join(QLatin1Char(','))};
    // 93 fields are read without error.
    EXPECT_NO_THROW(modMain::Read_ProjectCsv(file(q("93.csv"), lines), version));
    lines = QStringList{longLines[0], longLines[1], fields.mid(0, 20).join(QLatin1Char(','))};
    EXPECT_THROW(modMain::Read_ProjectCsv(file(q("20.csv"), lines), version), CsvError);

    // Short lines: the one-pin column gives the support code.
    CsvRow row;
    row.Kind = 1;
    row.OnePin = 2;
    GirderRecord g;
    SleeveRecord s;
    QString floorName;
    qint32 study = 0;
    modMain::Set_GirderFromCsvRowOld(row, g, s, floorName, study);
    EXPECT_EQ(g.SupportCode, 3);
    row.Kind = 3;
    g = {};
    modMain::Set_GirderFromCsvRowOld(row, g, s, floorName, study);
    EXPECT_EQ(g.SupportCode, 4);
    // A long line with the axial force of kind 1.
    row = {};
    row.AxialMode = 1;
    row.AxialForce = 50;
    g = {};
    modMain::Set_GirderFromCsvRow(row, g, s, floorName, study);
    EXPECT_EQ(g.AxialPL, 1);
    EXPECT_EQ(g.AxialVQ, 0);
    EXPECT_EQ(g.AxialForce, 50);
}
