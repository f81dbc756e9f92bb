/*
 * Tests the data-link CSV export and its round trip through reading and import. Make_MoveComment
 * turns a failing opening position into a move comment and a height comment, calling a trial-study
 * callback only inside a joint zone. The file tests write whole files, compare single rows from
 * Set_LinkCsvData by column, and feed exported files back through Read_LinkCsv and Import_LinkCsv
 * to compare what comes back. The LinkExportFile fixture routes studies to PassingEngine, whose
 * result depends only on the opening's position, and resets the globals before and after each
 * test. The office tests compare an unstudied export with one made after ReSelect_AllRing.
 */
#include "core/Text.h"
#include "csvlink/CsvReader.h"
#include "csvlink/LinkExport.h"
#include "csvlink/LinkImport.h"
#include "csvlink/LinkImportRules.h"
#include "csvlink/LinkRowReader.h"

#include "core/TextFile.h"
#include "engine/NGKind.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "evaluation/RangeDisplay.h"
#include "model/VelkorData.h"
#include "model/para/ParaIni.h"
#include "model/para/ParaRecord.h"
#include "state/Globals.h"
#include "support/EngineState.h"
#include "support/LinkRow.h"
#include "support/OfficeProject.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using modDummy::SleeveEvaluation;

namespace {

using core::q;

// Builds a type 8 candidate with the given code and Lh range text. Its height range is fixed at
// 100～500, which is the text the e_NG height comment quotes below.
SleeveCandidate candidate(quint8 code, const char *range, const char *mark = "150S")
{
    SleeveCandidate c;
    c.Mark = q(mark);
    c.Type = 8;
    c.Code = code;
    c.Result.RangeText = q(range);
    c.HeightRange = q("100～500");
    return c;
}

// One chosen candidate whose code matches the overall code. Code 9 yields a move comment in the
// cases below; code 5 yields none.
SleeveEvaluation lhNG(const char *range, quint8 code = 9)
{
    SleeveEvaluation e;
    e.Diameter = 150;
    e.OverallCode = code;
    e.Candidates = {candidate(code, range)};
    e.Chosen = 1;
    return e;
}

// The plan line is 1000 long from the origin at the given angle in degrees, so only its direction
// matters. The angle picks the grid side named in the comment: 90 gives 下, 180 gives 右, 270 gives
// 上.
GirderRecord beam(double span, double angle = 0)
{
    GirderRecord g;
    g.Span = span;
    const double r = angle * M_PI / 180;
    g.PlanLine = Line2D{{0, 0}, {1000 * std::cos(r), 1000 * std::sin(r)}};
    return g;
}

SleeveRecord at(double lh)
{
    SleeveRecord s;
    s.Position = lh;
    return s;
}

// Passed wherever the opening lies outside any joint zone, so that a call to the trial study fails
// the test.
const modPrint::LinkTrialStudy noTrial = [](const GirderRecord &, const SleeveRecord &, SleeveEvaluation &) {
    ADD_FAILURE() << "no trial expected";
};

} // namespace

