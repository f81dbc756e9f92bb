/*
 * Writes a project's openings to a CSV file of one line per opening, in a long or a short column
 * layout, and reads such a file back into a new store. Each layout is a table of columns, each
 * pairing a title with a pointer to a CsvRow member, and valueText and readValue visit that
 * pointer to format or parse the cell. On export, Set_CsvRow flattens a floor, beam and opening
 * into a CsvRow, running the opening study for the load and stresses, and Make_ProjectCsvLines
 * writes a name line, a title line and the rows. On import, Read_ProjectCsv picks the layout from
 * each line's field count and fills one CsvRow that is reused across lines. It maps that row onto
 * beam and opening records and adds each floor once per name and each beam once per mark, study
 * number and floor. Writer and reader convert in matching ways: the grid text, the mark with its
 * study number, and F values against grade codes.
 */
#include "csvlink/ProjectCsv.h"

#include "catalog/RingTypes.h"
#include "core/ComProc.h"
#include "core/CsvText.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/VbMath.h"
#include "csvlink/CsvReader.h"
#include "csvlink/LinkRowReader.h"
#include "engine/ResultCodes.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/NewProject.h"
#include "model/GirSectionData.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"

#include <QMap>

#include <variant>

namespace modMain {

namespace {

using core::q;

using Stresses = std::array<double, 10> CsvRow::*;
// A slot in one of CsvRow's ten-value stress arrays. The member pointer picks the array and the
// index picks the slot, so each of the ten stress titles maps to a cell of its own.
struct StressAt
{
    Stresses array;
    int index;
};
using OptionalByte = std::optional<quint8> CsvRow::*;
using Field = std::variant<qint16 CsvRow::*, qint32 CsvRow::*, quint8 CsvRow::*, double CsvRow::*, QString CsvRow::*,
                           StressAt, OptionalByte>;

// A column of a layout: its title as written on the title line, the CsvRow member it holds, and
// whether the reader takes it. Columns with read false are still written, so the file carries
// values that reading ignores, such as the computed stresses, the flange F values and the uniform
// load w.
struct Column
{
    const char *title;
    Field field;
    bool read = true; // taken by the reader
};

// The long layout, built on first use: 45 beam and opening columns, the ten computed stresses
// (written, not read), the auto-stress flag, the ten given stresses (read), then 29
// design-condition columns. That makes 95 columns in all, with 型式ロック last.
const QVector<Column> &longLayout()
{
    static const QVector<Column> columns = [] {
        QVector<Column> c{
            {"構造", &CsvRow::Structure},
            {"種別", &CsvRow::Kind},
            {"支持条件", &CsvRow::SupportCode},
            {"階名", &CsvRow::FloorName},
            {"検討番号", &CsvRow::StudyNo},
            {"梁符号", &CsvRow::Mark},
            {"通り名1", &CsvRow::GridName1},
            {"通り名2", &CsvRow::GridName2},
            {"サイズ種類 (中央部)", &CsvRow::CentreSizeKind},
            {"梁サイズ (中央部)", &CsvRow::CentreSize},
            {"フランジ材質 (中央部)", &CsvRow::CentreFlangeF, false},
            {"ウェブ材質 (中央部)", &CsvRow::CentreWebF},
            {"端部", &CsvRow::EndMembers},
            {"端部継手距離Lt(始)", &CsvRow::JointDistStart},
            {"端部継手距離Lt(終)", &CsvRow::JointDistEnd},
            {"テーパー(始)", &CsvRow::TaperStart, false},
            {"テーパー(終)", &CsvRow::TaperEnd, false},
            {"継手考慮", &CsvRow::JointCheck},
            {"サイズ種類 (始端)", &CsvRow::StartSizeKind},
            {"梁サイズ (始端)", &CsvRow::StartSize},
            {"フランジ材質 (始端)", &CsvRow::StartFlangeF, false},
            {"ウェブ材質 (始端)", &CsvRow::StartWebF},
            {"サイズ種類 (終端)", &CsvRow::FinishSizeKind},
            {"梁サイズ (終端)", &CsvRow::FinishSize},
            {"フランジ材質 (終端)", &CsvRow::FinishFlangeF, false},
            {"ウェブ材質 (終端)", &CsvRow::FinishWebF},
            {"RC梁成Drc", &CsvRow::RCDepth},
            {"梁長さLo", &CsvRow::Span},
            {"孔位置Lh", &CsvRow::Position},
            {"高さE", &CsvRow::Height},
            {"貫通孔径d", &CsvRow::Diameter},
            {"軸力", &CsvRow::AxialMode},
            {"軸力値", &CsvRow::AxialForce},
            {"w考慮_床荷重", &CsvRow::UseFloorLoad},
            {"床荷重P", &CsvRow::FloorLoad},
            {"荷重負担幅Lw", &CsvRow::LoadWidth},
            {"w考慮_長期耐力", &CsvRow::UseCapacityRatio},
            {"耐力％", &CsvRow::CapacityRatio},
            {"w考慮_たわみ", &CsvRow::UseDeflection},
            {"たわみ量", &CsvRow::Deflection},
            {"w考慮_Mp上限", &CsvRow::UseMpLimit},
            {"w直接入力", &CsvRow::UseDirectLoad},
            {"w直接入力値", &CsvRow::DirectLoad},
            {"等分布荷重w", &CsvRow::UniformLoad, false},
            {"型式", &CsvRow::Model},
        };
        // The computed stresses use these names and the given ones the same names with "_d". Both
        // lists are in the order in which Set_CsvRow fills the arrays.
        const char *stress[] = {"Mdl", "Qdl", "Mds1", "Qds1", "Mds2", "Qds2", "Mdu1", "Qdu1", "Mdu2", "Qdu2"};
        const char *given[] = {"Mdl_d",  "Qdl_d",  "Mds1_d", "Qds1_d", "Mds2_d",
                               "Qds2_d", "Mdu1_d", "Qdu1_d", "Mdu2_d", "Qdu2_d"};
        for (int i = 0; i < 10; ++i)
            c << Column{stress[i], StressAt{&CsvRow::Stress, i}, false};
        c << Column{"孔位置応力指定", &CsvRow::AutoStress};
        for (int i = 0; i < 10; ++i)
            c << Column{given[i], StressAt{&CsvRow::GivenStress, i}};
        // The floor's design conditions. Of these, only 塑性化領域指定 onward are read, except the
        // product-text column, which is why Set_FloorFromCsvRow copies just those.
        const QVector<Column> rest{
            {"P_孔径比", &CsvRow::PitchRatioD, false},
            {"P_梁成比", &CsvRow::PitchRatioDepth, false},
            {"P_数値指定", &CsvRow::PitchValue, false},
            {"SRC P", &CsvRow::SrcPitchSet, false},
            {"SRC_P任意", &CsvRow::SrcPitch, false},
            {"最大孔径比_大梁d", &CsvRow::MaxRatioMainNum, false},
            {"最大孔径比_大梁D", &CsvRow::MaxRatioMainDen, false},
            {"最大孔径比_大梁φ", &CsvRow::MaxDiaMain, false},
            {"最大孔径比_小梁d", &CsvRow::MaxRatioSubNum, false},
            {"最大孔径比_小梁D", &CsvRow::MaxRatioSubDen, false},
            {"最大孔径比_小梁φ", &CsvRow::MaxDiaSub, false},
            {"ウェブ幅厚比考慮", &CsvRow::UseWebRatioCheck, false},
            {"はり成考慮", &CsvRow::UseDepthCheck, false},
            {"塑性化領域を考慮", &CsvRow::UsePlasticZone, false},
            {"塑性化領域指定", &CsvRow::PlasticZoneMode},
            {"塑性化領域指定_D", &CsvRow::PlasticZoneD},
            {"塑性化領域指定_L0", &CsvRow::PlasticZoneL0},
            {"塑性化領域指定_数値", &CsvRow::PlasticZoneValue},
            {"終局応力考慮", &CsvRow::UseUltimateStress},
            {"せん断応力割増", &CsvRow::ShearFactor},
            {"終局応力割増", &CsvRow::UltimateStressFactor},
            {"検定比指定", &CsvRow::CheckRatio},
            {"NG番号記載", &CsvRow::ShowNGNo},
            {"Sタイプの適用", &CsvRow::UseTypeS},
            {"Bタイプの適用", &CsvRow::UseTypeB},
            {"R+Sタイプの適用", &CsvRow::UseTypeRS},
            {"B+Sタイプの適用", &CsvRow::UseTypeBS},
            {"使用ベルコール", &CsvRow::ProductText, false},
            {"型式ロック", &CsvRow::RingLock},
        };
        c += rest;
        return c;
    }();
    return columns;
}

// The short layout of 28 columns: one material column per part, 片ピン in place of a support code,
// and no stresses or design conditions. Its last column, 型式, is written but not read, so 27 fields
// are enough to read a line.
const QVector<Column> &shortLayout()
{
    static const QVector<Column> columns{
        {"構造", &CsvRow::Structure},
        {"種別", &CsvRow::Kind},
        {"片ピン", &CsvRow::OnePin},
        {"階名", &CsvRow::FloorName},
        {"検討番号", &CsvRow::StudyNo},
        {"梁符号", &CsvRow::Mark},
        {"通り名1", &CsvRow::GridName1},
        {"通り名2", &CsvRow::GridName2},
        {"サイズ種類 (中央部)", &CsvRow::CentreSizeKind},
        {"梁サイズ (中央部)", &CsvRow::CentreSize},
        {"材質 (中央部)", &CsvRow::CentreWebF},
        {"端部", &CsvRow::EndMembers},
        {"端部継手距離Lt(始)", &CsvRow::JointDistStart},
        {"端部継手距離Lt(終)", &CsvRow::JointDistEnd},
        {"サイズ種類 (始端部)", &CsvRow::StartSizeKind},
        {"梁サイズ (始端部)", &CsvRow::StartSize},
        {"材質 (始端部)", &CsvRow::StartWebF},
        {"サイズ種類 (終端部)", &CsvRow::FinishSizeKind},
        {"梁サイズ (終端部)", &CsvRow::FinishSize},
        {"材質 (終端部)", &CsvRow::FinishWebF},
        {"RC梁成Drc", &CsvRow::RCDepth},
        {"梁長さLo", &CsvRow::Span},
        {"床荷重P", &CsvRow::FloorLoad},
        {"荷重負担幅Lw", &CsvRow::LoadWidth},
        {"孔位置Lh", &CsvRow::Position},
        {"高さE", &CsvRow::Height},
        {"貫通孔径d", &CsvRow::Diameter},
        {"型式", &CsvRow::Model, false},
    };
    return columns;
}

// Formats one cell. Text is quoted by core::CsvQuoted, doubles and stress slots go through
// core::NumberText, an unset optional byte gives an empty cell, and the integer members are
// written as decimal numbers.
QString valueText(const CsvRow &row, const Field &field)
{
    return std::visit(
        [&](auto &&f) -> QString {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, QString CsvRow::*>)
                return core::CsvQuoted(row.*f);
            else if constexpr (std::is_same_v<F, double CsvRow::*>)
                return core::NumberText(row.*f);
            else if constexpr (std::is_same_v<F, StressAt>)
                return core::NumberText((row.*(f.array))[size_t(f.index)]);
            else if constexpr (std::is_same_v<F, OptionalByte>)
                return (row.*f).has_value() ? QString::number(*(row.*f)) : QString();
            else
                return QString::number(row.*f);
        },
        field);
}

// Every value error of the reader is a CsvError credited to Read_ProjectCsv, with a message naming
// the column title and the cell text. The number tells the kinds apart: 6 for a byte out of range,
// 13 for a text that is no number.
[[noreturn]] void badValue(const char *title, const QString &text, int number)
{
    throw CsvError(number, QStringLiteral("Read_ProjectCsv"),
                   QString::fromUtf8(title) + QStringLiteral(" の値が不正です: ") + text);
}

// Byte columns accept 0 to 255. A cell such as "300" or "-1" fails with error 6 rather than
// wrapping into the quint8.
quint8 byteOf(const char *title, const QString &text)
{
    const qint16 v = zPBComProc::CIntSafe(text);
    if (v < 0 || v > 255)
        badValue(title, text, 6);
    return quint8(v);
}

// A double cell must parse as a decimal, or it fails with error 13. The parsed value passes
// through zPBComProc::CleanDbl before it is stored.
double doubleOf(const char *title, const QString &text)
{
    const std::optional<double> v = core::ParseDecimal(text);
    if (!v)
        badValue(title, text, 13);
    return zPBComProc::CleanDbl(*v);
}

// Parses one cell into the member its column names. Only double, stress, byte and optional-byte
// cells can fail here: text is taken as it stands, and qint32 and qint16 cells go through CLngSafe
// and CIntSafe with no check in this code.
void readValue(CsvRow &row, const Column &column, const QString &text)
{
    std::visit(
        [&](auto &&f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, QString CsvRow::*>) {
                row.*f = text;
            } else if constexpr (std::is_same_v<F, double CsvRow::*>) {
                row.*f = doubleOf(column.title, text);
            } else if constexpr (std::is_same_v<F, StressAt>) {
                (row.*(f.array))[size_t(f.index)] = doubleOf(column.title, text);
            } else if constexpr (std::is_same_v<F, qint32 CsvRow::*>) {
                row.*f = zPBComProc::CLngSafe(text);
            } else if constexpr (std::is_same_v<F, quint8 CsvRow::*>) {
                row.*f = byteOf(column.title, text);
            } else if constexpr (std::is_same_v<F, OptionalByte>) {
                // Reset on every line: an empty cell gives none, not the line before's.
                row.*f = text.isEmpty() ? std::nullopt : std::optional<quint8>(byteOf(column.title, text));
            } else {
                row.*f = zPBComProc::CIntSafe(text);
            }
        },
        column.field);
}

