#pragma once

#include "model/records/AssistEntities.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/NGInfoEntry.h"
#include "model/records/SleeveRecord.h"

#include <QVector>

// The tables of one project and their ID and number counters: what the data
// file holds and the store keeps. The reader fills one and the store takes it
// whole. Lists in file (or store) order.
struct ProjectTables
{
    QVector<FloorRecord> floors;
    qint32 floorIdCounter = 0;

    QVector<AssistLineRecord> assistLines;
    QVector<AssistCircleRecord> assistCircles;
    QVector<AssistArcRecord> assistArcs;
    QVector<AssistTextRecord> assistTexts;
    qint32 assistIdCounter = 0;

    QVector<GirderRecord> girders;
    qint32 girderIdCounter = 0;
    qint32 girderNoCounter = 0;

    QVector<SleeveRecord> sleeves;
    qint32 sleeveIdCounter = 0;
    qint32 sleeveNo1Counter = 0;
    qint32 sleeveNo2Counter = 0;

    QVector<NGInfoEntry> ngInfo;
    qint32 ngInfoValue = 0;
    qint32 ngSerial = 0;
};