TEST(LinkExport, MoveComments)
{
    // range is the candidate's allowed Lh text, lh the opening's position on a beam of the given
    // span, and move the expected comment.
    struct Case
    {
        const char *what, *range;
        double span, lh, angle;
        const char *move;
    };
    // Worked examples: at 200 with range 300～2700 the move is 300-200=100 towards mid-span. At
    // 3100 on a 6000 span the opening lies 2900 from the finish end, and the move goes 200 towards
    // the right grid. At 1500 between 1000 and 2000 the move is 500 towards mid-span. The "beyond"
    // case expects 900, which is 2900 minus 2000, the lower bound of the last range.
    const Case cases[] = {
        {"towards mid-span", "300～2700", 6000, 200, 0, "(150S) スパン中央側に100ｍｍ移動"},
        {"towards an end, angle 0", "300～2700", 6000, 2900, 0, "(150S) 左通り側に200ｍｍ移動"},
        {"angle 90", "300～2700", 6000, 2900, 90, "(150S) 下通り側に200ｍｍ移動"},
        {"angle 180", "300～2700", 6000, 2900, 180, "(150S) 右通り側に200ｍｍ移動"},
        {"angle 270", "300～2700", 6000, 2900, 270, "(150S) 上通り側に200ｍｍ移動"},
        {"finish half", "300～2700", 6000, 3100, 0, "(150S) 右通り側に200ｍｍ移動"},
        {"two ranges", "300～1000 or 2000～2700", 6000, 1500, 0, "(150S) スパン中央側に500ｍｍ移動"},
        // Beyond the last range: back towards the end, by a positive distance.
        {"beyond two ranges", "300～1000 or 2000～2700", 6000, 2900, 0, "(150S) 左通り側に900ｍｍ移動"},
        {"empty range", "", 6000, 200, 0, "(150S)"},
    };
    for (const Case &c : cases) {
        SleeveEvaluation e = lhNG(c.range);
        QString move, height;
        modPrint::Make_MoveComment(e, beam(c.span, c.angle), at(c.lh), move, height, noTrial);
        EXPECT_EQ(move, q(c.move)) << c.what;
        // The candidate code equals the overall code 9, so no height comment is expected in any
        // case.
        EXPECT_TRUE(height.isEmpty()) << c.what;
    }
    // Not Lh_NG: nothing.
    SleeveEvaluation e = lhNG("300～2700", 5);
    // Prefilled so the test shows that both outputs are cleared, not merely left alone, when the
    // code is not the Lh one.
    QString move = q("x"), height = q("y");
    modPrint::Make_MoveComment(e, beam(6000), at(200), move, height, noTrial);
    EXPECT_TRUE(move.isEmpty());
    EXPECT_TRUE(height.isEmpty());

    // Inside the start joint zone: a trial just beyond it; passing, the move leaves the zone.
    e = lhNG("600～2700");
    // A start joint zone of 500 puts Lh 300 inside it. Without the trial, the nearest allowed
    // position would be 600.
    GirderRecord g = beam(6000);
    g.JointDistStart = 500;
    double tried = 0;
    // The trial passes with code 0 at 500.1, just past the zone. The move of 500.1-300 = 200.1 is
    // written as 201, so the distance is rounded up.
    modPrint::Make_MoveComment(e, g, at(300), move, height,
                               [&](const GirderRecord &, const SleeveRecord &trial, SleeveEvaluation &out) {
                                   tried = trial.Position;
                                   out = lhNG("300～2700", 0);
                                   out.OverallCode = 0;
                               });
    EXPECT_DOUBLE_EQ(tried, 500.1);
    EXPECT_EQ(move, q("(150S) スパン中央側に201ｍｍ移動"));

    // The chosen ring fails on its height too.
    e = lhNG("300～2700");
    // Only the candidate's code changes to 5 while the overall code stays 9, so the move check
    // still runs and the height comment quotes the candidate's height range.
    e.Candidates[0].Code = 5; // e_NG
    modPrint::Make_MoveComment(e, beam(6000), at(200), move, height, noTrial);
    EXPECT_EQ(height, q("(150S)Eの範囲(100～500)"));

    QString text;
    // Joining an empty piece leaves the text untouched; later pieces are joined with 、.
    modPrint::Join_Comment(text, QString());
    EXPECT_TRUE(text.isEmpty());
    modPrint::Join_Comment(text, q("a"));
    modPrint::Join_Comment(text, q("b"));
    EXPECT_EQ(text, q("a、b"));
    RingCheckResult r;
    // No placement codes means false; the codes {2, 1} give true.
    EXPECT_FALSE(modPrint::Chk_Note1(r));
    r.PlacementCodes = {2, 1};
    EXPECT_TRUE(modPrint::Chk_Note1(r));
}

namespace {

// One candidate of type 8, passing, whatever the opening, but at the
// positions given a code of its own.
class PassingEngine final : public modDummy::EngineService
{
public:
    // Echoes the requested diameter and always returns one candidate with range 300～2700 and W
    // 12.3456. The code comes from CodeAt for the exact position, or 0 when the position is not
    // listed.
    SleeveJudgement run(const modDummy::EngineRequest &request) override
    {
        SleeveJudgement j;
        j.Diameter = request.Input.Diameter;
        SleeveCandidate c = candidate(CodeAt.value(request.Input.Position, 0), "300～2700");
        c.Result.W = 12.3456;
        j.Candidates = {c};
        j.OverallCode = c.Code;
        j.Chosen = 1;
        return j;
    }