// The grade code of a row's F value through Get_GradeOfF; an F with no grade gives an empty grade.
QString gradeOfF(qint16 f)
{
    return Get_GradeOfF(f);
}

// A size kind for the file: 1, 2 or 3 pass unchanged, and any other value is written as 1.
qint16 sizeKindOf(qint32 kind)
{
    return kind >= 1 && kind <= 3 ? qint16(kind) : 1;
}

// The common mapping of both layouts: grid lines, the three parts, end
// members and joint distances.
void setParts(const CsvRow &row, GirderRecord &g)
{
    // The reverse of the split in Set_CsvRow. The names are joined with "-" only when the second
    // is non-empty, so "X1" and "Y2" give "X1-Y2", and "A-B-C" with an empty second name gives
    // "A-B-C".
    g.GridLines = row.GridName2.isEmpty() ? row.GridName1 : row.GridName1 + QLatin1Char('-') + row.GridName2;
    // File kinds 2 and 4 both become size kind 2. Any other value outside 1 to 3 leaves the kind
    // set by the defaults in setCommonStart.
    if (row.CentreSizeKind == 1)
        g.SizeKind = 1;
    else if (row.CentreSizeKind == 2 || row.CentreSizeKind == 4)
        g.SizeKind = 2;
    else if (row.CentreSizeKind == 3)
        g.SizeKind = 3;
    Split_LinkSizeText(row.CentreSize, g.SectionCentre, g.Size);
    // Both grades of each part come from the web F column, because the flange F columns are not
    // read. A beam whose flange grade differs from its web grade therefore reads back with the web
    // grade in both.
    g.WebGrade = gradeOfF(row.CentreWebF);
    g.FlangeGrade = g.WebGrade;
    // An end-member value other than 0 or 1 leaves HasEnds at its default.
    if (row.EndMembers == 0 || row.EndMembers == 1)
        g.HasEnds = quint8(row.EndMembers);
    g.JointDistStart = row.JointDistStart;
    g.JointDistEnd = row.JointDistEnd;
    const auto part = [](qint16 kind) { return kind >= 1 && kind <= 3 ? qint32(kind) : 0; };
    g.SizeKindStart = part(row.StartSizeKind);
    g.SizeKindEnd = part(row.FinishSizeKind);
    // A part counts as present whenever its size kind is non-zero, even outside 1 to 3, where its
    // SizeKind then becomes 0: a kind of 4 gives SizeKindStart 0 and EndMemberStart 1.
    g.EndMemberStart = row.StartSizeKind != 0 ? 1 : 0;
    g.EndMemberEnd = row.FinishSizeKind != 0 ? 1 : 0;
    // Split_LinkSizeText leaves the section and size alone for a text without "H-". So the "0"
    // that Set_CsvRow writes for a beam without end parts leaves the start and finish sections at
    // their defaults.
    Split_LinkSizeText(row.StartSize, g.SectionStart, g.SizeStart);
    Split_LinkSizeText(row.FinishSize, g.SectionEnd, g.SizeEnd);
    g.WebGradeStart = g.FlangeGradeStart = gradeOfF(row.StartWebF);
    g.WebGradeEnd = g.FlangeGradeEnd = gradeOfF(row.FinishWebF);
    // The one RC depth column feeds all three parts.
    g.RCDepth = g.RCDepthStart = g.RCDepthEnd = row.RCDepth;
    g.Span = row.Span;
    g.FloorLoad = row.FloorLoad;
}

