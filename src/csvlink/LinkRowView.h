#pragma once

#include "catalog/RingRecord.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>
#include <QStringList>

#include <optional>

// One data row of the data-link export as texts, derived from the records
// and the study of the opening alone: the export studies the opening
// (Study_LinkRow), then writes what this view gives.
namespace modPrint {

// What the study of one opening tells its row.
struct LinkRowStudy
{
    // The load w of the candidate result the row reports on, and whether
    // that result carries note 1 (insufficient capacity); no w without a
    // candidate.
    std::optional<double> ResultW;
    bool CapacityNote = false;
    QString RingMark;    // of the chosen candidate; empty when none is chosen
    QString HeightRange; // likewise
    quint8 NGCode = 0;   // the code the row reports
    QString PitchText;   // the spacing a pitch finding asks for
    QString MoveComment, HeightComment;
    // The assigned model as the catalogue holds it; only for a row that
    // reports no NG.
    std::optional<RingRecord> Ring;
};

// The 79 (VER 1.0) or 83 texts of the row. The beam's section slots are
// filled; its kept cell texts and the opening's are written back where
// there are any.
QStringList Make_LinkRowView(double ver, const FloorRecord &floor, const GirderRecord &girder,
                             const SleeveRecord &sleeve, const LinkRowStudy &study);

} // namespace modPrint
