#pragma once

#include "reports/ngproposal/NGTableRow.h"
#include "reports/quantity/RingQuantities.h"

#include "evaluation/NGRemedy.h"

class clsVELKORData;

// Section 2 of the NG proposal before it is printed: one row per NG opening
// with its judgement, causes and a concrete remedy.
namespace modPrint {

// The remedy of an NG opening that no ring fits, by the method in use.
QString Get_NotApplicableText(int methodType);

// The sides of a beam's moves: the grid line named on each side, else the
// beam end the move goes to, so that the two directions never read alike.
MoveSides Get_MoveSides(const GirderRecord &girder);

// The pitch to keep to the next ("↓") or the previous ("↑") opening.
QString Get_PitchText(bool previous, double pitch);

// Appends the row of one NG opening (place j of count NG openings of its
// beam) from its evaluation; false when the judgement gets no row: the
// opening is OK now, or its kind or first cause has no remedy here.
bool Add_NGOpeningRow(NGRowList &rows, const modMain::HoleNGInfo &info, int place, int count,
                      const MoveSides &sides, const QString &notApplicable);

// The rows of every NG opening of the NG beams, beams and openings in list
// order; each row keeps its beam and opening. An opening the store has lost
// or a beam's step that fails is passed over.
NGRowList Gather_NGHoleRows(const clsVELKORData &store, const QVector<NGGirderEntry> &ngGirders,
                            const QString &notApplicable);

} // namespace modPrint