// Starts each read beam from the defaults, then overrides the direct-load and print settings. It
// must come first, because the later steps set only what the row gives and rely on the defaults
// for the rest.
void setCommonStart(const CsvRow &row, GirderRecord &g)
{
    VELKOR_Para::Set_GirderDefault(g);
    g.UseDirectW = 0;
    g.DirectW = 1.0;
    g.PrintFlag = 1;
    if (row.Structure == 1 || row.Structure == 2)
        g.Structure = row.Structure;
    // The file numbers kind and 片ピン from 1, while the record numbers them from 0, so file values 1
    // to 3 become 0 to 2; values outside that range leave the default.
    if (row.Kind >= 1 && row.Kind <= 3)
        g.Kind = quint8(row.Kind - 1);
    if (row.OnePin >= 1 && row.OnePin <= 3)
        g.OnePin = quint8(row.OnePin - 1);
}

} // namespace

// The inverse of Get_GradeOfF for the grade codes listed here: "490" gives 325, "490345" 345,
// "520" 355, "550" 385 and "590" 440. The code "400", an empty grade and any unknown text all give
// 235.
qint16 Get_FOfGrade(const QString &grade)
{
    if (grade == QLatin1String("490"))
        return 325;
    if (grade == QLatin1String("490345"))
        return 345;
    if (grade == QLatin1String("520"))
        return 355;
    if (grade == QLatin1String("550"))
        return 385;
    if (grade == QLatin1String("590"))
        return 440;
    return 235;
}

