#pragma once

#include "model/para/NullDrawingTarget.h"
#include "model/records/RemarkLists.h"

#include <QString>
#include <QVector>

#include <array>
#include <memory>

// The parameter set of the drawing-reading tool ("VELKORPara_2.ini"). One
// field per key of the file, named as its key; modKVVELKORConnect::Read_ParaIni
// fills it. This program acts on a few of the values only (the floor loads and
// load criteria of new beams, the floor load of beams of the oldest project
// files, the engine's RightNum); the others are kept for the tool.
//
// Lists are 0-based: the file's element n is index n - 1.

struct ParaTextConv
{
    QString Before;
    QString After;

    friend bool operator==(const ParaTextConv &, const ParaTextConv &) = default;
};

struct ParaKindEntry
{
    qint32 ID = 0;
    QString Str;

    friend bool operator==(const ParaKindEntry &, const ParaKindEntry &) = default;
};

struct ParaMarkEntry
{
    qint32 lngF5GroupeNo = 0;
    bool blnUseFlg = false;
    double dblDia = 0;

    friend bool operator==(const ParaMarkEntry &, const ParaMarkEntry &) = default;
};

// Stems of the zone table keys ("<stem>_<j>", j = 1 to 4), in table order.
inline constexpr int kZoneStems = 15;
inline constexpr int kZoneColumns = 4;

struct ParaRecord
{
    // --- section "FileRead" ---
    double Scan_Gosa = 0;
    QVector<ParaTextConv> TextConv; // "TextConvCt", "TextConv_Before" n, "TextConv_After" n
    QVector<QString> TextSplit;     // "TextSplitCt", "TextSplit" n
    quint8 Span_TextJoinFlag = 0;
    double Span_TextJoin = 0;

    // --- section "Master" ---
    quint8 Import_UseFloor = 0;
    quint8 ShapeH_PrioritySize = 0;
    QString NameSep;
    QString KindSizeSep;
    QString SizeSep;
    QString Ditto;
    QVector<ParaKindEntry> Kinds; // "KindCt", "Kind_ID" n, "Kind_Str" n
    qint32 Kind_etc = 0;
    QString Girder_PartEdge; // key "Girder_PartEdge " (with its trailing blank)
    QString Girder_PartLf;
    QString Girder_PartRg;
    quint8 ChkName_WideHalfChar = 0;
    quint8 ChkName_CaseSensivity = 0;
    quint8 ChkFigure_SolidLine = 0;
    double Gosa_Search = 0;
    double Gosa_FigureSize = 0;
    double Span_ConBracket = 0;
    double Span_ConColumn = 0;
    double Span_ConGirder = 0;
    double Span_NameToFigure = 0;
    quint8 GirderUD = 0;
    QString LayCom_Column;
    QString LayCom_Girder;
    qint32 ColumnColor = 0;
    quint8 ColumnLWidth = 0;
    quint8 ColumnView = 0;
    qint32 GirderColor = 0;
    quint8 GirderLWidth = 0;
    quint8 GirderView = 0;
    qint32 EtcColor = 0;
    quint8 EtcLWidth = 0;
    quint8 EtcView = 0;
    qint32 EtcBzColor = 0;
    quint8 EtcBzLWidth = 0;
    quint8 EtcBziew = 0;

    // --- section "Mark": the values this program uses ---
    double NValue = 0;      // floor load (N/m²) of a new 大梁 or 片持梁, and of old beams
    double NValueBeam = 0;  // floor load of a new 小梁
    qint32 RightNum = 0;    // decimals of one rounding of the hole check engine
    quint8 bytDirect_Lambda = 0;
    double dblDirect_Lambda = 0;
    quint8 bytDirect_Delta = 0;
    double dblDirect_Delta_1 = 0; // deflection ratio of a new 大梁 or 小梁
    double dblDirect_Delta_2 = 0; // of a new 片持梁
    quint8 bytUse_4 = 0;

