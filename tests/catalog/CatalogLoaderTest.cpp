/*
 * Drives modMain::Read_VelkorDB against in-memory databases from the test support, so that each
 * case gives the old-model file DATA.mdb, the version file DataKDX.mdb and the chosen database
 * exactly the tables, columns and rows it needs. The fixture installs hooks for the check-cache
 * clearer and the project-settings writer, so tests can count clears and record each edition and
 * kata-pin pair the loader pushes. The cases check how the file name and method pick the product
 * line, titles, edition and generation; how marks become type codes; that columns are read by
 * name, with optional ones read as zero; that a failure shows one message and leaves every setting
 * as it was; and that the table and column probes match names exactly.
 */
#include "CatalogTestSupport.h"

#include "catalog/CatalogLoader.h"
#include "catalog/DaoProc.h"
#include "core/NumberText.h"
#include "core/VbMath.h"

#include <functional>

namespace {

using Databases = QMap<QString, catalog::MemoryDatabase>;
using Generation = std::array<std::uint8_t, 15>;

// The preset generation, 0 in slots 0 to 8 and 2 in slots 9 to 14; loads that fall back to the
// preset expect this array.
const Generation kPresetGeneration{0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2};

// Returns an array with all 15 slots set to value, the form that loads with one generation for the
// whole database expect.
Generation generationOf(std::uint8_t value)
{
    Generation g;
    g.fill(value);
    return g;
}

// The three files a normal load opens, keyed by name: old models, version, and the chosen database
// under its own name. Cases then break or replace single entries.
Databases standardDatabases(const QString &chosen)
{
    return {{"DATA.mdb", standardOldModels()}, {"DataKDX.mdb", versionDatabase()}, {chosen, chosenDatabase()}};
}

// Gives 255 when no row has the mark, so a missing mark fails the code compare rather than the
// lookup.
quint8 codeOf(const QString &mark)
{
    const auto ring = ringByMark(mark);
    return ring ? ring->TypeCode : 255;
}

class CatalogLoaderTest : public CatalogTest
{
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        gstrNewestDBFileName = "Data_new_20.mdb";
        // Counts each call; the line test expects exactly one clear per load.
        catalog::setCheckCacheClearer([this] { ++m_cacheClears; });
        // Records each pushed edition and kata-pin pair, so tests can check what reached the
        // project and that failures push nothing.
        catalog::setProjectSettingsWriter([this](int edition, int kataPin) { m_pushed.append({edition, kataPin}); });
    }

    // Installs the databases before setting the globals the loader reads, then returns the
    // loader's status: 0 on success, -1 on failure in these tests.
    int load(const QString &file, int method, const Databases &databases)
    {
        useMemoryDatabases(databases);
        gstrDBFileName = file;
        gintMethodType = method;
        return modMain::Read_VelkorDB();
    }

    int m_cacheClears = 0;
    QVector<std::pair<int, int>> m_pushed;
};

// Expected Type3 and Type4 flags as vbTrue or vbFalse, the titles, the edition and the full
// generation array.
struct LineCase
{
    const char *file;
    int method;
    int type3;
    int type4;
    const char *product;
    const char *system;
    int edition;
    Generation generation;
};