// The size text as the file holds it: "BH-" for a built-up section, else "H-", then the size with
// "*" turned into "x". For example "400*200*8*13" gives "H-400x200x8x13", which Split_LinkSizeText
// parts back.
void Get_CsvSizeText(QString &text, const SectionRecord &section, const QString &size)
{
    text = (section.BuiltUp == 1 ? QStringLiteral("BH-") : QStringLiteral("H-")) + size;
    text.replace(QLatin1Char('*'), QLatin1Char('x'));
}

// Flattens one opening, with its beam and floor, into a row that serves both layouts; each layout
// then writes only its own columns. It runs the full ring study of the opening, so each call costs
// one study.
void Set_CsvRow(const clsVELKORData &store, CsvRow &row, const FloorRecord &floor, const GirderRecord &given,
                const SleeveRecord &sleeve, const QString &floorName, qint32 studyNo)
{
    // The study needs the section slots, which a stored beam does not keep.
    GirderRecord girder = given;
    Set_GirSectionData(girder);
    row.Structure = girder.Structure == 2 ? 2 : 1;
    // Kind 0 to 2 is written as 1 to 3, and anything else as 1. The short layout's 片ピン is 2 only
    // for support code 3, which Set_GirderFromCsvRowOld reads back as support 3 for a kind-0 beam.
    row.Kind = girder.Kind <= 2 ? qint16(girder.Kind + 1) : 1;
    row.OnePin = girder.SupportCode == 3 ? 2 : 1;
    row.FloorName = floorName;
    row.StudyNo = studyNo;
    row.Mark = girder.GirderMark;
    // A mark with a dash is parted at its last dash, and the tail becomes the study number,
    // replacing the one passed in. This undoes the mark-and-number join of
    // Set_GirderFromCsvRowOld: "G1-3" gives mark "G1" and study 3.
    const qsizetype dash = row.Mark.lastIndexOf(QLatin1Char('-'));
    if (dash >= 0) {
        row.StudyNo = zPBComProc::CLngSafe(row.Mark.mid(dash + 1));
        row.Mark = row.Mark.left(dash);
    }
    // The reader joins the two names with "-": a grid text parts there only
    // when that gives it back, and stays whole in the first name otherwise.
    const QString &grid = girder.GridLines;
    const qsizetype gridDash = grid.indexOf(QLatin1Char('-'));
    // Only a grid text with exactly one dash and text after it is parted. "X1-Y2" gives "X1" and
    // "Y2", while "A-B-C" and "X1-" stay whole in GridName1.
    if (gridDash >= 0 && gridDash == grid.lastIndexOf(QLatin1Char('-')) && gridDash + 1 < grid.size()) {
        row.GridName1 = grid.left(gridDash);
        row.GridName2 = grid.mid(gridDash + 1);
    } else {
        row.GridName1 = grid;
    }
    row.CentreSizeKind = sizeKindOf(girder.SizeKind);
    Get_CsvSizeText(row.CentreSize, girder.SectionCentre, girder.Size);
    // The grade becomes an F value through Get_FOfGrade, and the flange takes the web's value, so
    // an unknown grade is written as 235.
    row.CentreWebF = row.CentreFlangeF = Get_FOfGrade(girder.WebGrade);
    row.EndMembers = girder.HasEnds == 1 ? 1 : 0;
    row.JointDistStart = zPBComProc::CDblSafe(zPBComProc::CStrSafe(girder.JointDistStart));
    row.JointDistEnd = zPBComProc::CDblSafe(zPBComProc::CStrSafe(girder.JointDistEnd));
    // Without end parts, the start and finish sizes are "0" and their kinds and F values keep the
    // row's defaults.
    if (row.EndMembers == 1) {
        row.StartSizeKind = sizeKindOf(girder.SizeKindStart);
        Get_CsvSizeText(row.StartSize, girder.SectionStart, girder.SizeStart);
        row.StartWebF = row.StartFlangeF = Get_FOfGrade(girder.WebGradeStart);
        row.FinishSizeKind = sizeKindOf(girder.SizeKindEnd);
        Get_CsvSizeText(row.FinishSize, girder.SectionEnd, girder.SizeEnd);
        row.FinishWebF = row.FinishFlangeF = Get_FOfGrade(girder.WebGradeEnd);
    } else {
        row.StartSize = row.FinishSize = QStringLiteral("0");
    }
    row.RCDepth = girder.RCDepth;
    row.Span = girder.Span;
    row.FloorLoad = girder.FloorLoad;
    row.LoadWidth = girder.LoadWidth;
    row.Position = sleeve.Position;
    row.Height = sleeve.Height;
    row.Diameter = sleeve.Diameter;
    // A reported NG writes the NG name in place of a ring mark. The long reader ignores a model
    // text that contains "NG".
    row.Model = sleeve.NGCode != 0 ? modVelkorCalc::Get_NGName(sleeve.NGCode) : sleeve.RingMark;
    row.SupportCode = girder.SupportCode;
    row.TaperStart = girder.TaperStart;
    row.TaperEnd = girder.TaperEnd;
    row.JointCheck = girder.JointCheck;
    // PL wins over VQ, and the force is written only when one of them is on.
    row.AxialMode = girder.AxialPL == 1 ? 1 : girder.AxialVQ == 1 ? 2 : 0;
    row.AxialForce = row.AxialMode != 0 ? girder.AxialForce : 0;
    row.UseFloorLoad = girder.UseFloorLoadW;
    row.UseCapacityRatio = girder.UseCapacityW;
    row.CapacityRatio = girder.CapacityPct;
    row.UseDeflection = girder.UseDeflectionW;
    row.Deflection = girder.DeflectionRatio;
    row.UseMpLimit = girder.UseMpLimit;
    row.UseDirectLoad = girder.UseDirectW;
    row.DirectLoad = girder.DirectW;

    modDummy::SleeveEvaluation e;
    // The study runs on the copy, with its section slots filled. Its first candidate gives the
    // written uniform load; with no candidate, the load is the beam's direct w if it uses one,
    // else 0.
    modDummy::Calc_SleeveAllRing(store, {}, girder, sleeve, e);
    // Without a candidate the load is the beam's own given one, or 0.
    row.UniformLoad = e.count() > 0 ? e.Candidates.front().Result.W : girder.UseDirectW == 1 ? girder.DirectW : 0;
    // Starts from the stored design stresses. They are zeroed when no ring is assigned, replaced
    // by the values of the candidate whose type matches the ring, and kept as stored when no
    // candidate matches.
    std::array<double, 10> stresses = sleeve.DesignStress;
    if (sleeve.RingNo == 0) {
        stresses.fill(0);
    } else {
        for (const SleeveCandidate &c : e.Candidates) {
            if (c.Type != sleeve.RingNo)
                continue;
            const RingCheckResult &r = c.Result;
            // With auto stress, the computed values of cases 1 and 2 are taken in title order,
            // Mdl, Qdl, Mds1, Qds1 through Qdu2; otherwise modDummy::DesignStressesOf gives the
            // ten values.
            stresses = sleeve.AutoStress == 1
                ? std::array<double, 10>{r.MdlCalc, r.QdlCalc, r.MdsCalc[1], r.QdsCalc[1], r.MdsCalc[2],
                                         r.QdsCalc[2], r.MduCalc[1], r.QduCalc[1], r.MduCalc[2], r.QduCalc[2]}
                : modDummy::DesignStressesOf(r);
            break;
        }
    }
    // Only a kind-0 beam with support code 1 or 3 keeps its eight short-term and ultimate
    // stresses. Every other beam writes just Mdl and Qdl, and the rest are 0.
    const bool shortUltimate = girder.Kind == 0 && (girder.SupportCode == 1 || girder.SupportCode == 3);
    row.Stress[0] = stresses[0];
    row.Stress[1] = stresses[1];
    for (int i = 2; i < 10; ++i)
        row.Stress[size_t(i)] = shortUltimate ? stresses[size_t(i)] : 0;
    row.AutoStress = sleeve.AutoStress == 1 ? 1 : 0;
    // Given stresses are written only for a manual-stress opening; otherwise GivenStress keeps the
    // row's defaults.
    if (row.AutoStress == 0)
        row.GivenStress = sleeve.ManualStress;

    row.PitchRatioD = floor.PitchRatioS;
    row.PitchRatioDepth = floor.PitchDepthRatioS;
    row.PitchValue = floor.PitchValueS;
    // An SRC pitch ratio of exactly 3.0 is left unset in the row; any other value sets both the
    // flag and the ratio.
    if (floor.PitchRatioSRC != 3.0) {
        row.SrcPitchSet = 1;
        row.SrcPitch = floor.PitchRatioSRC;
    }
    row.MaxRatioMainNum = floor.MaxHoleMainU;
    row.MaxRatioMainDen = floor.MaxHoleMainD;
    row.MaxDiaMain = floor.MaxHoleMainDia;
    row.MaxRatioSubNum = floor.MaxHoleSubU;
    row.MaxRatioSubDen = floor.MaxHoleSubD;
    row.MaxDiaSub = floor.MaxHoleSubDia;
    row.UseWebRatioCheck = floor.WebWTRatioCheck;
    row.UseDepthCheck = floor.DepthCheck;
    row.UsePlasticZone = floor.PlasticZoneCheck;
    row.PlasticZoneMode = floor.PlasticZoneGiven;
    row.PlasticZoneD = floor.PlasticZone_D;
    row.PlasticZoneL0 = floor.PlasticZone_L0;
    row.PlasticZoneValue = floor.PlasticZoneValue;
    row.UseUltimateStress = floor.UltimateCheck;
    row.ShearFactor = floor.ShearFactor;
    row.UltimateStressFactor = floor.UltimateFactor;
    row.CheckRatio = floor.CheckRatio;
    row.ShowNGNo = floor.NGNoDisp;
    row.UseTypeS = floor.UseTypeS;
    row.UseTypeB = floor.UseTypeB;
    row.UseTypeRS = floor.UseTypeRS;
    row.UseTypeBS = floor.UseTypeBS;
    // An opening with no ring, or with a ring whose generation the store gives as 2, is written as
    // generation 3 with its product text. Any other ring is written as generation 2.
    if (sleeve.RingNo == 0 || clsVELKORData::Get_RingGeneration(sleeve.RingNo) == 2) {
        row.Generation = 3;
        row.ProductText = q("ベルコールⅢ");
    } else {
        row.Generation = 2;
        row.ProductText = q("ベルコールⅡ");
    }
    row.RingLock = sleeve.RingLock != 0 ? 1 : 0;
}