    // --- section "Mark": kept for the tool ---
    qint32 ZaiDefaultGir = 0;
    qint32 ZaiDefaultBeam = 0;
    quint8 JType = 0;
    quint8 MType = 0;
    quint8 RadRatioNume = 0;
    quint8 RadRatioDeno = 0;
    quint8 RadRatio_Nume_1 = 0;
    quint8 RadRatio_Deno_1 = 0;
    double RadRatio_Size_1 = 0;
    quint8 RadRatio_Nume_2 = 0;
    quint8 RadRatio_Deno_2 = 0;
    double RadRatio_Size_2 = 0;
    quint8 ZType = 0;
    quint8 CalcWebTHRatio = 0;
    quint8 HariseiChk = 0;
    quint8 FutanArea = 0;
    quint8 SoAarea = 0;
    quint8 Check_NoSleeve_Min = 0;
    quint8 Min_RadRatio_Nume_1 = 0;
    quint8 Min_RadRatio_Deno_1 = 0;
    double Min_RadRatio_Size_1 = 0;
    quint8 Min_RadRatio_Nume_2 = 0;
    quint8 Min_RadRatio_Deno_2 = 0;
    double Min_RadRatio_Size_2 = 0;
    double MinPitch = 0;
    double MinPitch_2 = 0;
    double MinPitch_3 = 0;
    quint8 SenteiFlg = 0;
    quint8 SenteiKind = 0;
    double Z1_Gir = 0, Z1_Beam = 0, Z1_Kata = 0, Z2_Gir = 0, Z2_Beam = 0, Z2_Kata = 0;
    double Z1_Gir_2 = 0, Z1_Beam_2 = 0, Z1_Kata_2 = 0, Z2_Gir_2 = 0, Z2_Beam_2 = 0, Z2_Kata_2 = 0;
    double Z1_Gir_3 = 0, Z1_Beam_3 = 0, Z1_Kata_3 = 0, Z2_Gir_3 = 0, Z2_Beam_3 = 0, Z2_Kata_3 = 0;
    double Z3_Gir = 0, Z3_Beam = 0, Z3_Kata = 0, Z4_Gir = 0, Z4_Beam = 0, Z4_Kata = 0;
    double Z3_Gir_2 = 0, Z3_Beam_2 = 0, Z3_Kata_2 = 0, Z4_Gir_2 = 0, Z4_Beam_2 = 0, Z4_Kata_2 = 0;
    double Z3_Gir_3 = 0, Z3_Beam_3 = 0, Z3_Kata_3 = 0, Z4_Gir_3 = 0, Z4_Beam_3 = 0, Z4_Kata_3 = 0;
    // [stem][j - 1], stems in the order of ParaIni's zone stem list.
    std::array<std::array<double, kZoneColumns>, kZoneStems> ZoneTable{};
    quint8 FutanhabaFlg = 0;
    quint8 FileOutEtc = 0;
    quint8 FileOutKeyPlan = 0;
    quint8 FileOutGirder = 0;
    quint8 FileOutSentei = 0;
    quint8 FileOutSleeve = 0;
    quint8 FileOutAssist = 0;
    quint8 FileOutAText = 0;
    quint8 FileOutNoSleeve = 0;
    quint8 FileOutComment = 0;
    quint8 ResultDisp_X = 0;
    quint8 ResultDisp_Y = 0;
    quint8 Mode_SyuukyokuOuryoku = 0;
    double Value_SendanOuryoku = 0;
    double Value_AlphaF = 0;
    double Value_Zeta = 0;
    quint8 Velkor3_UseB = 0;
    quint8 Velkor3_UseS = 0;
    quint8 Velkor3_UseRS = 0;
    quint8 SoValue_Input = 0;
    double SoValue_Input_Value_D = 0;
    double SoValue_Input_Value_Lo = 0;
    double SoValue_Input_Value_Direct = 0;
    quint8 JikuDisp_X = 0;
    quint8 JikuDisp_Y = 0;
    std::array<quint8, 5> bytTeikei{};  // "bytTeikei_1" ... "bytTeikei_5"
    std::array<QString, 5> strTeikei;   // "strTeikei_1" ... "strTeikei_5"
    // Standard remarks ("lng_Teikei_Other_Count", "byt_Teikei_Other_" n,
    // "str_Teikei_Other_" n) and free remark lines ("lng_Teikei_Other_Free_Count",
    // "str_Teikei_Other_Free_" n).
    RemarkLists Remarks;
    quint8 NGNo_Disp = 0;
    quint8 FugouMake = 0;
    QString RubFont;
    double RubHeight = 0;
    double RubWidth = 0;
    double RubPitch = 0;

    // --- without a key ---
    quint8 UseFloorLoadW = 0; // copied into new beams
    double MinPitch4 = 0;

    // Set only by a load that finds the file; the built-in step keeps them.
    qint32 MarkCount = 0;           // key "Count" of section "Mark"
    QVector<ParaMarkEntry> Marks;   // sections "Mark1" ... "Mark<MarkCount>"
    std::shared_ptr<zKVF5> F5;      // the tool's drawing file; null until a load finds the file

    friend bool operator==(const ParaRecord &, const ParaRecord &) = default;
};

// The one parameter set of the program: all zero until the first
// Read_ParaIni, which every user of it runs first.
extern ParaRecord gudtPara;