    // Keyed by the exact double position. RoundTripAndPitchRows sets 1000 for its first opening.
    QMap<double, quint8> CodeAt;
};

class LinkExportFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetGlobals();
        // The defaults go into the global gudtPara after the reset, so every test starts from the
        // same parameters.
        modKVVELKORConnect::Set_ParaDefaults(gudtPara);
    }
    void TearDown() override { state::ResetGlobals(); }

    PassingEngine engine;
    // Built from engine, so engine must be declared first. Members are constructed in declaration
    // order and destroyed in reverse, so engine outlives use.
    modDummy::EngineServiceOverride use{engine};
    QTemporaryDir dir;
};

} // namespace

TEST_F(LinkExportFile, BytesOfAProjectWithoutBeams)
{
    clsVELKORData store;
    FloorRecord floor;
    // A floor with no beams, so the file holds only the fixed lines: the dated header, VER, ABSOL,
    // the title line and END.
    modDummy::Make_FloorData(store, q("1FL"), q("物件A"), q("24/01/15"), floor);
    store.Add_Floor(floor);
    QString written;
    const QString path = dir.filePath(q("e.csv"));
    ASSERT_TRUE(modPrint::Write_LinkCsvFile(store, 2.0, {}, path, written));
    EXPECT_EQ(written, path);
    QByteArray bytes;
    ASSERT_EQ(core::TextFile::readBytes(path, bytes), core::FileStatus::Ok);
    const QString text = core::TextFile::decode(bytes);
    QStringList lines = text.split(q("\r\n"));
    // split yields an empty last piece after the final CR LF, so five lines give six pieces.
    ASSERT_EQ(lines.size(), 6); // five lines, each ended by CR LF
    EXPECT_EQ(lines[0], q("\"// 24/01/15 物件A\""));
    EXPECT_EQ(lines[1], q("\"VER\",\"2.0\""));
    EXPECT_EQ(lines[2], q("\"ABSOL\",\"0\",\"0\",\"0\""));
    // 82 separators between quoted fields means 83 titles for version 2.0. Version 1.0 below has
    // 78 separators, or 79 titles, matching the row widths used elsewhere.
    EXPECT_EQ(lines[3].count(q("\",\"")), 82);
    EXPECT_EQ(lines[4], q("\"END\""));
    EXPECT_TRUE(lines[5].isEmpty());
    ASSERT_TRUE(modPrint::Write_LinkCsvFile(store, 1.0, {}, path, written));
    ASSERT_EQ(core::TextFile::readLines(path, lines), core::FileStatus::Ok);
    EXPECT_EQ(lines[1], q("\"VER\",\"1.0\""));
    EXPECT_EQ(lines[3].count(q("\",\"")), 78);
    // A folder that does not exist: false, and nothing half written.
    EXPECT_FALSE(modPrint::Write_LinkCsvFile(store, 1.0, {}, dir.filePath(q("no/such.csv")), written));
}