// Builds one row per opening the store returns, floor by floor and beam by beam in stored order. A
// floor, beam or opening that the store fails to return is skipped, and a beam with no openings
// adds no row.
QVector<CsvRow> Collect_CsvRows(const clsVELKORData &store)
{
    // Every opening is studied; equal studies are answered once.
    modDummy::RunCacheScope cache;
    QVector<CsvRow> rows;
    for (qint32 i = 1; i <= store.Get_FloorCount(); ++i) {
        FloorRecord floor;
        if (!store.Get_Floor(i, floor, true))
            continue;
        for (qint32 j = 1; j <= qint32(floor.GirderIDs.size()); ++j) {
            GirderRecord girder;
            if (!store.Get_Girder(floor.GirderIDs[j - 1], girder))
                continue;
            for (const qint32 id : girder.SleeveIDs) {
                SleeveRecord sleeve;
                if (!store.Get_Sleeve(id, sleeve))
                    continue;
                CsvRow row;
                // The study number passed is the beam's 1-based place on its floor; Set_CsvRow
                // replaces it when the mark carries a dash.
                Set_CsvRow(store, row, floor, girder, sleeve, floor.FloorName, j);
                rows << row;
            }
        }
    }
    return rows;
}

// Returns the file's lines: the name line, the title line of the chosen layout, then one line per
// row. Data cells are joined with bare commas, which relies on valueText having quoted the text
// cells.
QStringList Make_ProjectCsvLines(const QString &projectName, const QVector<CsvRow> &rows, bool longForm,
                                 const QString &projectDate)
{
    const QVector<Column> &columns = longForm ? longLayout() : shortLayout();
    // The date follows the name, where a reader of the name alone passes it by.
    QStringList first{q("物件名"), projectName};
    if (!projectDate.isEmpty())
        first << projectDate;
    QStringList titles;
    for (const Column &c : columns)
        titles << q(c.title);
    QStringList lines{core::CsvLine(first), core::CsvLine(titles)};
    for (const CsvRow &row : rows) {
        QStringList values;
        for (const Column &c : columns)
            values << valueText(row, c.field);
        lines << values.join(QLatin1Char(','));
    }
    return lines;
}

