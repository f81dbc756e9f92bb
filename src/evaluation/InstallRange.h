#pragma once

#include "engine/RingCheckResult.h"
#include "model/records/GirderRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

class clsVELKORData;

// Which ring models could be installed in a beam at all, and where: for every
// catalogue diameter the beam's section admits, an opening at mid-span
// evaluated in the range-table mode, one row per ring type offered.
namespace modDummy {

struct InstallRangeTable
{
    int Count = 0;
    QVector<double> Diameters;
    QVector<quint8> Types;
    QStringList Marks;
    QStringList RangeCentre;
    QStringList RangeStart;
    QStringList RangeEnd;
    QStringList HeightCentre;
    QStringList HeightStart;
    QStringList HeightEnd;
    QVector<quint8> Codes;
    QVector<quint8> RealCodes;
    QVector<quint8> EndCodes;
    QVector<RingCheckResult> Results;
};

struct InstallRangeOutputs
{
    QVector<double> Admitted;  // the diameters admitted, ascending
    InstallRangeTable Table;
    quint8 WebRank = 0;
    quint8 CentreWebRank = 0;
    quint8 StartWebRank = 0;
    quint8 FinishWebRank = 0;
    double W = 0;              // of the last evaluation with candidates
    qint16 LoadCase = 0;       // its WCaseFigure
};

// markNG: rows of a beam outside the range tables get code 13. Returns the
// number of admitted diameters.
int Make_InstallRangeTable(const clsVELKORData &store, const GirderRecord &girder, bool markNG,
                           InstallRangeOutputs &out);

} // namespace modDummy
