#pragma once

#include "reports/ngproposal/NGTableRow.h"
#include "reports/quantity/NGSection.h"

#include "print/PageFrame.h"

class clsVELKORData;

// Section 1 of the NG proposal: the NG kinds met among the NG openings of
// the printed beams, each explained once with its cause and remedy.
namespace modPrint {

// The ring model an NG opening's evaluation names, by opening.
struct ModelText
{
    qint32 SleeveID = 0;
    QString Text;
};

struct NGWalk
{
    NGKindsPresent Present;
    QVector<ModelText> Models;      // the ring text of every NG opening that has one
    QVector<ModelText> PitchModels; // the passing ring of pitch-NG openings
};

// Evaluates every listed NG opening once; an ID that finds no record is
// passed over.
NGWalk Walk_NGOpenings(const clsVELKORData &store, const QVector<NGGirderEntry> &ngGirders);

// The explanation rows, the heading row first.
NGRowList Build_ExplanationRows(const NGKindsPresent &present, const QString &pitchRemedy);

// The title, and the table when some kind was met.
void Print_ExplanationTable(print::ReportContext &context, const NGRowList &rows);

} // namespace modPrint
