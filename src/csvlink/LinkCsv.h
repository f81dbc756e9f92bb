#pragma once

#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The data-link CSV ("bSJ仕様"): one record per opening, with its beam. The
// layout has 79 columns when VER is exactly 1.0, else 83.
namespace csvlink {

inline constexpr int kLinkColumns79 = 79;
inline constexpr int kLinkColumns83 = 83;
// A data row is read up to this column.
inline constexpr int kLinkReadColumns = 61;

// One record of the file as its field texts, column k at text(k).
struct CsvFields
{
    QStringList Fields;

    int FieldCount() const { return int(Fields.size()); }
    // Column n from 1; a column past the end of the row fails the reading.
    QString text(int n) const;

    friend bool operator==(const CsvFields &, const CsvFields &) = default;
};

// The column titles of the layout of VER: 79 for exactly 1.0, else 83.
QStringList Get_LinkTitles(double ver);

// Where the beam keeps the cell text of a data-link column: slots 1 to 16
// are the sixteen the project file saves (07 to 14, 43 to 48, 50, 51),
// 17 and 18 the grid names, 19 to 31 the others; -1 for a column not kept.
// Indices are 0-based into GirderRecord::LinkTexts.
int LinkTextIndex(int column);
QString LinkText(const GirderRecord &girder, int column);
void SetLinkText(GirderRecord &girder, int column, const QString &text);
// The opening keeps columns 59, 60 and 61 in its link texts, and the Lh cell
// in the beam's orientation in LinkText5.
QString SleeveLinkText(const SleeveRecord &sleeve, int column);
void SetSleeveLinkText(SleeveRecord &sleeve, int column, const QString &text);

} // namespace csvlink
