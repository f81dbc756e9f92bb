#pragma once

#include "csvlink/LinkCsv.h"

#include "model/records/SectionRecord.h"

// One data-link row into the program's records: the beam (kind, support,
// sections, grades, end parts, start and finish, span, loads, kept texts)
// and the opening (position, height, diameter raised to a catalogue size).
namespace modMain {

// Fills the blank records from the row; fails (CsvError) on a row of fewer
// than 61 fields, a cell read as a number that holds none, or a size that
// lacks a part.
void Read_LinkCsvRow(double ver, GirderRecord &girder, SleeveRecord &sleeve, QString &floorName, qint32 &idg,
                     const csvlink::CsvFields &row, int sizeCount, const QVector<double> &sizes);

// The number in a column of a data row, 0 for an empty or blank cell. A cell
// that holds anything else fails (CsvError naming the column and the cell): read
// as 0 it would pass unnoticed, an opening's Lh among them.
double Read_LinkNumber(const csvlink::CsvFields &row, int column);

double Get_MaxDbl(double a, double b);
bool Chk_LeftEndSame(const csvlink::CsvFields &row);
bool Chk_RightEndSame(const csvlink::CsvFields &row);
// The numeric prefix of a floor name ("12FL" 12, "RFL" R, "B1FL" empty).
QString Get_FloorPrefix(const QString &text);
// "H-400x200x8x13" or "BH-…" (also with "ｘ") into the section and the size
// text "400*200*8*13"; a text without "H-" leaves both alone.
void Split_LinkSizeText(const QString &text, SectionRecord &section, QString &size);

// The grade code of an F value (235 "400" … 345 "490345"); empty for others.
QString Get_GradeOfF(int f);

} // namespace modMain
