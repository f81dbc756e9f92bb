#pragma once

#include "csvlink/LinkCsv.h"

#include <QString>
#include <QVector>

// The reading of a data-link CSV file into records, one per data row;
// nothing goes into the project.
namespace modMain {

// One data row, read once: its field texts, the beam and the opening read
// from them, the floor name, the numbers of its first three columns, its
// notices, the line it begins on in the file, and whether it is imported.
struct LinkRow
{
    csvlink::CsvFields Fields;
    GirderRecord Girder;
    SleeveRecord Sleeve;
    QString FloorName;
    qint32 IDG = 0;
    qint32 Column1 = 0, Column2 = 0, Column3 = 0;
    QVector<qint16> Notices; // as modVelkorCalc::Get_CsvNotices lists them
    qint32 Line = 0;         // from 1
    bool ImportFlag = true;
};

struct LinkCsvData
{
    qint32 FileVersion = 0;
    QString Header1; // the project date
    QString Header2; // the project name
    double Ver = 1.0;
    QVector<LinkRow> Rows;

    int count() const { return int(Rows.size()); }
    bool anyImported() const;
};

// Reads the file at path. A file that cannot be read, a malformed or
// unclosed quoted field, a row of fewer than 61 fields, a cell read as a
// number that holds none or a number that overflows fails the whole
// reading (CsvError, its text naming the line);
// a bad frame gives no rows. The sizes are the catalogue's nominal
// diameters, ascending.
LinkCsvData Read_LinkCsv(const QString &path, const QVector<double> &sizes);
// The same with what Prepare_LinkImport gives.
LinkCsvData Read_LinkCsv(const QString &path);

// What every reading of one import shares: the parameter file read into
// gudtPara (the row reading takes beam defaults from it, the import too),
// and the nominal diameters of the catalogue in force, ascending, which
// are returned.
QVector<double> Prepare_LinkImport();

} // namespace modMain
