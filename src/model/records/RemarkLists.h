#pragma once

#include <QString>
#include <QVector>

// One standard remark of the study report and whether it is printed.
struct StdRemark
{
    QString Text;
    quint8 Tick = 0; // 1 printed

    friend bool operator==(const StdRemark &, const StdRemark &) = default;
};

// The remarks of the study report, kept once in floor record 1.
// Both lists are 0-based.
struct RemarkLists
{
    QVector<StdRemark> StdRemarks; // 7 or 11 entries
    QVector<QString> FreeRemarks;  // free lines; a project keeps at least one

    friend bool operator==(const RemarkLists &, const RemarkLists &) = default;
};
