#include "catalog/CatalogLoader.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/DaoProc.h"
#include "catalog/Database.h"
#include "catalog/DatabasePassword.h"
#include "catalog/LoaderHooks.h"
#include "core/ComProc.h"
#include "core/File.h"
#include "core/ProgramFolder.h"
#include "core/VbMath.h"
#include "state/Globals.h"
#include "state/MessageSink.h"
#include "state/ModMain.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <limits>
#include <optional>

namespace {

using core::Variant;
using Row = QVector<Variant>;

const QString kDataFile = QStringLiteral("DATA.mdb");
const QString kVersionFile = QStringLiteral("DataKDX.mdb");

bool newLineInForce()
{
    return gblnType3Mode != vbFalse || gblnType4Mode != vbFalse;
}

// The failure boxes of the loader carry the application's title, not the
// product's, since the product line may be the one that failed to load.
void showLoadFailure(const QString &text)
{
    state::ShowMessage(state::ApplicationTitle(), text, state::MessageIcon::Critical, state::MessageButtons::Ok);
}

std::unique_ptr<catalog::Database> openInProgramFolder(const QString &fileName)
{
    return catalog::openDatabase(core::programFile(fileName), catalog::databasePassword());
}

bool isOpen(const std::unique_ptr<catalog::Database> &db)
{
    return db && db->tableNames().has_value();
}

// A model text: Null is no text, any other value reads as text.
std::optional<QString> modelText(const Variant &cell)
{
    if (cell.isNull())
        return std::nullopt;
    return zPBComProc::CStrSafe(cell);
}

// A value stored into a Long: a number rounded half to even, a numeric text,
// a Boolean; Null and anything that does not fit is a failure.
std::optional<std::int32_t> toLong(const Variant &value)
{
    switch (value.type()) {
    case Variant::Type::Empty: return 0;
    case Variant::Type::Boolean: return value.toBool() ? -1 : 0;
    case Variant::Type::Integer:
        if (value.toInteger() < std::numeric_limits<std::int32_t>::min()
            || value.toInteger() > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return std::int32_t(value.toInteger());
    case Variant::Type::Double: return core::RoundToLong(value.toDouble());
    case Variant::Type::String: {
        const auto number = core::ParseDecimal(value.toString());
        return number ? core::RoundToLong(*number) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

// The columns of a table read by name: every required one must be there, the
// optional ones count as 0 when absent.
class NamedColumns
{
public:
    explicit NamedColumns(const catalog::DbTable &table) : m_table(table) {}

    bool require(const QStringList &names)
    {
        for (const QString &name : names) {
            const int index = m_table.columnIndex(name);
            if (index < 0)
                return false;
            m_index.insert(name, index);
        }
        return true;
    }

    void allow(const QStringList &names)
    {
        for (const QString &name : names)
            m_index.insert(name, m_table.columnIndex(name));
    }

    const Variant &cell(const Row &row, const QString &name) const
    {
        static const Variant absent;
        const int index = m_index.value(name, -1);
        return index >= 0 ? row[index] : absent;
    }

    double number(const Row &row, const QString &name) const { return zPBComProc::CDblSafe(cell(row, name)); }

private:
    const catalog::DbTable &m_table;
    QHash<QString, int> m_index;
};

// A table that exists, can be read and has rows; the loader reads nothing
// from a table without rows.
std::optional<catalog::DbTable> readRows(const catalog::Database &db, const QString &tableName)
{
    auto table = db.readTable(tableName);
    if (!table || table->rows.isEmpty())
        return std::nullopt;
    return table;
}

// The J, C, S and M models of "DATA.mdb", read by column position.
bool readOldModels(QVector<RingRecord> &rings)
{
    const auto db = openInProgramFolder(kDataFile);
    if (!db)
        return false;
    const auto table = readRows(*db, QStringLiteral("VQ"));
    if (!table || table->columns.size() < 15)
        return false;

    for (const Row &row : table->rows) {
        const auto text = modelText(row[1]);
        if (!text)
            return false;
        // The letters are tried in this order: "150CS" is a C model.
        quint8 code = 0;
        if (text->contains(QLatin1Char('J')))
            code = 1;
        else if (text->contains(QLatin1Char('C')))
            code = 2;
        else if (text->contains(QLatin1Char('M')))
            code = 4;
        else if (text->contains(QLatin1Char('S')))
            code = 3;
        // The newer lines make their S models from the SP parts.
        if (code == 3 && newLineInForce())
            continue;

        RingRecord ring;
        ring.Mark = *text;
        ring.TypeCode = code;
        ring.TwMax = zPBComProc::CDblSafe(row[2]);
        ring.D = zPBComProc::CDblSafe(row[4]);
        ring.Bs = zPBComProc::CDblSafe(row[6]);
        ring.T = zPBComProc::CDblSafe(row[7]);
        ring.LegacyDim = zPBComProc::CDblSafe(row[8]);
        ring.D1 = zPBComProc::CDblSafe(row[9]);
        ring.D2 = zPBComProc::CDblSafe(row[10]);
        ring.D3 = zPBComProc::CDblSafe(row[11]);
        ring.Weight = zPBComProc::CDblSafe(row[12]);
        ring.PilotHole = zPBComProc::CDblSafe(row[14]);
        rings.append(ring);
    }
    return true;
}

const QString kOuterDia = QStringLiteral("71_リング外径");
const QString kWebProjection = QStringLiteral("72_WEB面からの突出寸法");
const QString kClear1 = QStringLiteral("73_リングクリア１");
const QString kClear2 = QStringLiteral("74_リングクリア２");

// The placement dimensions both named tables may carry; absent ones read 0.
void readPlacementDims(const NamedColumns &columns, const Row &row, RingRecord &ring)
{
    ring.OuterDia = columns.number(row, kOuterDia);
    ring.WebProjection = columns.number(row, kWebProjection);
    ring.Clear1 = columns.number(row, kClear1);
    ring.Clear2 = columns.number(row, kClear2);
}

// The A, B and R models (and free-text ones) of table "VQ", read by name.
bool readRingModels(const catalog::Database &db, QVector<RingRecord> &rings, bool &unknownKind)
{
    const auto table = readRows(db, QStringLiteral("VQ"));
    if (!table)
        return false;
    NamedColumns columns(*table);
    const QString mark = QStringLiteral("VQ型式");
    const QString d = QStringLiteral("ｄ");
    const QString twMin = QStringLiteral("tw範囲(MIN)");
    const QString twMax = QStringLiteral("tw範囲(MAX)");
    const QString pilotHole = QStringLiteral("下孔径");
    const QString weight = QStringLiteral("weight");
    if (!columns.require({mark, d, twMin, twMax, "bs", "tR", "T", "d1", "d2", "d3", "d4", "a", pilotHole}))
        return false;
    columns.allow({weight, kOuterDia, kWebProjection, kClear1, kClear2});

    for (const Row &row : table->rows) {
        const auto text = modelText(columns.cell(row, mark));
        if (!text)
            return false;
        RingRecord ring;
        ring.Mark = *text;
        const QChar last = text->size() == 4 ? text->back() : QChar();
        if (last == QLatin1Char('A')) {
            ring.TypeCode = 5;
        } else if (last == QLatin1Char('B')) {
            ring.TypeCode = newLineInForce() ? 10 : 6;
        } else if (last == QLatin1Char('R')) {
            ring.TypeCode = 9;
        } else {
            ring.TypeCode = newLineInForce() ? 13 : 7;
            unknownKind = true;
        }
        ring.D = columns.number(row, d);
        ring.TwMin = columns.number(row, twMin);
        ring.TwMax = columns.number(row, twMax);
        ring.Bs = columns.number(row, "bs");
        ring.TR = columns.number(row, "tR");
        ring.T = columns.number(row, "T");
        ring.D1 = columns.number(row, "d1");
        ring.D2 = columns.number(row, "d2");
        ring.D3 = columns.number(row, "d3");
        ring.D4 = columns.number(row, "d4");
        ring.A = columns.number(row, "a");
        ring.PilotHole = columns.number(row, pilotHole);
        ring.Weight = columns.number(row, weight);
        readPlacementDims(columns, row, ring);
        rings.append(ring);
    }
    return true;
}

// The P models of the optional table "ZNT".
bool readPModels(const catalog::Database &db, QVector<RingRecord> &rings, bool &unknownKind)
{
    const QString tableName = QStringLiteral("ZNT");
    if (!zPBDAOProc::ChkTableExists(db, tableName))
        return true;
    const auto table = readRows(db, tableName);
    if (!table)
        return false;
    NamedColumns columns(*table);
    const QString mark = QStringLiteral("ZNT型式");
    const QString d = QStringLiteral("ｄ");
    const QString ds = QStringLiteral("ds(下孔径)");
    if (!columns.require({mark, d, "bs", "bh", "d4", "d5", "d6", "w2", "AP", ds}))
        return false;
    columns.allow({kOuterDia, kWebProjection, kClear1, kClear2});

    for (const Row &row : table->rows) {
        const auto text = modelText(columns.cell(row, mark));
        if (!text)
            return false;
        RingRecord ring;
        ring.Mark = *text;
        if (text->size() == 4 && text->startsWith(QLatin1Char('P'))) {
            ring.TypeCode = 14;
        } else {
            // Outside the サルドーラ line such a model stays of unknown kind (0)
            // and is never offered as a candidate.
            ring.TypeCode = gblnType4Mode != vbFalse ? 15 : 0;
            unknownKind = true;
        }
        ring.D = columns.number(row, d);
        ring.PBs = columns.number(row, "bs");
        ring.PBh = columns.number(row, "bh");
        ring.PD4 = columns.number(row, "d4");
        ring.PD5 = columns.number(row, "d5");
        ring.PD6 = columns.number(row, "d6");
        ring.PW2 = columns.number(row, "w2");
        ring.PAP = columns.number(row, "AP");
        ring.PDs = columns.number(row, ds);
        readPlacementDims(columns, row, ring);
        rings.append(ring);
    }
    return true;
}

// The SP parts of table "SP金物".
bool readSPParts(const catalog::Database &db, QVector<SPRecord> &sps)
{
    const auto table = readRows(db, QStringLiteral("SP金物"));
    if (!table)
        return false;
    NamedColumns columns(*table);
    const QString mark = QStringLiteral("SP型式");
    const QString stickLength = QStringLiteral("75_スティック長さ");
    const QString stickWidth = QStringLiteral("76_スティックの巾寸法");
    const QString stickProjection = QStringLiteral("77_スティックの突出寸法");
    const QString stickMount = QStringLiteral("78_スティック取付寸法");
    const QString stickClear = QStringLiteral("79_スティッククリア");
    if (!columns.require({mark, "d", "B1", "B2", "S1", "sb", "tb", "w1"}))
        return false;
    columns.allow({kWebProjection, kClear1, kClear2, stickLength, stickWidth, stickProjection, stickMount, stickClear});

    for (const Row &row : table->rows) {
        const auto text = modelText(columns.cell(row, mark));
        if (!text)
            return false;
        SPRecord sp;
        sp.SPMark = *text;
        sp.D = columns.number(row, "d");
        sp.B1 = columns.number(row, "B1");
        sp.B2 = columns.number(row, "B2");
        sp.S1 = columns.number(row, "S1");
        sp.Sb = columns.number(row, "sb");
        sp.Tb = columns.number(row, "tb");
        sp.W1 = columns.number(row, "w1");
        sp.WebProjection = columns.number(row, kWebProjection);
        sp.Clear1 = columns.number(row, kClear1);
        sp.Clear2 = columns.number(row, kClear2);
        sp.StickLength = columns.number(row, stickLength);
        sp.StickWidth = columns.number(row, stickWidth);
        sp.StickProjection = columns.number(row, stickProjection);
        sp.StickMount = columns.number(row, stickMount);
        sp.StickClear = columns.number(row, stickClear);
        sps.append(sp);
    }
    return true;
}

// Everything of the chosen database: ring models, P models and, in the newer
// lines, the SP parts.
bool readChosenDatabase(QVector<RingRecord> &rings, QVector<SPRecord> &sps, bool &unknownKind)
{
    const auto db = openInProgramFolder(gstrDBFileName);
    if (!db || !readRingModels(*db, rings, unknownKind) || !readPModels(*db, rings, unknownKind))
        return false;
    return !newLineInForce() || readSPParts(*db, sps);
}

void setLine(int type3, int type4, const QString &productName, const QString &systemName, int edition)
{
    gblnType3Mode = type3;
    gblnType4Mode = type4;
    gstrProductName = productName;
    gstrSystemName = systemName;
    gintVelkorSelectMode = edition;
}

// Product line, edition and titles follow from the database name alone, and
// from the method for the newest database.
void setLineSettings()
{
    if (gstrDBFileName == QLatin1String("Data_new_14.mdb"))
        setLine(vbTrue, vbFalse, QStringLiteral("ベルコールⅢ"), QStringLiteral("ベルコールⅢ工法検討システム4"), 16);
    else if (gstrDBFileName == gstrNewestDBFileName && gintMethodType == 3)
        setLine(vbTrue, vbFalse, QStringLiteral("ベルコールⅢ"), QStringLiteral("ベルコールⅢ工法検討システム4"), 17);
    else if (gstrDBFileName == gstrNewestDBFileName)
        setLine(vbFalse, vbTrue, QStringLiteral("サルドーラ"), QStringLiteral("サルドーラ工法検討システム4"), 17);
    else
        setLine(vbFalse, vbFalse, QStringLiteral("ベルコールⅡ"), QStringLiteral("ベルコールⅡ工法検討システム4"), 16);
}

// What a load decides from the chosen database; put back when the load fails,
// so that the settings keep describing the catalogue that stays in force.
struct LineSettings
{
    int type3Mode = gblnType3Mode;
    int type4Mode = gblnType4Mode;
    QString productName = gstrProductName;
    QString systemName = gstrSystemName;
    int selectMode = gintVelkorSelectMode;
    std::array<std::uint8_t, 15> generation = gbytDBGeneration;

    void restore() const
    {
        gblnType3Mode = type3Mode;
        gblnType4Mode = type4Mode;
        gstrProductName = productName;
        gstrSystemName = systemName;
        gintVelkorSelectMode = selectMode;
        gbytDBGeneration = generation;
    }
};

} // namespace

namespace modMain {

void Read_DBVersion()
{
    // Slots 100 to 400 mm: generation 0; 450 to 700 mm: generation 2.
    for (std::size_t i = 0; i < gbytDBGeneration.size(); ++i)
        gbytDBGeneration[i] = i < 9 ? 0 : 2;

    const auto fail = [] { showLoadFailure(QStringLiteral("データベース(DataKDX.mdb)の読み込みに失敗しました。")); };
    const auto db = openInProgramFolder(kVersionFile);
    if (!isOpen(db))
        return fail();

    std::optional<std::uint8_t> generation;
    if (gstrDBFileName == QLatin1String("Data_new_13.mdb"))
        generation = 1;
    else if (gstrDBFileName == QLatin1String("Data_new_14.mdb"))
        generation = 2;
    else if (gstrDBFileName == gstrNewestDBFileName)
        generation = gintMethodType == 3 ? 2 : 3;
    if (generation)
        gbytDBGeneration.fill(*generation);

    const auto table = readRows(*db, QStringLiteral("バージョン"));
    const int column = table ? table->columnIndex(QStringLiteral("Ver")) : -1;
    if (column < 0)
        return fail();
    const auto version = toLong(table->rows.first()[column]);
    if (!version)
        return fail();
    glngDBVersion = *version;
}

int Read_VelkorDB()
{
    catalog::clearCheckCache();

    const LineSettings before;
    setLineSettings();
    Read_DBVersion();

    const auto fail = [&before](const QString &message) {
        before.restore();
        showLoadFailure(message);
        return -1;
    };

    QVector<RingRecord> rings(1); // slot 0 unused
    QVector<SPRecord> sps(1);
    bool unknownKind = false;

    if (!readOldModels(rings))
        return fail(QStringLiteral("データベース(DATA.mdb)の読み込みに失敗しました。"));

    if (!zPBFile().ChkFileExists(core::programFile(gstrDBFileName))) {
        MsgError(QStringLiteral("新ベルコール用のデータベース（") + gstrDBFileName + QStringLiteral("）が見つかりません。"));
    } else if (!readChosenDatabase(rings, sps, unknownKind)) {
        return fail(QStringLiteral("データベース(") + gstrDBFileName + QStringLiteral(")の読み込みに失敗しました。"));
    }

    gclsVelkor.Set_RingTable(int(rings.size()) - 1, rings);
    gclsVelkor.Set_SPTable(int(sps.size()) - 1, sps);
    gclsVelkor.MakeData_Velkor3();

    // Only a load that went through speaks for the catalogue in force: the
    // unknown-kind flag and floor 1 of the project follow it, never a load
    // that failed halfway.
    if (unknownKind)
        gblnUnknownRingKind = vbTrue;
    catalog::writeProjectSettings(gintVelkorSelectMode, gintKataPinMode);
    return 0;
}

} // namespace modMain
