#pragma once

#include "catalog/RingRecord.h"
#include "engine/NGKind.h"
#include "model/records/FloorRecord.h"

#include <QString>
#include <QVector>

// The rows section 1 of the quantity table can have: per catalogue
// diameter, the ring models of the project's ring generation for it, the NG
// kinds and the catalogue's own-mark rings, each with its counts per
// printed floor. The NG proposal counts into the same records.
namespace modPrint {

struct QuantityItem
{
    bool IsOwnMark = false;
    QString Name; // a ring mark, the key rings are matched by, or an NG kind's text
    NGKind Kind = NGKind::Unknown; // the NG kind of an NG item
    bool Shown = false;
    // Per printed floor, from 0: every beam, 大梁 and 片持梁, 小梁.
    QVector<qint32> FloorCounts;
    QVector<qint32> MainBeamCounts;
    QVector<qint32> SubBeamCounts;
};

struct QuantityDiameterGroup
{
    double Diameter = 0;
    bool HasCounts = false;
    // Positions 1 to ItemCount(); position 0 exists and stays empty.
    QVector<QuantityItem> Items = QVector<QuantityItem>(1);
    int FirstNGIndex = 0;      // the item "NG"; ring models before it, NG kinds from it
    int FirstOwnMarkIndex = 0; // the first own-mark ring; ItemCount() + 1 when none

    int ItemCount() const { return int(Items.size()) - 1; }
};

struct QuantityGroupList
{
    QVector<QuantityDiameterGroup> Groups; // one per catalogue diameter, ascending
};

// The NG kinds of the generations, in their order after the ring models.
QVector<NGKind> QuantityNGKinds(bool withNNG);

// The group of a diameter for its ring generation: 0 first, 1 Ⅱ, 2 Ⅲ, 3 the
// second product line (whose list also depends on the diameter, on the
// catalogue's P ring and on the project's type settings); any other
// generation gives an empty group.
QuantityDiameterGroup Build_QuantityGroup(double diameter, int generation, const QVector<RingRecord> &rings,
                                          const FloorRecord &project);

// Every item whose name is the mark of a ring of the catalogue is shown.
void Mark_CatalogueItems(QuantityGroupList &list, const QVector<RingRecord> &rings);

} // namespace modPrint
