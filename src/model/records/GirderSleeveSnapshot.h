#pragma once

#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QVector>

// Copies of the store's beam and opening tables with their counters, taken
// so that a loop over them is not disturbed by additions to the store.
// Tables are 0-based; the counts are their sizes.
struct GirderSleeveSnapshot
{
    QVector<GirderRecord> Girders;
    qint32 GirderIDCounter = 0;
    qint32 GirderNoCounter = 0;
    QVector<SleeveRecord> Sleeves;
    qint32 SleeveIDCounter = 0;
    qint32 SleeveNo1Counter = 0;
    qint32 SleeveNo2Counter = 0;
};
