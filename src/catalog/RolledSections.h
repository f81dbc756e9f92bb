#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The rolled-H tables of the ring database in use (file gstrDBFilePath) and
// the size texts of H sections ("400*200*8*13": H, B, tw, tf).
namespace catalog {

// The section kinds of a beam part; 3 (built-up) has no table.
enum RolledSeries { InnerSeries = 1, OuterSeries = 2 };

// One row of a rolled-H table, read by position: 2 H, 3 B, 4 tw, 5 tf, 6 r.
struct RolledSection
{
    double H = 0;
    double B = 0;
    double Tw = 0;
    double Tf = 0;
    double R = 0;
};

// The first row whose サイズ equals size exactly. Empty when the size is not
// in the table, and also when the database file or its table cannot be read.
std::optional<RolledSection> findRolledSection(int series, const QString &size);

// While one lives (on any thread), the tables are taken as they were last
// read from the database file in use, without a look at the file for each
// lookup: a pass over a project, under which the catalogue cannot change,
// looks up the sections of every beam.
class SteadyDatabaseScope
{
public:
    SteadyDatabaseScope();
    ~SteadyDatabaseScope();
    SteadyDatabaseScope(const SteadyDatabaseScope &) = delete;
    SteadyDatabaseScope &operator=(const SteadyDatabaseScope &) = delete;
};

} // namespace catalog

namespace modMain {

// Clears list and, for size kind 1 or 2, fills it with the size texts of the
// inner or outer table ordered by A, B, t1, t2 (the beam input puts them into
// its combo box). Kind 3, a missing file and an unreadable table leave it empty.
void Set_RollHSizeCombo(QStringList &list, int sizeKind);

// values becomes indexes 0 to 4, all 0, with the parts of size split at "*"
// in 1 to 4 (H, B, tw, tf); index 0 stays 0 and further parts are ignored.
void Split_SizeText(const QString &size, QVector<double> &values);

} // namespace modMain