TEST_F(LinkExportFile, ImportedRowsGoBackWithResults)
{
    // Two rows of one beam and one of another, read from a file.
    const QVector<double> sizes{100, 125, 150, 175, 200};
    // 79 columns is the version 1.0 row width. The cells below use 1-based column numbers,
    // converted at the loop.
    QStringList row(79);
    const std::pair<int, const char *> cells[] = {
        {1, "11"},  {2, "1"},   {3, "7"},    {4, "3"},    {5, "G1"},   {6, "Y1"},   {7, "X1"},   {8, "1.5"},
        {11, "X2"}, {15, "G"},  {16, "H"},   {17, "H"},   {18, "H"},   {19, "400"}, {20, "400"}, {21, "200"},
        {22, "200"}, {23, "8"}, {24, "13"},  {25, "400"}, {26, "200"}, {27, "8"},   {28, "13"},  {29, "400"},
        {30, "400"}, {31, "200"}, {32, "200"}, {33, "8"}, {34, "13"},  {35, "FIX"}, {36, "FIX"}, {37, "235"},
        {38, "235"}, {39, "235"}, {40, "235"}, {41, "235"}, {42, "235"}, {49, "6000"}, {56, "QV"}, {59, "1000"},
        {60, "300"}, {61, "130"}};
    for (const auto &[c, t] : cells)
        row[c - 1] = q(t);
    // second keeps column 3 (beam 7) with sleeve 12 at Lh 3000, so it joins the first row's beam.
    // other changes column 3 to 8 and so makes a second beam.
    QStringList second = row;
    second[0] = q("12");
    second[58] = q("3000");
    QStringList other = row;
    other[2] = q("8");
    const auto line = [](const QStringList &r) { return r.join(QLatin1Char(',')); };
    const QString path = dir.filePath(q("in.csv"));
    ASSERT_EQ(core::TextFile::writeLines(path, {q("// 24/01/15 物件A"), q("VER,1.0"), q("ABSOL,0,0,0"), q("t"),
                                                line(row), line(second), line(other), q("END")}),
              core::FileStatus::Ok);
    // Column 61 holds 130, which is not in sizes. The import stores it as 150 and writes the note
    // checked at out[68].
    modMain::LinkCsvData data = modMain::Read_LinkCsv(path, sizes);
    ASSERT_EQ(data.count(), 3);

    qint32 version = 0;
    modMain::LinkImportSettings settings;
    std::unique_ptr<clsVELKORData> store = modMain::Import_LinkCsv(version, settings, data);
    EXPECT_EQ(version, 1240);
    EXPECT_TRUE(store->Get_LinkFlag());
    EXPECT_EQ(store->Get_LinkVer(), 1.0);
    ASSERT_EQ(store->Get_FloorCount(), 1);
    ASSERT_EQ(store->Get_GirderCount(), 2);
    GirderRecord g;
    store->Get_Girder(1, g, true);
    EXPECT_EQ(g.GirderNo, 7);
    EXPECT_EQ(g.SleeveIDs.size(), 2);
    // The provisional load of a beam without one: the study's w, one decimal.
    EXPECT_EQ(g.UseDirectW, 0);
    // PassingEngine's W of 12.3456 kept to one decimal.
    EXPECT_EQ(g.DirectW, 12.3);
    SleeveRecord s;
    store->Get_Sleeve(g.SleeveIDs.front(), s);
    EXPECT_EQ(s.SleeveNo1, 11);
    EXPECT_EQ(s.Diameter, 150);

    // Written back: the stored texts, the judgements and the diameter note.
    // An imported opening counts as not yet studied (code 13) until evaluated.
    FloorRecord floor;
    store->Get_Floor(1, floor, true);
    // Right after import the opening's NGCode marks it unstudied, so column 66 reads NG and the
    // ring column 70 is empty.
    const QStringList unstudied = modPrint::Set_LinkCsvData(*store, 1.0, floor, g, s,
                                                            modPrint::DefaultLinkTrialStudy(*store));
    EXPECT_EQ(unstudied[65], q("NG"));
    EXPECT_TRUE(unstudied[69].isEmpty());
    // As if studied: with NGCode 0 and a ring mark, all five judgement columns 62–66 read OK.
    s.NGCode = 0;
    s.RingMark = q("150S");
    const QStringList out = modPrint::Set_LinkCsvData(*store, 1.0, floor, g, s, modPrint::DefaultLinkTrialStudy(*store));
    ASSERT_EQ(out.size(), 79);
    EXPECT_EQ(out[0], q("11"));
    EXPECT_EQ(out[1], q("1"));
    EXPECT_EQ(out[2], q("7"));
    // Column 4 held 3 and column 5 held G1; they are written back as the floor name 3FL and the
    // mark 3G1.
    EXPECT_EQ(out[3], q("3FL"));
    EXPECT_EQ(out[4], q("3G1"));
    // The grid text parted so that the reader joins it back.
    EXPECT_EQ(out.mid(5, 2), (QStringList{q("Y1"), q("X1")}));
    EXPECT_EQ(out[10], q("Y1-X1"));
    EXPECT_EQ(out[7], q("1.5"));
    EXPECT_EQ(out[8], q("0"));
    EXPECT_EQ(out[34], q("FIX"));
    EXPECT_EQ(out[55], q("QV"));
    EXPECT_EQ(out[58], q("1000"));
    EXPECT_EQ(out[60], q("150"));
    EXPECT_EQ(out.mid(61, 5), (QStringList{q("OK"), q("OK"), q("OK"), q("OK"), q("OK")}));
    EXPECT_EQ(out[68], q("φ130はφ150として検討"));

    // No row flagged: refused, no project without floors.
    for (modMain::LinkRow &row : data.Rows)
        row.ImportFlag = false;
    EXPECT_THROW(modMain::Import_LinkCsv(version, settings, data), std::runtime_error);
    // 12.25 gives 12.3, so the exact half rounds up; zero still keeps its one decimal.
    EXPECT_EQ(modMain::Format_Load1(12.25), q("12.3"));
    EXPECT_EQ(modMain::Format_Load1(0), q("0.0"));
}

