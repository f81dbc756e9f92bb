#pragma once

#include "csvlink/LinkCsv.h"

#include <QString>
#include <QVector>

// The reading of a data-link CSV file into records, one entry per data row;
// nothing goes into the project.
namespace modMain {

struct LinkCsvData
{
    qint32 FileVersion = 0;
    QString Header1; // the project date
    QString Header2; // the project name
    double Ver = 1.0;
    QVector<GirderRecord> Girders;
    QVector<SleeveRecord> Sleeves;
    QStringList FloorNames;
    QVector<qint32> IDGs;
    QVector<qint32> Column3, Column1, Column2;
    QVector<csvlink::CsvFields> Rows;
    QVector<qint32> Lines; // where each row begins in the file, from 1
    QVector<bool> ImportFlags;

    int count() const { return int(Rows.size()); }
};

// Reads the file at path. A file that cannot be read, a malformed or
// unclosed quoted field, a row of fewer than 61 fields or a number that
// overflows fails the whole reading (CsvError, its text naming the line);
// a bad frame gives no rows. The sizes are the catalogue's nominal
// diameters, ascending.
LinkCsvData Read_LinkCsv(const QString &path, const QVector<double> &sizes);
// The same with the sizes of the catalogue in force and the parameter file read.
LinkCsvData Read_LinkCsv(const QString &path);

// The nominal diameters of the catalogue in force, ascending.
QVector<double> Get_CatalogueSizes();

} // namespace modMain