TEST_F(CatalogLoaderTest, ProductLineEditionTitlesAndGenerationFollowTheDatabase)
{
    // In these cases Type4 comes only from the newest file with method 4; the newest file with
    // method 3, and Data_new_14 with either method, are Type3; Data_new_13 and the older files are
    // neither.
    const LineCase cases[] = {
        {"Data_new_14.mdb", 4, vbTrue, vbFalse, "ベルコールⅢ", "ベルコールⅢ工法検討システム4", 16, generationOf(2)},
        {"Data_new_14.mdb", 3, vbTrue, vbFalse, "ベルコールⅢ", "ベルコールⅢ工法検討システム4", 16, generationOf(2)},
        {"Data_new_20.mdb", 3, vbTrue, vbFalse, "ベルコールⅢ", "ベルコールⅢ工法検討システム4", 17, generationOf(2)},
        {"Data_new_20.mdb", 4, vbFalse, vbTrue, "サルドーラ", "サルドーラ工法検討システム4", 17, generationOf(3)},
        {"Data_new_13.mdb", 3, vbFalse, vbFalse, "ベルコールⅡ", "ベルコールⅡ工法検討システム4", 16, generationOf(1)},
        {"Data_new.mdb", 4, vbFalse, vbFalse, "ベルコールⅡ", "ベルコールⅡ工法検討システム4", 16, kPresetGeneration},
        // An older newest database is of the Ⅱ line once a newer one is the newest.
        {"Data_new_19.mdb", 4, vbFalse, vbFalse, "ベルコールⅡ", "ベルコールⅡ工法検討システム4", 16, kPresetGeneration},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " method " + std::to_string(c.method));
        // Cleared per case, so the checks below see only this load's messages and pushes.
        m_messages.messages.clear();
        m_pushed.clear();
        EXPECT_EQ(load(c.file, c.method, standardDatabases(c.file)), 0);
        EXPECT_TRUE(m_messages.messages.isEmpty());
        EXPECT_EQ(gblnType3Mode, c.type3);
        EXPECT_EQ(gblnType4Mode, c.type4);
        EXPECT_EQ(gstrProductName, QString::fromUtf8(c.product));
        EXPECT_EQ(gstrSystemName, QString::fromUtf8(c.system));
        EXPECT_EQ(gintVelkorSelectMode, c.edition);
        EXPECT_EQ(gbytDBGeneration, c.generation);
        EXPECT_EQ(glngDBVersion, 20191);
        EXPECT_EQ(gblnUnknownRingKind, vbFalse);
        // One push per successful load; its second value is the kata-pin mode in force, as the
        // cache test shows by setting 25.
        EXPECT_EQ(m_pushed, (QVector<std::pair<int, int>>{{c.edition, 26}}));

        // The Ⅱ line keeps the old S models and reads no SP parts; the newer
        // lines make their S models from the SP parts.
        if (c.type3 == vbFalse && c.type4 == vbFalse) {
            // Here 100S keeps its old place among the old models and gets code 3, and 100B gets 6.
            EXPECT_EQ(catalogueMarks(), QStringList({"100J", "100C", "100S", "100M", "100A", "100B", "100R", "P100"}));
            EXPECT_EQ(codeOf("100S"), 3);
            EXPECT_EQ(codeOf("100B"), 6);
        } else {
            // The newer lines drop the old 100S and append a generated 100S after P100, followed
            // by the B+S and R+S rows.
            EXPECT_EQ(catalogueMarks(), QStringList({"100J", "100C", "100M", "100A", "100B", "100R", "P100", "100S",
                                                     "100B+S", "100R+S"}));
            EXPECT_EQ(codeOf("100S"), 8);
            EXPECT_EQ(codeOf("100B"), 10);
        }
        EXPECT_EQ(codeOf("P100"), 14);
    }
    // The clearer ran once for each load, with no extra calls.
    EXPECT_EQ(m_cacheClears, int(std::size(cases)));
}