// Writes a short-layout file from the first count rows, or from all of them when count exceeds
// their number. Returns true only when the text file reports FileStatus::Ok.
bool Write_ProjectCsv(const QString &projectName, int count, const QVector<CsvRow> &rows, const QString &path,
                      const QString &projectDate)
{
    return core::TextFile::writeLines(path, Make_ProjectCsvLines(projectName, rows.mid(0, count), false, projectDate))
        == core::FileStatus::Ok;
}

// Does the same as Write_ProjectCsv, but with the long layout.
bool Write_ProjectCsv2(const QString &projectName, int count, const QVector<CsvRow> &rows, const QString &path,
                       const QString &projectDate)
{
    return core::TextFile::writeLines(path, Make_ProjectCsvLines(projectName, rows.mid(0, count), true, projectDate))
        == core::FileStatus::Ok;
}

// Passes its arguments unchanged to Write_ProjectCsv, as Save_ProjectCsv2 does to
// Write_ProjectCsv2.
bool Save_ProjectCsv(const QString &projectName, int count, const QVector<CsvRow> &rows, const QString &path,
                     const QString &projectDate)
{
    return Write_ProjectCsv(projectName, count, rows, path, projectDate);
}

bool Save_ProjectCsv2(const QString &projectName, int count, const QVector<CsvRow> &rows, const QString &path,
                      const QString &projectDate)
{
    return Write_ProjectCsv2(projectName, count, rows, path, projectDate);
}

