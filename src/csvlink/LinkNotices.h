#pragma once

#include "csvlink/LinkCsv.h"

#include <QVector>

// The notices of one data-link row before it is imported: 1 no long-term
// load, 2 no axial force, 3 another maker's ring, 4 not reinforced with a
// ring (not read), 5 diameter raised to a catalogue size, 6 no ring for the
// diameter, 7 diameter out of range, 8 data incomplete (not read).
namespace modVelkorCalc {

void Get_CsvNotices(const csvlink::CsvFields &row, int &count, QVector<qint16> &notices, int sizeCount,
                    const QVector<double> &sizes);
// True when the member kind is none of G, B, C, CG, CB or a required column
// of the kind is empty.
bool Chk_CsvRequired(const csvlink::CsvFields &row);
// False (nextSize d) when d is a catalogue size; else true with the first
// size not below d, or the largest.
bool Get_NextRingSize(int sizeCount, const QVector<double> &sizes, double d, double &nextSize);
bool Chk_InList(int count, const QVector<qint16> &list, qint16 value);

} // namespace modVelkorCalc