TEST_F(CatalogLoaderTest, OldModelsAreReadByPositionAndTypedByTheirFirstLetter)
{
    // Covers each type letter, two-letter suffixes, an unknown letter, a mark that starts with a
    // letter, and an empty mark.
    const QStringList marks{"100J", "100C", "100M", "100S", "150CS", "150MS", "150X", "J100", ""};
    QVector<Row> rows;
    for (const QString &mark : marks)
        rows.append(oldModel(mark, 100));
    Databases dbs = standardDatabases("Data_new.mdb");
    // Replaces the standard old models with exactly these rows, so table slots 1 to 9 follow this
    // list.
    dbs["DATA.mdb"] = oldModelDatabase(rows);

    ASSERT_EQ(load("Data_new.mdb", 4, dbs), 0);
    QVector<RingRecord> table;
    gclsVelkor.Get_RingTable(table);
    // The code follows the first letter in the mark: J 1, C 2, S 3, M 4, so 150CS gets 2 and J100
    // gets 1; 150X and the empty mark get 0.
    const QVector<quint8> expectedCodes{1, 2, 4, 3, 2, 4, 0, 1, 0};
    for (int i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(table[i + 1].Mark, marks[i]);
        EXPECT_EQ(table[i + 1].TypeCode, expectedCodes[i]) << marks[i].toStdString();
    }

    // The whole record is compared, so every field not set here must equal its default; the set
    // values show which positions of the old-model row feed which field, such as D 100, TwMax 102
    // and Weight 112.
    RingRecord expected;
    expected.Mark = "100J";
    expected.TypeCode = 1;
    expected.TwMax = 102;
    expected.D = 100;
    expected.Bs = 106;
    expected.T = 107;
    expected.LegacyDim = 108;
    expected.D1 = 109;
    expected.D2 = 110;
    expected.D3 = 111;
    expected.Weight = 112;
    expected.PilotHole = 114;
    EXPECT_EQ(table[1], expected);

    // The newer lines drop only the pure S models.
    ASSERT_EQ(load("Data_new_20.mdb", 4, dbs), 0);
    // Only the pure S model 100S is gone; 150CS and 150MS stay, as do the code-0 marks.
    EXPECT_EQ(catalogueMarks().mid(0, 8), QStringList({"100J", "100C", "100M", "150CS", "150MS", "150X", "J100", ""}));
}

