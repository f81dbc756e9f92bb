#pragma once

#include "core/Text.h"
#include "evaluation/InstallRange.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "print/PageFrame.h"
#include "print/PrintSetting.h"

#include <QString>
#include <QVector>

class clsVELKORData;

// The sheets of the installation range report and what their steps share:
// the state of a run and of one beam's sheets, the ring families with their
// column sets, and the drawing helpers. A sheet is drawn in page order: the
// beam block, the design conditions, the table head, the rows of the
// diameters, the closing lines and the notes.
namespace modPrint::installrange {

using core::q;

// The columns of the beam block.
inline constexpr double X1 = 1100, X2 = 4400, X3 = 7800, X4 = 9700, X5 = 10900;
inline const QString kNone = QStringLiteral(" 　　－");
inline const QString kNoModel = QStringLiteral("　型式なし");
inline const QString kNotApplicable = QStringLiteral("　適用不可");

// The sheet a ring generation's diameters are listed on.
enum class Family { First, SRC3, Main3, Other3, Main2nd, Other2nd, Second };

struct Column
{
    quint8 type;
    double lhX, eX;
    QString none; // the Lh cell of a type the table lacks
};

// The state of one run.
struct Run
{
    print::ReportContext *c = nullptr;
    const clsVELKORData *store = nullptr;
    PrintSetting setting;
    FloorRecord project;
    bool linkFlag = false;
    bool useB = false;
    qint16 onePinMethod = 0;
    int variant = 0;
    QString product;
    double pitch10 = 0, pitch86 = 0;
    print::PrintSurface &p() const { return *c->Printer; }
};

// The state of one beam's sheets.
struct Sheet
{
    GirderRecord g;
    FloorRecord floor;
    quint8 endFlag = 0;
    bool jointRows = false, onePinNew = false, farEndRow = false;
    double bodySize = 10, bodyPitch = 0;
    modDummy::InstallRangeOutputs ranges;
    double mirrored = 0;
    // The beam has shown diameters of the Ⅲ family, of the second line.
    bool gen3 = false, second = false;
    int resume = 0; // index into the admitted diameters, from 0
    bool continued = false, notApplicable = false;
    int webRowLine = 0;
    int line = 18;
    QString ratioText;
    Family family = Family::First;
    double C = 2100, right = 0;
};

double lineY(const Run &run, int n, bool rule = false);
void text(Run &run, double x, double y, const QString &t);
void line(Run &run, double x1, double y1, double x2, double y2);
// A filled rectangle with a thin black border.
void fill(Run &run, double x1, double y1, double x2, double y2, int colourValue);
// Whether the beam lists the diameter (its kept text does not hide it).
bool shown(const Sheet &s, double d);
// One F value, or the flange's and the web's when the grades differ.
QString fText(const QString &web, const QString &flange);

// The family whose sheet lists a diameter of that ring generation: SRC造
// beams take every later generation on the Ⅲ sheet.
Family familyOf(const GirderRecord &g, int generation);
bool thirdFamily(Family f);
bool secondLineFamily(Family f);
// The ring-type columns of the sheet's family: type, Lh and E positions.
QVector<Column> columnsOf(const Run &run, const Sheet &s);
// The row of the range table for the ring type and diameter; -1 none.
int tableRowOf(const modDummy::InstallRangeTable &t, quint8 type, double d);

// The steps of a sheet.
void Print_BeamBlock(Run &run, Sheet &s);
void Print_Conditions(Run &run, Sheet &s);
void Print_TableHead(Run &run, Sheet &s);
// The web rows and the rows of the diameters of the sheet's family, from
// the sheet's resume index; a sheet that runs full is continued.
void Print_DiameterRows(Run &run, Sheet &s);
void Print_ClosingLines(Run &run, Sheet &s);
void Print_Notes(Run &run, Sheet &s);

} // namespace modPrint::installrange