TEST_F(LinkExportFile, RowOfAProgramBeam)
{
    clsVELKORData store;
    modDummy::Make_NewData(store);
    GirderRecord g;
    store.Get_Girder(1, g, true);
    SleeveRecord s;
    store.Get_Sleeve(g.SleeveIDs.front(), s);
    g.AxialVQ = 1;
    g.AxialForce = 1.5;
    g.SupportCode = 3;
    FloorRecord floor;
    store.Get_Floor(1, floor, true);
    // Version 2.0 gives the 83-column row.
    const QStringList out = modPrint::Set_LinkCsvData(store, 2.0, floor, g, s, modPrint::DefaultLinkTrialStudy(store));
    ASSERT_EQ(out.size(), 83);
    EXPECT_TRUE(out[1].isEmpty());
    EXPECT_EQ(out[7], q("0"));
    EXPECT_EQ(out[14], q("G"));
    EXPECT_EQ(out[34], q("FIX"));
    // SupportCode 3 writes FIX at the start (column 35) and PIN at the end (column 36).
    EXPECT_EQ(out[35], q("PIN"));
    // An axial force of 1.5 is written as 1500.
    EXPECT_EQ(out[57], q("1500"));
    EXPECT_EQ(out[15], out[16]); // no end section of its own
    EXPECT_EQ(out.mid(18, 6), out.mid(28, 6));
    EXPECT_EQ(out[82], q("10")); // the floor load in kN/m²
    // The same floor load is written as 10 with the floor-load flag on and as 10000 once
    // UseFloorLoadW is 0.
    g.UseFloorLoadW = 0;
    EXPECT_EQ(modPrint::Set_LinkCsvData(store, 2.0, floor, g, s, modPrint::DefaultLinkTrialStudy(store))[82],
              q("10000"));
}

TEST_F(LinkExportFile, RoundTripAndPitchRows)
{
    const QVector<double> sizes{100, 125, 150, 175, 200};
    // 83 columns for a VER 2.0 file; the cells again use 1-based column numbers.
    QStringList row(83);
    const std::pair<int, const char *> cells[] = {
        {1, "11"},  {3, "7"},   {4, "3"},    {5, "G1"},   {6, "Y1"},   {8, "1.5"},  {15, "G"},   {16, "H"},
        {17, "H"},  {18, "H"},  {19, "400"}, {20, "400"}, {21, "200"}, {22, "200"}, {23, "8"},   {24, "13"},
        {25, "400"}, {26, "200"}, {27, "8"}, {28, "13"},  {29, "400"}, {30, "400"}, {31, "200"}, {32, "200"},
        {33, "8"},  {34, "13"}, {35, "FIX"}, {36, "FIX"}, {37, "235"}, {38, "235"}, {39, "235"}, {40, "235"},
        {41, "235"}, {42, "235"}, {49, "6000"}, {56, "QV"}, {57, "10"}, {59, "1000"}, {60, "300"}, {61, "150"}};
    for (const auto &[c, t] : cells)
        row[c - 1] = q(t);
    QStringList near = row;
    near[0] = q("12");
    near[58] = q("1100"); // 100 mm from the first: too close
    const auto line = [](const QStringList &r) { return r.join(QLatin1Char(',')); };
    const QString in = dir.filePath(q("in.csv"));
    ASSERT_EQ(core::TextFile::writeLines(in, {q("// 24/01/15 物件A"), q("VER,2.0"), q("ABSOL,0,0,0"), q("t"), line(row),
                                              line(near), q("END")}),
              core::FileStatus::Ok);
    const modMain::LinkCsvData first = modMain::Read_LinkCsv(in, sizes);
    qint32 version = 0;
    // Both rows share column 3 (beam 7), so the store holds one beam with two openings.
    std::unique_ptr<clsVELKORData> store = modMain::Import_LinkCsv(version, {}, first);
    // The first fails on its pitch: the export's study finds it so.
    engine.CodeAt = {{1000, ResultCode::PitchTwoD}};
    // As if studied: the rings assigned, no NG left.
    for (qint32 i = 1; i <= store->Get_SleeveCount(); ++i) {
        SleeveRecord s;
        store->Get_Sleeve(i, s, true);
        // The first fails on its pitch, as the study found.
        s.NGCode = i == 1 ? 7 : 0;
        s.RingNo = 8;
        s.RingMark = q("150S");
        // Written back into the store so that the export reads these codes and ring marks.
        store->Edit_Sleeve(s, nullptr, false);
    }
    GirderRecord g;
    store->Get_Girder(1, g, true);
    const QString out = dir.filePath(q("out.csv"));
    QString written;
    // Only beam 1 is exported, chosen by its id.
    ASSERT_TRUE(modPrint::Write_LinkCsvFile(*store, store->Get_LinkVer(), {g.GirderID}, out, written));
    const modMain::LinkCsvData second = modMain::Read_LinkCsv(out, sizes);
    EXPECT_EQ(second.Ver, 2.0);
    ASSERT_EQ(second.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const modMain::LinkRow &a = first.Rows[i], &b = second.Rows[i];
        EXPECT_EQ(b.Girder.Span, a.Girder.Span);
        EXPECT_EQ(b.Girder.GirderMark, a.Girder.GirderMark);
        EXPECT_EQ(b.Girder.Size, a.Girder.Size);
        EXPECT_EQ(b.Sleeve.Position, a.Sleeve.Position);
        EXPECT_EQ(b.Sleeve.Diameter, a.Sleeve.Diameter);
        EXPECT_EQ(b.FloorName, a.FloorName);
        EXPECT_EQ(b.IDG, a.IDG);
        EXPECT_EQ(b.Column1, a.Column1);
        EXPECT_EQ(b.Girder.GridLines, a.Girder.GridLines);
        // text takes the 1-based column numbers of the cells table, so text(8) is column 8. Fields
        // is 0-based, so Fields.mid(61, 5) below is columns 62–66.
        EXPECT_EQ(b.Fields.text(8), q("1.5"));
    }
    // The opening that fails on its pitch: P_NG, the pitch comment, no ring.
    const csvlink::CsvFields &pitch = second.Rows[0].Fields;
    // The third judgement, column 64, is the pitch one.
    EXPECT_EQ(pitch.Fields.mid(61, 5), (QStringList{q("OK"), q("OK"), q("NG"), q("OK"), q("OK")}));
    EXPECT_EQ(pitch.text(69), q("連続孔のピッチ以上必要"));
    EXPECT_TRUE(pitch.text(70).isEmpty());
    EXPECT_EQ(pitch.text(71), q("0"));
}