TEST_F(CatalogLoaderTest, RingModelsOfUnknownKindGetTheFreeTextCodes)
{
    const QStringList vq = ringModelColumnNames(true);
    // Besides the known A, B and R marks, the list has a four-digit size, an unknown letter, a
    // lower-case letter and a bare letter.
    const QStringList marks{"100A", "100B", "100R", "1000A", "100X", "100a", "A"};
    struct Case
    {
        const char *file;
        QVector<quint8> codes;
    };
    // Both files give A 5 and R 9; B is 6 in the Ⅱ-line file and 10 in Data_new_14, and the four
    // odd marks get 7 and 13 respectively.
    const Case cases[] = {
        {"Data_new.mdb", {5, 6, 9, 7, 7, 7, 7}},
        {"Data_new_14.mdb", {5, 10, 9, 13, 13, 13, 13}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        gblnUnknownRingKind = vbFalse;
        Databases dbs = standardDatabases(c.file);
        QVector<Row> rows;
        for (const QString &mark : marks)
            rows.append(ringModel(mark, 100, vq.size()));
        dbs[c.file].addTable("VQ", columns(vq), rows);
        ASSERT_EQ(load(c.file, 4, dbs), 0);

        QVector<RingRecord> table;
        gclsVelkor.Get_RingTable(table);
        // The VQ rows follow the old models, so the 0-based position of 100A in the marks plus one
        // is its 1-based table slot.
        const int first = int(catalogueMarks().indexOf("100A")) + 1;
        for (int i = 0; i < marks.size(); ++i)
            EXPECT_EQ(table[first + i].TypeCode, c.codes[i]) << marks[i].toStdString();
        // Any one mark of unknown kind is enough to set the flag.
        EXPECT_EQ(gblnUnknownRingKind, vbTrue);
    }
}

TEST_F(CatalogLoaderTest, PModelsOtherThanFourCharactersWithPAreOfUnknownKind)
{
    const QStringList znt = pModelColumnNames();
    struct Case
    {
        const char *file;
        int method;
        quint8 oddCode;
    };
    // Code 15 only in the サルドーラ line; elsewhere 0, never a candidate.
    const Case cases[] = {{"Data_new_20.mdb", 4, 15}, {"Data_new_20.mdb", 3, 0}, {"Data_new_13.mdb", 4, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " method " + std::to_string(c.method));
        gblnUnknownRingKind = vbFalse;
        Databases dbs = standardDatabases(c.file);
        // P100 is four characters starting with P; P1000 is five characters and Q100 starts with
        // another letter.
        dbs[c.file].addTable("ZNT", columns(znt),
                             {numberedRow("P100", 100, znt.size()), numberedRow("P1000", 100, znt.size()),
                              numberedRow("Q100", 100, znt.size())});
        ASSERT_EQ(load(c.file, c.method, dbs), 0);
        EXPECT_EQ(codeOf("P100"), 14);
        EXPECT_EQ(codeOf("P1000"), c.oddCode);
        EXPECT_EQ(codeOf("Q100"), c.oddCode);
        // The flag is set in every case, including those where the odd rows get code 0.
        EXPECT_EQ(gblnUnknownRingKind, vbTrue);
    }
}

// The column each numeric field of a catalogue record is read from.
const std::pair<const char *, double RingRecord::*> kRingModelFields[] = {
    {"ｄ", &RingRecord::D},
    {"tw範囲(MIN)", &RingRecord::TwMin},
    {"tw範囲(MAX)", &RingRecord::TwMax},
    {"bs", &RingRecord::Bs},
    {"tR", &RingRecord::TR},
    {"T", &RingRecord::T},
    {"d1", &RingRecord::D1},
    {"d2", &RingRecord::D2},
    {"d3", &RingRecord::D3},
    {"d4", &RingRecord::D4},
    {"a", &RingRecord::A},
    {"下孔径", &RingRecord::PilotHole},
    {"weight", &RingRecord::Weight},
    {"71_リング外径", &RingRecord::OuterDia},
    {"72_WEB面からの突出寸法", &RingRecord::WebProjection},
    {"73_リングクリア１", &RingRecord::Clear1},
    {"74_リングクリア２", &RingRecord::Clear2},
};
// Same for ZNT rows: the four numbered optional columns feed the same RingRecord fields as in VQ,
// while the P dimensions have fields of their own.
const std::pair<const char *, double RingRecord::*> kPModelFields[] = {
    {"ｄ", &RingRecord::D},
    {"bs", &RingRecord::PBs},
    {"bh", &RingRecord::PBh},
    {"d4", &RingRecord::PD4},
    {"d5", &RingRecord::PD5},
    {"d6", &RingRecord::PD6},
    {"w2", &RingRecord::PW2},
    {"AP", &RingRecord::PAP},
    {"ds(下孔径)", &RingRecord::PDs},
    {"71_リング外径", &RingRecord::OuterDia},
    {"72_WEB面からの突出寸法", &RingRecord::WebProjection},
    {"73_リングクリア１", &RingRecord::Clear1},
    {"74_リングクリア２", &RingRecord::Clear2},
};
// Columns of the SP金物 table, read into the SPRecord carried by the generated S row.
const std::pair<const char *, double SPRecord::*> kSPFields[] = {
    {"d", &SPRecord::D},
    {"B1", &SPRecord::B1},
    {"B2", &SPRecord::B2},
    {"S1", &SPRecord::S1},
    {"sb", &SPRecord::Sb},
    {"tb", &SPRecord::Tb},
    {"w1", &SPRecord::W1},
    {"72_WEB面からの突出寸法", &SPRecord::WebProjection},
    {"73_リングクリア１", &SPRecord::Clear1},
    {"74_リングクリア２", &SPRecord::Clear2},
    {"75_スティック長さ", &SPRecord::StickLength},
    {"76_スティックの巾寸法", &SPRecord::StickWidth},
    {"77_スティックの突出寸法", &SPRecord::StickProjection},
    {"78_スティック取付寸法", &SPRecord::StickMount},
    {"79_スティッククリア", &SPRecord::StickClear},
};

// Tables whose columns stand in reverse order: read by name, each field must
// get the value of its own column (d + the column's position).
TEST_F(CatalogLoaderTest, NamedColumnsMapToTheirFieldsAndOptionalOnesDefaultToZero)
{
    // Runs once with the optional columns and once without, where each of their fields must read
    // 0.
    for (bool withOptional : {true, false}) {
        SCOPED_TRACE(withOptional ? "optional columns present" : "optional columns absent");
        QStringList vq = ringModelColumnNames(withOptional);
        QStringList znt = pModelColumnNames();
        QStringList sp = spColumnNames();
        if (!withOptional) {
            // Without the optional columns, ZNT keeps only the columns before 71_リング外径 and SP金物
            // only those before 72_WEB面からの突出寸法.
            znt = znt.mid(0, znt.indexOf("71_リング外径"));
            sp = sp.mid(0, sp.indexOf("72_WEB面からの突出寸法"));
        }
        // After the reversal, a read by position would pick up a wrong column's value and fail the
        // record compares.
        std::reverse(vq.begin(), vq.end());
        std::reverse(znt.begin(), znt.end());
        std::reverse(sp.begin(), sp.end());
        // Each column holds 1000 plus its index in the reversed list, and the mark column holds
        // the mark; if bs sits at index 3, bs must read 1003.
        const auto rowOf = [](const QStringList &names, const QString &markColumn, const QString &mark) {
            Row row;
            for (int i = 0; i < names.size(); ++i)
                row.append(names[i] == markColumn ? core::Variant(mark) : core::Variant(1000.0 + i));
            return row;
        };
        // The value a field should read: 1000 plus the column's index, or 0 when the column is
        // absent from the list.
        const auto value = [](const QStringList &names, const QString &name) {
            const int i = int(names.indexOf(name));
            return i < 0 ? 0.0 : 1000.0 + i;
        };

        // A chosen database with only these three tables replaces the standard one.
        catalog::MemoryDatabase chosen;
        chosen.addTable("VQ", columns(vq), {rowOf(vq, "VQ型式", "150R")});
        chosen.addTable("ZNT", columns(znt), {rowOf(znt, "ZNT型式", "P150")});
        chosen.addTable("SP金物", columns(sp), {rowOf(sp, "SP型式", "SP150")});
        Databases dbs = standardDatabases("Data_new_20.mdb");
        dbs["Data_new_20.mdb"] = chosen;
        ASSERT_EQ(load("Data_new_20.mdb", 4, dbs), 0);

        RingRecord r;
        r.Mark = "150R";
        r.TypeCode = 9;
        for (const auto &[column, field] : kRingModelFields)
            r.*field = value(vq, column);
        EXPECT_EQ(ringByMark("150R"), r);

        RingRecord p;
        p.Mark = "P150";
        p.TypeCode = 14;
        for (const auto &[column, field] : kPModelFields)
            p.*field = value(znt, column);
        EXPECT_EQ(ringByMark("P150"), p);

        SPRecord s;
        s.SPMark = "SP150";
        for (const auto &[column, field] : kSPFields)
            s.*field = value(sp, column);
        // The generated S row is found under the number text of the SP row's d followed by S, and
        // must carry the SP record unchanged.
        const auto generated = ringByMark(core::NumberText(s.D) + "S");
        ASSERT_TRUE(generated);
        EXPECT_EQ(generated->SP, s);
    }
}

TEST_F(CatalogLoaderTest, NullNumbersReadAsZeroAndAbsentOptionalTablesAreNoFailure)
{
    const QStringList vq = ringModelColumnNames(true);
    Row row = ringModel("100A", 100, vq.size());
    // A Null in bs and in 74_リングクリア２, and the text abc in d1, must each read as 0 without any
    // message.
    row[vq.indexOf("bs")] = core::Variant::null();
    row[vq.indexOf("74_リングクリア２")] = core::Variant::null();
    row[vq.indexOf("d1")] = "abc";
    catalog::MemoryDatabase chosen; // no ZNT and no SP金物: the Ⅱ line needs neither
    chosen.addTable("VQ", columns(vq), {row});
    Databases dbs = standardDatabases("Data_new_13.mdb");
    dbs["Data_new_13.mdb"] = chosen;

    ASSERT_EQ(load("Data_new_13.mdb", 4, dbs), 0);
    EXPECT_TRUE(m_messages.messages.isEmpty());
    // The old models plus the single VQ row; this line keeps 100S and needs neither ZNT nor SP金物.
    EXPECT_EQ(catalogueMarks(), QStringList({"100J", "100C", "100S", "100M", "100A"}));
    const auto ring = ringByMark("100A");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->Bs, 0);
    EXPECT_EQ(ring->Clear2, 0);
    EXPECT_EQ(ring->D1, 0);
    // A column left untouched keeps its ringModel value, 100 plus its index.
    EXPECT_EQ(ring->D2, 100 + vq.indexOf("d2"));
}