// Reads one line into row column by column, choosing the layout from the line's field count.
// Unread columns are skipped, and reading stops at the line's end, so members past that point keep
// whatever row already held.
void Fill_CsvRow(const QStringList &fields, CsvRow &row)
{
    const bool longForm = fields.size() >= kProjectCsvLongFields;
    const QVector<Column> &columns = longForm ? longLayout() : shortLayout();
    // A line too short for the long layout must still have the 27 fields the short layout reads,
    // or it fails with error 9.
    if (!longForm && fields.size() < 27)
        throw CsvError(9, QStringLiteral("Read_ProjectCsv"), QStringLiteral("項目が足りません。"));
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (!columns[i].read)
            continue;
        // 型式ロック only when the line has it.
        if (i >= fields.size())
            break;
        readValue(row, columns[i], fields[i]);
    }
}

// Takes only the design conditions the long layout reads, from the plastic-zone mode through the
// four type flags. The pitch values, hole ratios and the three checks before them stay at the
// floor's defaults.
void Set_FloorFromCsvRow(const CsvRow &row, FloorRecord &floor)
{
    floor.PlasticZoneGiven = row.PlasticZoneMode;
    floor.PlasticZone_D = row.PlasticZoneD;
    floor.PlasticZone_L0 = row.PlasticZoneL0;
    floor.PlasticZoneValue = row.PlasticZoneValue;
    floor.UltimateCheck = row.UseUltimateStress;
    floor.ShearFactor = row.ShearFactor;
    floor.UltimateFactor = row.UltimateStressFactor;
    floor.CheckRatio = row.CheckRatio;
    floor.NGNoDisp = row.ShowNGNo;
    floor.UseTypeS = row.UseTypeS;
    floor.UseTypeB = row.UseTypeB;
    floor.UseTypeRS = row.UseTypeRS;
    floor.UseTypeBS = row.UseTypeBS;
}

// Maps a short-layout line to records. The support code follows from kind and 片ピン: a kind-0 beam
// gets 3 with 片ピン set and 1 without, kind 1 gets 2, and any other kind 4. The mark gets its study
// number back after a dash, matching how Set_CsvRow parts it.
void Set_GirderFromCsvRowOld(const CsvRow &row, GirderRecord &g, SleeveRecord &s, QString &floorName, qint32 &studyNo)
{
    setCommonStart(row, g);
    if (g.Kind == 0)
        g.SupportCode = g.OnePin != 0 ? 3 : 1;
    else
        g.SupportCode = g.Kind == 1 ? 2 : 4;
    floorName = row.FloorName;
    studyNo = row.StudyNo;
    g.GirderMark = row.Mark + QLatin1Char('-') + QString::number(row.StudyNo);
    setParts(row, g);
    // The short layout has one width column, used for both the tributary width and the load width.
    // Its openings always get auto stress.
    g.TributaryWidth = g.LoadWidth = row.LoadWidth;
    s.AutoStress = 1;
    s.Position = row.Position;
    s.Height = row.Height;
    s.Diameter = row.Diameter;
    s.NGCode = 13;
}

