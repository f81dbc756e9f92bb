#pragma once

#include "catalog/CatalogGlobals.h"
#include "catalog/RingRecord.h"

#include <QString>
#include <QVector>

// Rings for the catalogue of a test.
namespace testsupport {

// A ring with its mark, type and diameter only.
inline RingRecord PlainRing(const QString &mark, quint8 type, double d)
{
    RingRecord r;
    r.Mark = mark;
    r.TypeCode = type;
    r.D = d;
    return r;
}

// A ring with its dimensions: bs, tR, the plate thickness a (also its
// thickness), and the three diameters d1, d2, d3.
inline RingRecord Ring(const char *mark, quint8 type, double d, double bs, double tR, double a, double d1, double d2,
                       double d3)
{
    RingRecord r = PlainRing(QString::fromUtf8(mark), type, d);
    r.Bs = bs;
    r.TR = tR;
    r.T = a;
    r.A = a;
    r.D1 = d1;
    r.D2 = d2;
    r.D3 = d3;
    return r;
}

// The same with d1 and d2 as the sample R and B rings have them below d3.
inline RingRecord Ring(const char *mark, quint8 type, double d, double bs, double tR, double a, double d3)
{
    return Ring(mark, type, d, bs, tR, a, d3 - 11, d3 - 19, d3);
}

// The rings become the catalogue in force (row 0 is the empty one).
inline void UseRings(const QVector<RingRecord> &rings)
{
    QVector<RingRecord> rows(1);
    rows << rings;
    gclsVelkor.Set_RingTable(int(rows.size()) - 1, rows);
}

inline void ClearRings()
{
    gclsVelkor.Set_RingTable(0, QVector<RingRecord>(1));
}

} // namespace testsupport