// One way to break a load; inDataFile picks which file name the error message must carry.
struct FailureCase
{
    const char *what;
    std::function<void(Databases &)> breakIt;
    bool inDataFile; // else in the chosen database
};

// A failed load shows its message under the application's title, returns -1
// and leaves catalogue, product line, titles, edition, default generation,
// unknown-kind flag and project as they were before the call.
TEST_F(CatalogLoaderTest, FailuresKeepTheCatalogueAndTheSettingsInForce)
{
    const QStringList vq = ringModelColumnNames(true);
    const QStringList sp = spColumnNames();
    const QString chosen = "Data_new_20.mdb";
    const FailureCase cases[] = {
        {"DATA.mdb cannot be opened", [](Databases &d) { d["DATA.mdb"] = catalog::MemoryDatabase::unopenable(); }, true},
        {"DATA.mdb without VQ", [](Databases &d) { d["DATA.mdb"] = catalog::MemoryDatabase(); }, true},
        {"DATA.mdb VQ without rows", [](Databases &d) { d["DATA.mdb"] = oldModelDatabase({}); }, true},
        {"DATA.mdb Null model",
         [](Databases &d) {
             Row r = oldModel("x", 150);
             // The second row's model is made Null while the first row stays valid.
             r[1] = core::Variant::null();
             d["DATA.mdb"] = oldModelDatabase({oldModel("100J", 100), r});
         },
         true},
        {"DATA.mdb VQ short of a column",
         [](Databases &d) {
             // Drops the last column from both the columns and the row, so the table comes up one
             // column short.
             QVector<catalog::DbColumn> cols = oldModelColumns();
             cols.removeLast();
             Row r = oldModel("100J", 100);
             r.removeLast();
             d["DATA.mdb"].addTable("VQ", cols, {r});
         },
         true},
        {"chosen file cannot be opened", [&](Databases &d) { d[chosen] = catalog::MemoryDatabase::unopenable(); }, false},
        {"VQ without column bs",
         [&](Databases &d) {
             QStringList names = vq;
             names.removeAll("bs");
             d[chosen].addTable("VQ", columns(names), {ringModel("100A", 100, names.size())});
         },
         false},
        {"VQ Null model",
         [&](Databases &d) {
             d[chosen].addTable("VQ", columns(vq), {ringModel("100A", 100, vq.size()), ringModel(core::Variant::null(), 100, vq.size())});
         },
         false},
        {"VQ without rows", [&](Databases &d) { d[chosen].addTable("VQ", columns(vq), {}); }, false},
        {"ZNT unreadable, after a model of unknown kind",
         [&](Databases &d) {
             // A model of unknown kind comes first, so the ZNT failure happens after the flag
             // would have been set; it must still end false.
             d[chosen].addTable("VQ", columns(vq), {ringModel("1000A", 100, vq.size())});
             d[chosen].breakTable("ZNT");
         },
         false},
        {"ZNT without rows", [&](Databases &d) { d[chosen].addTable("ZNT", columns(pModelColumnNames()), {}); }, false},
        {"SP金物 missing",
         [&](Databases &d) {
             // A chosen database with VQ but no SP金物, which the newest line needs, unlike the Ⅱ
             // line.
             catalog::MemoryDatabase db;
             db.addTable("VQ", columns(vq), {ringModel("100R", 100, vq.size())});
             d[chosen] = db;
         },
         false},
        {"SP金物 without column w1",
         [&](Databases &d) {
             QStringList names = sp;
             names.removeAll("w1");
             d[chosen].addTable("SP金物", columns(names), {numberedRow("SP100", 100, names.size())});
         },
         false},
    };

    // A one-row catalogue marked OLD, installed before each case, which every failure must leave
    // in place.
    RingRecord old;
    old.Mark = "OLD";
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Reset, then a 1-based table: slot 0 is an empty record and slot 1 holds OLD.
        gclsVelkor = clsVelkor();
        gclsVelkor.Set_RingTable(1, {RingRecord(), old});
        gblnType3Mode = vbTrue;
        gblnType4Mode = vbFalse;
        gstrProductName = "ベルコールⅢ";
        gstrSystemName = "ベルコールⅢ工法検討システム4";
        gintVelkorSelectMode = 16;
        gbytDBGeneration = generationOf(2);
        gblnUnknownRingKind = vbFalse;
        m_messages.messages.clear();
        m_pushed.clear();

        Databases dbs = standardDatabases(chosen);
        c.breakIt(dbs);
        EXPECT_EQ(load(chosen, 4, dbs), -1);

        ASSERT_EQ(m_messages.messages.size(), 1);
        const auto &message = m_messages.messages.first();
        // Old-model breaks name DATA.mdb; all other breaks name the chosen file.
        EXPECT_EQ(message.text, c.inDataFile ? QString("データベース(DATA.mdb)の読み込みに失敗しました。")
                                             : QString("データベース(Data_new_20.mdb)の読み込みに失敗しました。"));
        EXPECT_EQ(message.title, state::ApplicationTitle());
        EXPECT_EQ(message.icon, state::MessageIcon::Critical);
        EXPECT_EQ(message.buttons, state::MessageButtons::Ok);

        EXPECT_EQ(catalogueMarks(), QStringList({"OLD"}));
        EXPECT_EQ(gblnType3Mode, vbTrue);
        EXPECT_EQ(gblnType4Mode, vbFalse);
        EXPECT_EQ(gstrProductName, "ベルコールⅢ");
        EXPECT_EQ(gstrSystemName, "ベルコールⅢ工法検討システム4");
        EXPECT_EQ(gintVelkorSelectMode, 16);
        EXPECT_EQ(gbytDBGeneration, generationOf(2));
        EXPECT_EQ(gblnUnknownRingKind, vbFalse);
        // A failed load pushes nothing to the project.
        EXPECT_TRUE(m_pushed.isEmpty());
        // The version step succeeded on its own file and keeps its result.
        EXPECT_EQ(glngDBVersion, 20191);
    }
}