// Maps a long-layout line to records. The support code is taken as the file gives it, with no
// range check, and the mark stays without its study number. The stress, axial and load options
// come from their own columns.
void Set_GirderFromCsvRow(const CsvRow &row, GirderRecord &g, SleeveRecord &s, QString &floorName, qint32 &studyNo)
{
    setCommonStart(row, g);
    g.SupportCode = row.SupportCode;
    floorName = row.FloorName;
    studyNo = row.StudyNo;
    g.GirderMark = row.Mark;
    setParts(row, g);
    // A file that gives no 継手考慮 leaves the default of a new beam.
    if (row.JointCheck)
        g.JointCheck = *row.JointCheck != 0 ? 1 : 0;
    g.BeamAutoStress = 1;
    s.AutoStress = row.AutoStress != 0 ? 1 : 0;
    // An axial mode outside 0 to 2 leaves the axial defaults. Mode 1 or 2 sets only its own flag,
    // so the other flag keeps its default.
    switch (row.AxialMode) {
    case 0:
        g.AxialPL = g.AxialVQ = 0;
        g.AxialForce = 0;
        break;
    case 1:
        g.AxialPL = 1;
        g.AxialForce = row.AxialForce;
        break;
    case 2:
        g.AxialVQ = 1;
        g.AxialForce = row.AxialForce;
        break;
    default:
        break;
    }
    g.UseFloorLoadW = row.UseFloorLoad;
    g.UseCapacityW = row.UseCapacityRatio;
    g.CapacityPct = row.CapacityRatio;
    g.UseDeflectionW = row.UseDeflection;
    g.DeflectionRatio = row.Deflection;
    g.UseMpLimit = row.UseMpLimit;
    g.UseDirectW = row.UseDirectLoad;
    g.DirectW = row.DirectLoad;
    s.Position = row.Position;
    s.Height = row.Height;
    s.Diameter = row.Diameter;
    g.LoadWidth = row.LoadWidth;
    s.NGCode = 13;
    // A model text becomes the ring mark unless it is empty or contains "NG" in any letter case.
    if (!row.Model.isEmpty() && !row.Model.contains(QLatin1String("NG"), Qt::CaseInsensitive))
        s.RingMark = row.Model;
    // The lock is 1 for any non-zero cell. Given stresses are taken only for a manual-stress line,
    // which matches what Set_CsvRow writes.
    s.RingLock = row.RingLock != 0 ? 1 : 0;
    if (row.AutoStress == 0)
        s.ManualStress = row.GivenStress;
}

// Builds a new store from a project file. Every failure is thrown as a CsvError: 53 when the file
// cannot be opened, 0 when there is no opening line, or a cell error. version is always set to
// 1240.
std::unique_ptr<clsVELKORData> Read_ProjectCsv(const QString &path, qint32 &version)
{
    version = 1240;
    auto store = std::make_unique<clsVELKORData>();
    store->setPrpExamineSys(true);
    store->Set_DataChanged(false);
    store->Set_LinkFlag(false);
    store->Set_LinkVer(1.0);

    CsvReader reader;
    reader.setRefuseUnclosed(true);
    if (!reader.OpenStream(path))
        throw CsvError(53, QStringLiteral("OpenStream"), reader.OpenFailure());
    const CsvRecord first = reader.ReadHeader();
    // The project name is the trimmed second cell of the first line; the date, in the third cell,
    // is empty when that cell is missing.
    const QString projectName = first.size() > 1 ? first[1].trimmed() : QString();
    // A file written without the date leaves the floors today's.
    const QString projectDate = first.value(2);

    CsvRow row; // not cleared between lines, as the layouts fill different fields
    QMap<QString, qint32> floors;
    QMap<std::tuple<QString, qint32, qint32>, qint32> beams;
    // The titles, then one opening per line.
    CsvRecord fields;
    // Each step handles one record. The extra ReadNext in the start condition consumes the title
    // line, so a file with only the name and title lines runs no step and ends in error 0.
    for (bool have = reader.ReadNext(fields) && reader.ReadNext(fields); have; have = reader.ReadNext(fields)) {
        const bool longForm = fields.size() >= kProjectCsvLongFields;
        try {
            Fill_CsvRow(fields, row);
        } catch (const CsvError &e) {
            // A cell error is rethrown through the reader with the line it came from.
            throw reader.AtRecordLine(e);
        }
        GirderRecord girder;
        SleeveRecord sleeve;
        QString floorName;
        qint32 studyNo = 0;
        if (longForm)
            Set_GirderFromCsvRow(row, girder, sleeve, floorName, studyNo);
        else
            Set_GirderFromCsvRowOld(row, girder, sleeve, floorName, studyNo);

        // Floors are found by name, and 0 means not added yet. The first line of a floor creates
        // it, so the floor's design conditions come from that line alone; later lines of the same
        // floor do not change them.
        qint32 floorId = floors.value(floorName, 0);
        if (floorId == 0) {
            FloorRecord floor;
            modDummy::Make_FloorData(*store, floorName, projectName, projectDate, floor);
            // A short line carries no design conditions: the floor keeps its defaults.
            if (longForm)
                Set_FloorFromCsvRow(row, floor);
            floorId = store->Add_Floor(floor);
            floors.insert(floorName, floorId);
        }
        girder.FloorID = floorId;
        // Lines with the same mark, study number and floor share one beam record, made from the
        // first such line. Later lines add only their openings.
        const auto key = std::make_tuple(girder.GirderMark, studyNo, floorId);
        qint32 girderId = beams.value(key, 0);
        if (girderId == 0) {
            girderId = store->Add_Girder(girder);
            beams.insert(key, girderId);
        }
        sleeve.GirderID = girderId;
        sleeve.FloorID = floorId;
        store->Add_Sleeve(sleeve);
    }
    // A file whose lines were all consumed without adding a floor fails here with error 0.
    if (store->Get_FloorCount() == 0)
        throw CsvError(0, QStringLiteral("Read_ProjectCsv"), QStringLiteral("開口のデータがありません。"));
    return store;
}

} // namespace modMain
