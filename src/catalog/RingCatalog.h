#pragma once

#include "catalog/RingRecord.h"
#include "catalog/SPRecord.h"

#include <QHash>
#include <QString>
#include <QVector>

// The ring catalogue in memory: every ring model with its dimensions, and the
// SP parts from which the S, R+S and B+S models are made. The catalogue
// loader replaces its contents; everything else only reads it, and records
// leave it only as copies.
//
// Arrays handed in and out run from slot 1 (slot 0 unused), as the callers
// count models from 1.
class clsVelkor
{
public:
    // Appends the generated S rows (one per SP row) and the R+S / B+S rows
    // (one per R or B row and SP row of the same diameter).
    void MakeData_Velkor3();

    // Distinct nominal diameters ascending in sizes[1..n]; returns n.
    int Get_SizeList(QVector<double> &sizes) const;

    // Marks and type codes of the rows of diameter d (exact match) in trial
    // order in marks[1..n] and typeCodes[1..n]; returns n.
    int Get_MarkBySize(double d, QVector<QString> &marks, QVector<quint8> &typeCodes) const;

    // Name of the second ring master file ("DrmRSVHH2.mst" until changed).
    QString prpFileName2() const { return m_fileName2; }
    void setPrpFileName2(const QString &name) { m_fileName2 = name; }

    // Copy of all ring rows in rows[1..count]; returns count.
    int Get_RingTable(QVector<RingRecord> &rows) const;
    // The ring table becomes a copy of rows[1..count].
    void Set_RingTable(int count, const QVector<RingRecord> &rows);
    // The SP table becomes a copy of rows[1..count].
    void Set_SPTable(int count, const QVector<SPRecord> &rows);

    // Row number (from 1) of the first row whose mark equals mark exactly,
    // with a copy of it; 0 and a cleared record when none matches.
    int Get_RingByMark(const QString &mark, RingRecord &ring) const;

    int ringCount() const { return int(m_rings.size()); }
    int spCount() const { return int(m_sps.size()); }

private:
    // The first row of each mark, kept with every change of the rows: the
    // checks look rings up by mark many times per opening.
    void indexMarks();

    QVector<RingRecord> m_rings; // 0-based inside; 1-based at the interface
    QHash<QString, int> m_rowOfMark;
    QVector<SPRecord> m_sps;
    QString m_fileName2 = QStringLiteral("DrmRSVHH2.mst");
};