TEST_F(CatalogLoaderTest, AMissingChosenDatabaseLoadsTheOldModelsAloneAfterOneNotice)
{
    Databases dbs = standardDatabases("Data_new_20.mdb");
    dbs.remove("Data_new_20.mdb");
    // Still a success, although the chosen file is absent.
    EXPECT_EQ(load("Data_new_20.mdb", 4, dbs), 0);

    ASSERT_EQ(m_messages.messages.size(), 1);
    EXPECT_EQ(m_messages.messages[0].text, "新ベルコール用のデータベース（Data_new_20.mdb）が見つかりません。");
    // The title already follows the chosen file and method, although that file is missing.
    EXPECT_EQ(m_messages.messages[0].title, "サルドーラ工法検討システム4");
    EXPECT_EQ(m_messages.messages[0].icon, state::MessageIcon::Critical);
    // Only the old models remain, minus their S model, and no SP parts are read; edition 17 is
    // still pushed.
    EXPECT_EQ(catalogueMarks(), QStringList({"100J", "100C", "100M"}));
    EXPECT_EQ(gclsVelkor.spCount(), 0);
    EXPECT_EQ(m_pushed, (QVector<std::pair<int, int>>{{17, 26}}));
}

TEST_F(CatalogLoaderTest, AVersionFailureIsReportedFirstAndTheLoadGoesOn)
{
    struct Case
    {
        const char *what;
        std::optional<catalog::MemoryDatabase> kdx;
        Generation generation; // the preset when the file fails to open
    };
    // Each database breaks the version file in its own way: another table name, a lower-case
    // column name, or a table with no rows.
    catalog::MemoryDatabase noTable;
    noTable.addTable("Other", columns({"Ver"}), {{1}});
    catalog::MemoryDatabase noColumn;
    noColumn.addTable("バージョン", columns({"ver"}), {{1}});
    catalog::MemoryDatabase noRows;
    noRows.addTable("バージョン", columns({"Ver"}), {});
    const Case cases[] = {
        {"file missing", std::nullopt, kPresetGeneration},
        {"table missing", noTable, generationOf(3)},
        {"column Ver missing", noColumn, generationOf(3)},
        {"no rows", noRows, generationOf(3)},
        {"Ver is Null", versionDatabase(core::Variant::null()), generationOf(3)},
        {"Ver is no number", versionDatabase("abc"), generationOf(3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.messages.clear();
        // Set to 7 first, so the check below shows that a failed version read leaves the value
        // unchanged.
        glngDBVersion = 7;
        Databases dbs = standardDatabases("Data_new_20.mdb");
        if (c.kdx)
            dbs["DataKDX.mdb"] = *c.kdx;
        else
            dbs.remove("DataKDX.mdb");
        // Deletes any DataKDX.mdb in the program folder, so the missing case cannot find one there
        // either.
        QFile::remove(core::programFile("DataKDX.mdb"));

        EXPECT_EQ(load("Data_new_20.mdb", 4, dbs), 0);
        ASSERT_EQ(m_messages.messages.size(), 1);
        EXPECT_EQ(m_messages.messages[0].text, "データベース(DataKDX.mdb)の読み込みに失敗しました。");
        EXPECT_EQ(m_messages.messages[0].title, state::ApplicationTitle());
        EXPECT_EQ(glngDBVersion, 7);
        // Only a missing file falls back to the preset; every other version failure still gets
        // generation 3 for this file.
        EXPECT_EQ(gbytDBGeneration, c.generation);
        // The load goes on past the version failure and fills the catalogue with 10 rows.
        EXPECT_EQ(gclsVelkor.ringCount(), 10);
    }
}

TEST_F(CatalogLoaderTest, TheCheckCacheIsEmptiedBeforeAnythingElse)
{
    QString titleWhenCleared;
    // Replaces the fixture's counter with a hook that records the system title at the moment the
    // cache is cleared.
    catalog::setCheckCacheClearer([&] { titleWhenCleared = gstrSystemName; });
    gstrSystemName = "before";
    gintKataPinMode = 25;
    EXPECT_EQ(load("Data_new_20.mdb", 4, standardDatabases("Data_new_20.mdb")), 0);
    // Still the old title, so clearing ran before the loader set any titles.
    EXPECT_EQ(titleWhenCleared, "before");
    // The kata-pin mode set above reaches the push unchanged.
    EXPECT_EQ(m_pushed, (QVector<std::pair<int, int>>{{17, 25}}));
}

TEST_F(CatalogLoaderTest, TableAndColumnProbesCompareNamesExactly)
{
    catalog::MemoryDatabase db;
    db.addTable("VQ", columns({"VQ型式", "weight"}));
    // Broken is marked broken and then given a column x; the field probe must still report no
    // field.
    db.breakTable("Broken");
    db.addTable("Broken", columns({"x"}));
    EXPECT_TRUE(zPBDAOProc::ChkTableExists(db, "VQ"));
    // Names are matched case by case: vq and Weight do not match VQ and weight.
    EXPECT_FALSE(zPBDAOProc::ChkTableExists(db, "vq"));
    EXPECT_FALSE(zPBDAOProc::ChkTableExists(db, "ZNT"));
    EXPECT_TRUE(zPBDAOProc::ChkFieldExists(db, "VQ", "weight"));
    EXPECT_FALSE(zPBDAOProc::ChkFieldExists(db, "VQ", "Weight"));
    // An empty column name never matches, even on a table that exists.
    EXPECT_FALSE(zPBDAOProc::ChkFieldExists(db, "VQ", ""));
    EXPECT_FALSE(zPBDAOProc::ChkFieldExists(db, "ZNT", "weight"));
    EXPECT_FALSE(zPBDAOProc::ChkFieldExists(db, "Broken", "x"));
    // A database that cannot be opened reports no tables.
    EXPECT_FALSE(zPBDAOProc::ChkTableExists(catalog::MemoryDatabase::unopenable(), "VQ"));
}

} // namespace
