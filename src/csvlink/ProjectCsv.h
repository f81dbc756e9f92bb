#pragma once

#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

class clsVELKORData;

// The project CSV of the service mode: one line per opening with its floor,
// beam and design conditions. The long layout has 95 columns, the short 28;
// a reader tells them apart by the number of fields of each line.
namespace modMain {

struct CsvRow
{
    qint16 Structure = 0, Kind = 0, OnePin = 0;
    QString FloorName;
    qint32 StudyNo = 0;
    QString Mark, GridName1, GridName2;
    qint16 CentreSizeKind = 0;
    QString CentreSize;
    qint16 CentreWebF = 0, CentreFlangeF = 0;
    qint16 EndMembers = 0;
    double JointDistStart = 0, JointDistEnd = 0;
    qint16 StartSizeKind = 0;
    QString StartSize;
    qint16 StartWebF = 0, StartFlangeF = 0;
    qint16 FinishSizeKind = 0;
    QString FinishSize;
    qint16 FinishWebF = 0, FinishFlangeF = 0;
    double RCDepth = 0, Span = 0, FloorLoad = 0, LoadWidth = 0;
    double Position = 0, Height = 0, Diameter = 0;
    QString Model;
    quint8 SupportCode = 0, TaperStart = 0, TaperEnd = 0;
    // 継手考慮; none when a long line leaves the cell empty: the beam then
    // keeps a new beam's default, as it does from a short line, which has
    // no such column.
    std::optional<quint8> JointCheck;
    quint8 AxialMode = 0;
    double AxialForce = 0;
    quint8 UseFloorLoad = 0, UseCapacityRatio = 0;
    double CapacityRatio = 0;
    quint8 UseDeflection = 0;
    double Deflection = 0;
    quint8 UseMpLimit = 0, UseDirectLoad = 0;
    double DirectLoad = 0;
    double UniformLoad = 0;
    std::array<double, 10> Stress{};
    quint8 AutoStress = 0;
    std::array<double, 10> GivenStress{};
    double PitchRatioD = 0, PitchRatioDepth = 0, PitchValue = 0;
    quint8 SrcPitchSet = 0;
    double SrcPitch = 0;
    double MaxRatioMainNum = 0, MaxRatioMainDen = 0, MaxDiaMain = 0;
    double MaxRatioSubNum = 0, MaxRatioSubDen = 0, MaxDiaSub = 0;
    quint8 UseWebRatioCheck = 0, UseDepthCheck = 0, UsePlasticZone = 0, PlasticZoneMode = 0;
    double PlasticZoneD = 0, PlasticZoneL0 = 0, PlasticZoneValue = 0;
    quint8 UseUltimateStress = 0;
    double ShearFactor = 0, UltimateStressFactor = 0, CheckRatio = 0;
    quint8 ShowNGNo = 0, UseTypeS = 0, UseTypeB = 0, UseTypeRS = 0, UseTypeBS = 0;
    quint8 Generation = 0;
    QString ProductText;
    quint8 RingLock = 0;

    friend bool operator==(const CsvRow &, const CsvRow &) = default;
};

inline constexpr int kProjectCsvLongColumns = 95;
inline constexpr int kProjectCsvShortColumns = 28;
// A line of this many fields or more is read by the long layout.
inline constexpr int kProjectCsvLongFields = 94;

// F value of a grade code (an unknown code is 235), and back ("" for others).
qint16 Get_FOfGrade(const QString &grade);

// The project-CSV form of a part's size: "H-" or "BH-" and the size with "x".
void Get_CsvSizeText(QString &text, const SectionRecord &section, const QString &size);
// One opening as a row; the beam is studied for its load and stresses.
void Set_CsvRow(const clsVELKORData &store, CsvRow &row, const FloorRecord &floor, const GirderRecord &girder,
                const SleeveRecord &sleeve, const QString &floorName, qint32 studyNo);
// Every opening of the project, floor by floor, beam by beam.
QVector<CsvRow> Collect_CsvRows(const clsVELKORData &store);

// The lines of a file: the project name and, when given, the project date,
// the titles, one line per row.
QStringList Make_ProjectCsvLines(const QString &projectName, const QVector<CsvRow> &rows, bool longLayout,
                                 const QString &projectDate = QString());
// Writes the short (Save_ProjectCsv) or long (Save_ProjectCsv2) layout
// through a temporary file: a failed write keeps the file that was there.
bool Save_ProjectCsv(const QString &projectName, int count, const QVector<CsvRow> &rows, const QString &path,
                     const QString &projectDate = QString());
bool Save_ProjectCsv2(const QString &projectName, int count, const QVector<CsvRow> &rows, const QString &path,
                      const QString &projectDate = QString());
bool Write_ProjectCsv(const QString &projectName, int count, const QVector<CsvRow> &rows, const QString &path,
                      const QString &projectDate = QString());
bool Write_ProjectCsv2(const QString &projectName, int count, const QVector<CsvRow> &rows, const QString &path,
                       const QString &projectDate = QString());

void Set_FloorFromCsvRow(const CsvRow &row, FloorRecord &floor);
void Set_GirderFromCsvRowOld(const CsvRow &row, GirderRecord &girder, SleeveRecord &sleeve, QString &floorName,
                             qint32 &studyNo);
void Set_GirderFromCsvRow(const CsvRow &row, GirderRecord &girder, SleeveRecord &sleeve, QString &floorName,
                          qint32 &studyNo);
// Fills the row from the fields of one line by its layout; fails (CsvError)
// on a short line of fewer than 27 fields, a double column that is no
// number or a byte column outside 0 to 255.
void Fill_CsvRow(const QStringList &fields, CsvRow &row);

// Reads a project CSV into a new store, built apart: the project in force is
// not touched. The project date is the file's, today's for a file without
// one. Fails (CsvError, its text naming the line) on a file that cannot be
// read, holds no first line, holds a bad line or a quoted field that never
// closes; version becomes 1240.
std::unique_ptr<clsVELKORData> Read_ProjectCsv(const QString &path, qint32 &version);

} // namespace modMain
