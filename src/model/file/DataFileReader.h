#pragma once

#include "model/records/ProjectTables.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace model {

// A project as a data file holds it, after the defaults, conversions and
// repairs that depend on the file alone: the values of older versions, the
// project settings of floor 1 on every floor, the rounding and flags of the
// beams, the stresses and ring marks of the openings, the assist texts that
// belong to a floor, the recomputed number counters. Lists in file order.
struct DataFileContent
{
    qint32 fileVersion = 0;
    // The ring database version of the floor records: given by files from
    // 1234 on, 0 for files from 1200 with floors; unset otherwise.
    std::optional<qint32> dbVersionAtSave;
    qint32 reserved = 0;

    ProjectTables tables;

    // An opening names a ring that the catalogue lacks.
    bool missingRing = false;
};

enum class DataFileParse {
    Read,
    NotAProject, // the first line does not name the product
    Damaged,     // ends early, or a value of the wrong kind inside the layout
};

// Reads the decoded text of a project data file of any version. ringMarks: the marks
// of the catalogue in use, against which the openings' rings are checked;
// examineSys: the store's mode (false makes every opening's mark anew).
// Never reads beyond the last line, whatever the file's counts say; a count
// below 1 reads nothing. content is filled as far as the file was read.
DataFileParse ReadDataFileText(QStringView text, const QSet<QString> &ringMarks, bool examineSys,
                               DataFileContent &content);

} // namespace model
