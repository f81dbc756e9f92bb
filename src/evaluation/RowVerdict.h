#pragma once

#include "engine/NGKind.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/PitchNG.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>
#include <QVector>

class clsVELKORData;

// What the rows of the reports, the data-link export and the beam lists
// derive alike from an opening: the mark of a candidate, the usable results,
// the pitch finding, the NG code a row reports, the verdict as the rows print
// it and the lists show it, and the shading of a beam with axial force.
namespace modDummy {

// The mark of the candidate at a place (from 1) as the lists show it; ""
// outside the list.
QString CandidateMark(const SleeveEvaluation &e, int place);
// The first place (from 1) of a ring type among the candidates; 0 when none.
int FirstPlaceOfType(const SleeveEvaluation &e, qint32 type);
// Whether the chosen model fails on its height as well: a candidate of the
// chosen type carries the second code e_NG. False without a chosen model.
bool Chk_ChosenHeightNG(const SleeveEvaluation &e);

// An evaluation as a row reads it: with, per candidate place (from 1; 0 for
// no candidate), whether its result may be used under the evaluation's code.
struct RowEvaluation
{
    SleeveEvaluation E;
    QVector<bool> Usable;

    bool usable(int place) const { return Usable.value(E.at(place) ? place : 0, true); }
};
// Judges every result of the evaluation by Chk_ResultUsable.
RowEvaluation Make_RowEvaluation(const clsVELKORData &store, SleeveEvaluation e);

// The pitch check of an opening against its neighbours along the beam.
struct PitchFinding
{
    quint8 Code = 0;   // 0 none, 7 centre distance, 8 clear distance
    QString Text;      // "P_NG↑" (the previous opening) or "P_NG↓" (the next one)
    QString Governing; // the governing term of a centre distance ("1.5d")

    bool found() const { return Code != 0; }
};
PitchFinding Find_PitchNG(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve);
// The same from the checks of the opening's beam, made once for its openings.
PitchFinding Find_PitchNG(const BeamPitchCheck &beam, const SleeveRecord &sleeve);

// The NG code a row reports: the opening's stored code, else the code of
// its pitch finding (0 when it has neither).
quint8 ReportedNGCode(const SleeveRecord &sleeve, const PitchFinding &pitch);

// The verdict of an NG kind as the rows print it: "Lh_NG" and "NG" with the
// numbers of their own note list ("Lh_NG※1,3"), alone without them; every
// other kind its text. The notes come as numbers from an evaluation or as
// the stored note texts of an opening ("1,3").
QString NGVerdictText(NGKind kind, const QVector<quint8> &lhNotes, const QVector<quint8> &ngNotes);
QString NGVerdictText(NGKind kind, const QString &lhNotes, const QString &ngNotes);

// The verdict the lists show of a stored opening: the kind of its stored
// code with that kind's stored notes ("NG※1,3"), else its pitch finding
// ("P_NG↑"); kind None and no text when it passes.
struct OpeningVerdict
{
    NGKind Kind = NGKind::None;
    bool Noted = false; // notes follow the kind's text
    QString Text;

    bool isNG() const { return Kind != NGKind::None; }
};
// The beam carries its section data (the pitch rule reads its depth).
OpeningVerdict StoredNGVerdict(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve);
// The same from the pitch checks of the opening's beam: a list of a beam's
// openings checks the beam once, not once per opening.
OpeningVerdict StoredNGVerdict(const BeamPitchCheck &beam, const SleeveRecord &sleeve);

// How the reports shade a beam's rows for its axial force: an S beam whose
// force the designer must carry separately (PL) has the whole row grey, one
// whose force the ring carries (VQ) its No cell yellow; SRC beams none.
enum class AxialShade : quint8 { None, Row, NoCell };
AxialShade AxialShadeOf(const GirderRecord &girder);
// The colour value of a shading (white for none).
int AxialShadeColour(AxialShade shade);

} // namespace modDummy