namespace {

// Every beam of the project: floors in their tab order, each floor's beams
// in its list order, as the export of the whole project takes them.
IdList allBeams(const clsVELKORData &store)
{
    IdList ids;
    // Floors in tab order, and each floor's beam ids in its own list order.
    for (const FloorRecord &floor : FloorsInTabOrder(store))
        ids << floor.GirderIDs;
    return ids;
}

// What the data-link file carries of every beam of the project and its
// openings, beam by beam in the order of the export. An end part counts only
// where the beam has one of its own.
QStringList carried(const clsVELKORData &store)
{
    QStringList out;
    const auto n = [](double v) { return QString::number(v); };
    for (const qint32 id : allBeams(store)) {
        GirderRecord g;
        store.Get_Girder(id, g);
        FloorRecord f;
        store.Get_Floor(g.FloorID, f);
        // The beam's common data and loads, compared as text so that numeric formatting
        // differences show.
        QStringList b{f.FloorName, g.GirderMark, g.GridLines, n(g.GirderNo), n(g.Kind), n(g.SupportCode), n(g.Span),
                      n(g.SizeKind), g.Size, g.WebGrade, g.FlangeGrade, n(g.HasEnds), n(g.AxialVQ), n(g.AxialForce),
                      n(g.UseDirectW), n(g.DirectW), n(g.UseFloorLoadW), n(g.FloorLoad), n(g.LoadWidth)};
        // Start-end data counts only for a beam of kind 0 with ends whose start member is its own.
        const bool startOwn = g.Kind == 0 && g.HasEnds == 1 && g.EndMemberStart == 1;
        if (startOwn)
            b << n(g.SizeKindStart) << g.SizeStart << g.WebGradeStart << g.FlangeGradeStart << n(g.JointDistStart)
              << n(modDummy::FinishJointDistance(g));
        // End-member data counts only when the start is also its own; 2G3, with only a start of
        // its own, carries no end part.
        if (startOwn && g.EndMemberEnd == 1)
            b << n(g.SizeKindEnd) << g.SizeEnd << g.WebGradeEnd << g.FlangeGradeEnd;
        for (const qint32 sid : g.SleeveIDs) {
            SleeveRecord s;
            store.Get_Sleeve(sid, s);
            b << n(s.SleeveNo1) << n(s.Position) << n(s.Height) << n(s.Diameter);
        }
        // One text per beam, fields joined with |, so a mismatch names the beam.
        out << b.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

TEST_F(LinkExportFile, EveryBeamKindReadsBackAsExported)
{
    const QVector<double> sizes{100, 125, 150, 175, 200};
    // A beam that the import turned end for end: pinned at its left end.
    QStringList reversed = testsupport::linkRow({{1, q("11")}, {2, QString()}, {3, q("7")}, {5, q("3G5")},
                                                 {6, q("Y3")}, {7, q("X1")}, {11, q("X2")}, {35, q("PIN")},
                                                 {50, q("150")}, {51, q("0")}});
    reversed << q("0") << QString() << q("3000") << q("10");
    const QString in = dir.filePath(q("in.csv"));
    ASSERT_EQ(core::TextFile::writeLines(in, {q("// 24/01/15 物件A"), q("VER,2.0"), q("ABSOL,0,0,0"), q("t"),
                                              reversed.join(QLatin1Char(',')), q("END")}),
              core::FileStatus::Ok);
    qint32 version = 0;
    std::unique_ptr<clsVELKORData> store = modMain::Import_LinkCsv(version, {}, modMain::Read_LinkCsv(in, sizes));

    // Beams made in the program, each of another kind.
    FloorRecord floor;
    modDummy::Make_FloorData(*store, q("2FL"), q("物件A"), q("24/01/15"), floor);
    const qint32 floorId = store->Add_Floor(floor);
    // Every beam shares the same span, size, grades and loads. Only the mark, kind, support, grid
    // text, end data and opening diameters change.
    const auto beam = [&](const char *mark, quint8 kind, quint8 support, const char *grid,
                          const std::function<void(GirderRecord &)> &ends, std::initializer_list<double> openings) {
        GirderRecord g;
        g.FloorID = floorId;
        g.GirderMark = q(mark);
        g.GridLines = q(grid);
        g.Kind = kind;
        g.SupportCode = support;
        g.Structure = 1;
        g.Span = 7200;
        g.SizeKind = 1;
        g.Size = q("400*200*8*13");
        g.WebGrade = g.FlangeGrade = q("400");
        g.UseDirectW = 1;
        g.DirectW = 12.5;
        g.UseFloorLoadW = 1;
        g.FloorLoad = 10000;
        g.LoadWidth = 3000;
        ends(g);
        store->Add_Girder(g);
        for (const double d : openings) {
            SleeveRecord s;
            s.FloorID = floorId;
            s.GirderID = g.GirderID;
            // Positions follow from the diameter, for example 1000 + 10 × 150 = 2500, so openings
            // on one beam do not share a position.
            s.Position = 1000 + 10 * d;
            s.Height = 200;
            s.Diameter = d;
            store->Add_Sleeve(s);
        }
    };
    const auto none = [](GirderRecord &) {};
    beam("2G1", 0, 1, "Y1 X1-X2", none, {150, 175});
    beam("2G2", 0, 1, "X1-X2 Y1-Y2", [](GirderRecord &g) {
        // Both ends of their own, the finish at the start's joint distance.
        g.HasEnds = g.EndMemberStart = g.EndMemberEnd = 1;
        g.JointDistStart = 900;
        g.SizeKindStart = g.SizeKindEnd = 3;
        g.SizeStart = q("600*250*12*25");
        g.SizeEnd = q("500*200*12*22");
        g.WebGradeStart = g.FlangeGradeStart = g.WebGradeEnd = g.FlangeGradeEnd = q("490");
    }, {200});
    beam("2G3", 0, 1, "Y2", [](GirderRecord &g) {
        // A start end of its own only: both ends take it.
        g.HasEnds = g.EndMemberStart = 1;
        g.JointDistStart = g.JointDistEnd = 800;
        g.SizeKindStart = 3;
        g.SizeStart = q("500*200*9*16");
        g.WebGradeStart = g.FlangeGradeStart = q("490");
    }, {125});
    beam("2G4", 0, 3, "Y3", [](GirderRecord &g) {
        g.AxialVQ = 1;
        g.AxialForce = 1.5;
    }, {150});
    beam("2B1", 1, 2, "X3", none, {100});
    beam("2C1", 2, 4, "X4", none, {150});

    const QString first = dir.filePath(q("first.csv")), second = dir.filePath(q("second.csv"));
    QString written;
    ASSERT_TRUE(modPrint::Write_LinkCsvFile(*store, 2.0, allBeams(*store), first, written));
    const modMain::LinkCsvData data = modMain::Read_LinkCsv(first, sizes);
    // Seven openings on the program's beams plus the one imported row make 8 rows.
    ASSERT_EQ(data.count(), 8);
    // Every exported row must pass the import check without an error, or the re-import below would
    // not match.
    const csvlink::ImportCheck check(data.Rows);
    for (int i = 0; i < data.count(); ++i)
        EXPECT_FALSE(check.state(i).HasError) << "row " << i << ": "
                                              << data.Rows[i].Fields.Fields.join(QLatin1Char(',')).toStdString();
    const std::unique_ptr<clsVELKORData> back = modMain::Import_LinkCsv(version, {}, data);
    // The re-imported project must carry every beam and opening field as exported.
    EXPECT_EQ(carried(*back), carried(*store));

    // The imported openings are not yet studied: the export studies them as
    // it studied the ones it wrote, and they go out as they came in.
    ASSERT_TRUE(modPrint::Write_LinkCsvFile(*back, 2.0, allBeams(*back), second, written));
    QByteArray a, b;
    ASSERT_EQ(core::TextFile::readBytes(first, a), core::FileStatus::Ok);
    ASSERT_EQ(core::TextFile::readBytes(second, b), core::FileStatus::Ok);
    // The two exports must match byte for byte.
    EXPECT_EQ(a, b);
}

namespace {

// The office project on the sample catalogue, saved before any re-selection:
// no opening carries a ring or a verdict.
class LinkExportOffice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetGlobals();
        // Each test builds the office project fresh from the sample catalogue.
        testsupport::UseSampleCatalogue(3);
        ids = testsupport::BuildOfficeProject(store);
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    clsVELKORData store;
    IdList ids;
};

} // namespace

TEST_F(LinkExportOffice, OpeningsNeverStudiedGoOutWithTheVerdictsOfAReSelection)
{
    // A copy taken before export, to show that the export leaves the project unchanged.
    const clsVELKORData saved = store;
    const QVector<QStringList> unstudied = modPrint::Make_LinkCsvRecords(store, 2.0, ids);
    // The export judges on a copy: the project is as it was saved.
    for (const qint32 gid : ids) {
        GirderRecord g, before;
        store.Get_Girder(gid, g);
        saved.Get_Girder(gid, before);
        EXPECT_TRUE(g == before);
        for (const qint32 sid : g.SleeveIDs) {
            SleeveRecord now, was;
            store.Get_Sleeve(sid, now);
            saved.Get_Sleeve(sid, was);
            EXPECT_TRUE(now == was);
        }
    }

    // The re-selection runs on a separate copy, so store stays unstudied.
    clsVELKORData reselected = store;
    modDummy::ReSelect_AllRing(reselected);
    const QVector<QStringList> studied = modPrint::Make_LinkCsvRecords(reselected, 2.0, ids);
    ASSERT_EQ(unstudied.size(), studied.size());
    const QStringList allOK(5, q("OK"));
    QStringList ngOpenings;
    // Header, VER, ABSOL and titles before the rows, END after them.
    for (int r = 4; r + 1 < unstudied.size(); ++r) {
        const QStringList &row = unstudied[r];
        // The opening is named by floor (column 4), mark (column 5) and Lh (column 59).
        const QString where = row[3] + q(" ") + row[4] + q(" Lh ") + row[58];
        // The five judgements and the model.
        const auto answer = [](const QStringList &r) { return (r.mid(61, 5) << r[69]).join(q(",")).toStdString(); };
        EXPECT_EQ(answer(row), answer(studied[r])) << where.toStdString();
        // Openings whose judgements are not all OK, checked below against known cases.
        if (row.mid(61, 5) != allOK)
            ngOpenings << where;
    }
    // The pitch pair of G1-1 and the opening of RG2 too high in the web,
    // among others.
    for (const char *ng : {"3FL G1-1 Lh 2500", "3FL G1-1 Lh 2800", "RFL RG2 Lh 3600"})
        EXPECT_TRUE(ngOpenings.contains(q(ng))) << ng << " reads OK";
}
