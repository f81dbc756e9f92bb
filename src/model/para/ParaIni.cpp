/*
 * Loads the parameter set of the drawing-reading tool into a ParaRecord. Set_ParaDefaults writes
 * the built-in values from the key tables, plus a few fixed ones. When the file exists,
 * Read_ParaIni then reads the table keys, the numbered lists, the remarks, the zone table and the
 * mark sections over them. Every reader selects its own section on the ini object before reading,
 * so the readers share no section state. Most reads fall back to the field's current value, which
 * is how a missing key keeps its built-in value. Counts from the file pass through boundedCount
 * before any list is sized.
 */
#include "model/para/ParaIni.h"

#include "catalog/CatalogGlobals.h"
#include "core/ComProc.h"
#include "core/File.h"
#include "core/Ini.h"
#include "model/records/StdRemarks.h"
#include "model/para/ToolDataFolder.h"
#include "state/Globals.h"

#include <algorithm>

// The program's global set; the functions here work only on the record they are given and never
// touch it directly.
ParaRecord gudtPara;

namespace modKVVELKORConnect {

namespace {

// Section names shared by the key tables and the list readers, so both read from the same
// sections.
const QString kFileRead = QStringLiteral("FileRead");
const QString kMaster = QStringLiteral("Master");
const QString kMark = QStringLiteral("Mark");

// One key of the file: the field it fills and its built-in value.
template <class T>
struct Key
{
    QString name;
    // A pointer to member, so one table entry serves any ParaRecord through para.*field.
    T ParaRecord::*field;
    // Used only by Set_ParaDefaults; the readers fall back to the field's current value instead.
    T builtIn;
};

// One section's keys, grouped by value type because each type has its own read call; Byte keys go
// through Read_Int and are then narrowed.
struct SectionKeys
{
    QString section;
    QVector<Key<quint8>> bytes;
    QVector<Key<qint32>> longs;
    QVector<Key<double>> doubles;
    QVector<Key<QString>> texts;
};

// Stringizes the field name as the key and takes the field's own type for Key. KEY(Scan_Gosa, 5.0)
// becomes Key<double>{"Scan_Gosa", &ParaRecord::Scan_Gosa, 5.0}, and an entry placed in the vector
// of another type does not compile.
#define KEY(name, value) Key<decltype(ParaRecord::name)>{QStringLiteral(#name), &ParaRecord::name, value}

const QVector<SectionKeys> &keyTables()
{
    // A function-local static, built once on the first call and shared by the defaults step and
    // the read step.
    static const QVector<SectionKeys> tables = {
        {kFileRead,
         {KEY(Span_TextJoinFlag, 0)},
         {},
         {KEY(Scan_Gosa, 5.0), KEY(Span_TextJoin, 0.0)},
         {}},
        {kMaster,
         {KEY(Import_UseFloor, 1), KEY(ShapeH_PrioritySize, 1), KEY(ChkName_WideHalfChar, 1),
          KEY(ChkName_CaseSensivity, 1), KEY(ChkFigure_SolidLine, 1), KEY(GirderUD, 1),
          KEY(ColumnLWidth, 4), KEY(ColumnView, 1), KEY(GirderLWidth, 4), KEY(GirderView, 1),
          KEY(EtcLWidth, 4), KEY(EtcView, 1), KEY(EtcBzLWidth, 2), KEY(EtcBziew, 1)},
         {KEY(Kind_etc, 1), KEY(ColumnColor, 16711680), KEY(GirderColor, 65280),
          KEY(EtcColor, 16711935), KEY(EtcBzColor, 255)},
         {KEY(Gosa_Search, 0.1), KEY(Gosa_FigureSize, 1.0), KEY(Span_ConBracket, 5.0),
          KEY(Span_ConColumn, 10.0), KEY(Span_ConGirder, 10.0), KEY(Span_NameToFigure, 300.0)},
         {KEY(NameSep, QStringLiteral(",")), KEY(KindSizeSep, QStringLiteral("-")),
          KEY(SizeSep, QStringLiteral("x｜X｜×")), KEY(Ditto, QStringLiteral("同上｜〃")),
          // The tool writes this key with a trailing blank.
          Key<QString>{QStringLiteral("Girder_PartEdge "), &ParaRecord::Girder_PartEdge,
                       QStringLiteral("両端部")},
          KEY(Girder_PartLf, QStringLiteral("左端部")), KEY(Girder_PartRg, QStringLiteral("右端部")),
          KEY(LayCom_Column, QString()), KEY(LayCom_Girder, QString())}},
        {kMark,
         {KEY(bytDirect_Lambda, 1), KEY(bytDirect_Delta, 1), KEY(bytUse_4, 1),
          KEY(JType, 1), KEY(MType, 0), KEY(RadRatioNume, 2), KEY(RadRatioDeno, 3),
          KEY(RadRatio_Nume_1, 2), KEY(RadRatio_Deno_1, 3), KEY(RadRatio_Nume_2, 2),
          KEY(RadRatio_Deno_2, 3), KEY(ZType, 0), KEY(CalcWebTHRatio, 1), KEY(HariseiChk, 1),
          KEY(FutanArea, 0), KEY(SoAarea, 1), KEY(Check_NoSleeve_Min, 0),
          KEY(Min_RadRatio_Nume_1, 1), KEY(Min_RadRatio_Deno_1, 3), KEY(Min_RadRatio_Nume_2, 1),
          KEY(Min_RadRatio_Deno_2, 3), KEY(SenteiFlg, 0), KEY(SenteiKind, 1), KEY(FutanhabaFlg, 1),
          KEY(FileOutEtc, 0), KEY(FileOutKeyPlan, 1), KEY(FileOutGirder, 0), KEY(FileOutSentei, 1),
          KEY(FileOutSleeve, 1), KEY(FileOutAssist, 0), KEY(FileOutAText, 0),
          KEY(FileOutNoSleeve, 0), KEY(FileOutComment, 0), KEY(ResultDisp_X, 4),
          KEY(ResultDisp_Y, 2), KEY(Mode_SyuukyokuOuryoku, 1), KEY(Velkor3_UseB, 1),
          KEY(Velkor3_UseS, 1), KEY(Velkor3_UseRS, 1), KEY(SoValue_Input, 0), KEY(JikuDisp_X, 3),
          KEY(JikuDisp_Y, 1), KEY(NGNo_Disp, 0), KEY(FugouMake, 1)},
         {KEY(RightNum, 1), KEY(ZaiDefaultGir, 0), KEY(ZaiDefaultBeam, 1)},
         {KEY(NValue, 10000.0), KEY(NValueBeam, 10000.0), KEY(dblDirect_Lambda, 100.0),
          KEY(dblDirect_Delta_1, 300.0), KEY(dblDirect_Delta_2, 250.0),
          KEY(RadRatio_Size_1, 700.0), KEY(RadRatio_Size_2, 700.0),
          KEY(Min_RadRatio_Size_1, 100.0), KEY(Min_RadRatio_Size_2, 100.0),
          KEY(MinPitch, 1.5), KEY(MinPitch_2, 0.0), KEY(MinPitch_3, 0.0),
          KEY(Z1_Gir, 0.15), KEY(Z1_Beam, 0.1), KEY(Z1_Kata, 0.15),
          KEY(Z2_Gir, 0.3), KEY(Z2_Beam, 0.2), KEY(Z2_Kata, 0.15),
          KEY(Z1_Gir_2, 1.0), KEY(Z1_Beam_2, 1.0), KEY(Z1_Kata_2, 0.5),
          KEY(Z2_Gir_2, 1.0), KEY(Z2_Beam_2, 1.0), KEY(Z2_Kata_2, 0.5),
          KEY(Z1_Gir_3, 0.0), KEY(Z1_Beam_3, 0.0), KEY(Z1_Kata_3, 0.0),
          KEY(Z2_Gir_3, 0.0), KEY(Z2_Beam_3, 0.0), KEY(Z2_Kata_3, 0.0),
          KEY(Z3_Gir, 0.15), KEY(Z3_Beam, 0.1), KEY(Z3_Kata, 0.15),
          KEY(Z4_Gir, 0.3), KEY(Z4_Beam, 0.2), KEY(Z4_Kata, 0.15),
          KEY(Z3_Gir_2, 1.0), KEY(Z3_Beam_2, 1.0), KEY(Z3_Kata_2, 0.5),
          KEY(Z4_Gir_2, 1.0), KEY(Z4_Beam_2, 1.0), KEY(Z4_Kata_2, 0.5),
          KEY(Z3_Gir_3, 0.0), KEY(Z3_Beam_3, 0.0), KEY(Z3_Kata_3, 0.0),
          KEY(Z4_Gir_3, 0.0), KEY(Z4_Beam_3, 0.0), KEY(Z4_Kata_3, 0.0),
          KEY(Value_SendanOuryoku, 1.0), KEY(Value_AlphaF, 1.0), KEY(Value_Zeta, 1.0),
          KEY(SoValue_Input_Value_D, 2.0), KEY(SoValue_Input_Value_Lo, 0.1),
          KEY(SoValue_Input_Value_Direct, 0.0), KEY(RubHeight, 300.0), KEY(RubWidth, 150.0),
          KEY(RubPitch, 0.0)},
         {KEY(RubFont, QStringLiteral("ＭＳ　ゴシック"))}},
    };
    return tables;
}

#undef KEY

// Row order of ZoneTable; the key of a cell is "<stem>_<j>", so stem 0 and j = 2 read
// "Z_Gir_K_PIN_FIX_1_2".
const char *const kZoneStemNames[kZoneStems] = {
    "Z_Gir_K_PIN_FIX_1", "Z_Gir_K_PIN_PIN_1", "Z_Gir_PIN_PIN_1", "Z_Beam_K_PIN_FIX_1", "Z_Beam_K_PIN_PIN_1",
    "Z_Gir_K_PIN_FIX_2", "Z_Gir_K_PIN_PIN_2", "Z_Gir_PIN_PIN_2", "Z_Beam_K_PIN_FIX_2", "Z_Beam_K_PIN_PIN_2",
    "Z_Gir_K_PIN_FIX_3", "Z_Gir_K_PIN_PIN_3", "Z_Gir_PIN_PIN_3", "Z_Beam_K_PIN_FIX_3", "Z_Beam_K_PIN_PIN_3",
};

// No separator is added: ("Kind_ID", 3) gives "Kind_ID3", and a stem that needs an underscore
// carries it, as "bytTeikei_" does.
QString numbered(const QString &key, int n)
{
    return key + QString::number(n);
}

// A Byte value; a number outside 0 to 255 gives 0.
quint8 toByte(qint32 value)
{
    return zPBComProc::CByteSafe(int(value));
}

// A count of the file bounded to what a list may hold here.
int boundedCount(qint32 count)
{
    // Example: a count of -5 gives 0 and 5000 gives 1000, so a corrupt count can neither shrink a
    // list below empty nor grow it without bound.
    return std::clamp<qint32>(count, 0, kMaxParaListCount);
}

// Each key falls back to the field's value before the read, so after Set_ParaDefaults an absent
// key keeps its built-in value.
void readKeys(zPBIni &ini, ParaRecord &para, const SectionKeys &keys)
{
    ini.setPrpSecName(keys.section);
    for (const Key<quint8> &k : keys.bytes)
        para.*k.field = toByte(ini.Read_Int(k.name, para.*k.field));
    for (const Key<qint32> &k : keys.longs)
        para.*k.field = ini.Read_Int(k.name, para.*k.field);
    for (const Key<double> &k : keys.doubles)
        para.*k.field = ini.Read_Dbl(k.name, para.*k.field);
    for (const Key<QString> &k : keys.texts)
        para.*k.field = ini.Read_Str(k.name, para.*k.field);
}

void readFileReadLists(zPBIni &ini, ParaRecord &para)
{
    ini.setPrpSecName(kFileRead);
    // The count falls back to the list's size, which is zero after Set_ParaDefaults. resize keeps
    // the existing entries and adds empty ones, and those serve as the fallbacks of the entry
    // reads below.
    para.TextConv.resize(boundedCount(ini.Read_Int(QStringLiteral("TextConvCt"), qint32(para.TextConv.size()))));
    for (int n = 1; n <= para.TextConv.size(); ++n) {
        ParaTextConv &c = para.TextConv[n - 1];
        c.Before = ini.Read_Str(numbered(QStringLiteral("TextConv_Before"), n), c.Before);
        c.After = ini.Read_Str(numbered(QStringLiteral("TextConv_After"), n), c.After);
    }
    para.TextSplit.resize(boundedCount(ini.Read_Int(QStringLiteral("TextSplitCt"), qint32(para.TextSplit.size()))));
    for (int n = 1; n <= para.TextSplit.size(); ++n)
        para.TextSplit[n - 1] = ini.Read_Str(numbered(QStringLiteral("TextSplit"), n), para.TextSplit[n - 1]);
}

void readKinds(zPBIni &ini, ParaRecord &para)
{
    ini.setPrpSecName(kMaster);
    // Same pattern as the lists above: the bounded count sizes Kinds, and entry n reads
    // "Kind_ID<n>" and "Kind_Str<n>".
    para.Kinds.resize(boundedCount(ini.Read_Int(QStringLiteral("KindCt"), qint32(para.Kinds.size()))));
    for (int n = 1; n <= para.Kinds.size(); ++n) {
        ParaKindEntry &k = para.Kinds[n - 1];
        k.ID = ini.Read_Int(numbered(QStringLiteral("Kind_ID"), n), k.ID);
        k.Str = ini.Read_Str(numbered(QStringLiteral("Kind_Str"), n), k.Str);
    }
}

void readRemarks(zPBIni &ini, ParaRecord &para)
{
    ini.setPrpSecName(kMark);
    // Five fixed entries, with no count key in the file.
    for (int n = 1; n <= 5; ++n) {
        para.bytTeikei[n - 1] = toByte(ini.Read_Int(numbered(QStringLiteral("bytTeikei_"), n), para.bytTeikei[n - 1]));
        para.strTeikei[n - 1] = ini.Read_Str(numbered(QStringLiteral("strTeikei_"), n), para.strTeikei[n - 1]);
    }

    // The standard list is read as it stands, never grown: a larger count
    // reads only the entries the list holds.
    QVector<StdRemark> &standard = para.Remarks.StdRemarks;
    const int count = std::min(boundedCount(ini.Read_Int(QStringLiteral("lng_Teikei_Other_Count"),
                                                         qint32(standard.size()))),
                               int(standard.size()));
    for (int n = 1; n <= count; ++n)
        standard[n - 1].Tick = toByte(ini.Read_Int(numbered(QStringLiteral("byt_Teikei_Other_"), n), standard[n - 1].Tick));
    for (int n = 1; n <= count; ++n)
        standard[n - 1].Text = ini.Read_Str(numbered(QStringLiteral("str_Teikei_Other_"), n), standard[n - 1].Text);

    QVector<QString> &free = para.Remarks.FreeRemarks;
    // The count's fallback is the size before the list is cleared. Without the key, as many lines
    // are read as the list held, each falling back to empty text rather than to its old value.
    const int freeCount = boundedCount(ini.Read_Int(QStringLiteral("lng_Teikei_Other_Free_Count"), qint32(free.size())));
    free.clear();
    for (int n = 1; n <= freeCount; ++n)
        free.append(ini.Read_Str(numbered(QStringLiteral("str_Teikei_Other_Free_"), n), QString()));

    // Runs on both lists as the file left them.
    VELKOR_Data::Upgrade_StdRemarks(para.Remarks);
}

void readZoneTable(zPBIni &ini, ParaRecord &para)
{
    ini.setPrpSecName(kMark);
    // The loops read in column order; each cell is read independently, so the order does not
    // change the result. The fallback is the cell's current value, zero after Set_ParaDefaults.
    for (int j = 1; j <= kZoneColumns; ++j) {
        for (int stem = 0; stem < kZoneStems; ++stem) {
            double &cell = para.ZoneTable[stem][j - 1];
            cell = ini.Read_Dbl(QString::fromLatin1(kZoneStemNames[stem]) + QLatin1Char('_') + QString::number(j), cell);
        }
    }
}

void readMarks(zPBIni &ini, ParaRecord &para)
{
    ini.setPrpSecName(kMark);
    // Unlike the other counts, this one falls back to 0, so a file without "Count" leaves no
    // marks, whatever the record held before.
    para.MarkCount = boundedCount(ini.Read_Int(QStringLiteral("Count"), 0));
    para.Marks.resize(para.MarkCount);
    for (int n = 1; n <= para.MarkCount; ++n) {
        // Each mark sits in its own section, "Mark1", "Mark2" and so on, and the fields fall back
        // to zero or false rather than to earlier values.
        ini.setPrpSecName(numbered(kMark, n));
        ParaMarkEntry &m = para.Marks[n - 1];
        // The flag is read as text and converted, not read as a number.
        m.blnUseFlg = zPBComProc::CBoolSafe(ini.Read_Str(QStringLiteral("blnUseFlg"), QString()));
        m.dblDia = ini.Read_Dbl(QStringLiteral("dblDia"), 0);
        m.lngF5GroupeNo = ini.Read_Int(QStringLiteral("lngF5GroupeNo"), 0);
    }
}

} // namespace

void Set_ParaDefaults(ParaRecord &para)
{
    // Resets every table key first; the fixed assignments below must come after this loop, or the
    // tables' values for those fields would overwrite them.
    for (const SectionKeys &keys : keyTables()) {
        for (const Key<quint8> &k : keys.bytes)
            para.*k.field = k.builtIn;
        for (const Key<qint32> &k : keys.longs)
            para.*k.field = k.builtIn;
        for (const Key<double> &k : keys.doubles)
            para.*k.field = k.builtIn;
        for (const Key<QString> &k : keys.texts)
            para.*k.field = k.builtIn;
    }
    // Emptied so that a later read sizes these lists from the file's counts alone.
    para.TextConv.clear();
    para.TextSplit.clear();
    para.Kinds.clear();
    for (auto &row : para.ZoneTable)
        row.fill(0.0);
    para.bytTeikei.fill(0);
    para.strTeikei.fill(QString());

    // Grade codes of the tool's default grades for 大梁 and 小梁.
    para.ZaiDefaultGir = gobjMaterial.Get_MaterialCode(QStringLiteral("SM490A"));
    para.ZaiDefaultBeam = gobjMaterial.Get_MaterialCode(QStringLiteral("SS400"));
    // B, S and R+S are no models of the サルドーラ line.
    const quint8 typeFlag = gintMethodType == 4 ? 0 : 1;
    para.Velkor3_UseB = typeFlag;
    para.Velkor3_UseS = typeFlag;
    para.Velkor3_UseRS = typeFlag;

    VELKOR_Data::Init_StdRemarks(para.Remarks);
    // These two have no key, so only this step sets them.
    para.UseFloorLoadW = 1;
    para.MinPitch4 = 3.0;
}

void Read_ParaIni(ParaRecord &para, const QString &folder, const QString &fileName)
{
    const QString path = model::ResolveToolFolder(folder) + fileName;
    // Defaults come first, so every read below has a built-in value to fall back to. MarkCount,
    // Marks and F5 are not touched here and keep their earlier values when the file is absent.
    Set_ParaDefaults(para);
    // A missing path, or a path that names a folder, ends the load with the defaults alone.
    if (!zPBFile().ChkFileExists(path) || zPBFile().ChkFolderExists(path))
        return;

    zPBIni ini;
    ini.setPrpFileName(path);
    // Every reader selects its own section first, so these calls need no particular order among
    // themselves.
    readFileReadLists(ini, para);
    readKinds(ini, para);
    for (const SectionKeys &keys : keyTables())
        readKeys(ini, para, keys);
    readRemarks(ini, para);
    readZoneTable(ini, para);
    readMarks(ini, para);

    // The tool's drawing file would be opened into this target; the null
    // target has none, and its default shapes have no effect.
    para.F5 = std::make_shared<zKVF5>();
}

} // namespace modKVVELKORConnect
