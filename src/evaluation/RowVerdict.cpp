/*
 * Derives what every report row and list needs from an opening: candidate marks and places,
 * whether results are usable, the pitch finding, the reported NG code, the verdict text and the
 * axial shading. A stored NG code always takes precedence over the pitch finding. The
 * BeamPitchCheck overloads let a list check a beam once and reuse the result for each of its
 * openings. Note numbers are stripped of a leading "※" and joined onto the kind's text.
 */
#include "evaluation/RowVerdict.h"

#include "catalog/RingTypes.h"
#include "core/VbMath.h"
#include "engine/ResultCodes.h"
#include "evaluation/PitchNG.h"
#include "model/PrintTexts.h"

namespace modDummy {

QString CandidateMark(const SleeveEvaluation &e, int place)
{
    // e.at returns null outside the candidate list, which gives an empty mark.
    const SleeveCandidate *c = e.at(place);
    return c ? modVelkor::Get_RingMark(e.Diameter, c->Type, c->Mark) : QString();
}

int FirstPlaceOfType(const SleeveEvaluation &e, qint32 type)
{
    for (int k = 1; k <= e.count(); ++k) {
        if (e.at(k)->Type == type)
            return k;
    }
    return 0;
}

bool Chk_ChosenHeightNG(const SleeveEvaluation &e)
{
    const SleeveCandidate *chosen = e.chosen();
    if (!chosen)
        return false;
    for (const SleeveCandidate &c : e.Candidates) {
        // Any candidate of the chosen type counts, not only the chosen candidate itself.
        if (c.Type == chosen->Type && c.SecondCode == ResultCode::Eccentricity)
            return true;
    }
    return false;
}

RowEvaluation Make_RowEvaluation(const clsVELKORData &store, SleeveEvaluation e)
{
    static const RingCheckResult none;
    RowEvaluation r;
    // Usable[0] judges an empty result, so place 0 (no candidate) has its own entry. Candidate
    // places 1 and up follow in list order.
    r.Usable = {Chk_ResultUsable(store, none, e.OverallCode)};
    for (const SleeveCandidate &c : e.Candidates)
        r.Usable << Chk_ResultUsable(store, c.Result, e.OverallCode);
    // The evaluation is moved in only after the loop has read its candidates.
    r.E = std::move(e);
    return r;
}

PitchFinding Find_PitchNG(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve)
{
    return Find_PitchNG(BeamPitchCheck(store, girder), sleeve);
}

PitchFinding Find_PitchNG(const BeamPitchCheck &beam, const SleeveRecord &sleeve)
{
    PitchFinding f;
    PitchNGInfo info;
    f.Code = beam.Check(sleeve.SleeveID, f.Text, info);
    f.Governing = info.Governing;
    return f;
}

quint8 ReportedNGCode(const SleeveRecord &sleeve, const PitchFinding &pitch)
{
    return sleeve.NGCode != 0 ? sleeve.NGCode : pitch.Code;
}

namespace {

// Only Lh_NG and NG carry notes, each its own list.
QString notesOf(NGKind kind, const QString &lhNotes, const QString &ngNotes)
{
    return kind == NGKind::Lh ? lhNotes : kind == NGKind::General ? ngNotes : QString();
}

// Stored notes come as "3,5" from most roads and as "※3,5" from the batch
// re-selection; both show as one mark before the numbers.
QString withNotes(NGKind kind, const QString &notes)
{
    const QString text = NGKindText(kind);
    // A leading "※" is dropped, so "※3,5" and "3,5" both give the numbers 3,5. With no numbers
    // left, the bare kind text is shown.
    const QStringView numbers = notes.startsWith(QStringLiteral("※")) ? QStringView(notes).mid(1) : QStringView(notes);
    return numbers.isEmpty() ? text : modPrint::Get_NotedText(text, numbers);
}

} // namespace

QString NGVerdictText(NGKind kind, const QVector<quint8> &lhNotes, const QVector<quint8> &ngNotes)
{
    return NGVerdictText(kind, modPrint::Join_NoteNumbers(int(lhNotes.size()), lhNotes),
                         modPrint::Join_NoteNumbers(int(ngNotes.size()), ngNotes));
}

QString NGVerdictText(NGKind kind, const QString &lhNotes, const QString &ngNotes)
{
    return withNotes(kind, notesOf(kind, lhNotes, ngNotes));
}

namespace {

// The stored code's verdict, else what pitch (asked only then) finds.
template <class Pitch>
OpeningVerdict verdictOf(const SleeveRecord &sleeve, const Pitch &pitch)
{
    // A stored code decides the verdict, and the pitch callable is not invoked at all. Notes
    // follow only for the kinds that carry them.
    if (sleeve.NGCode != 0) {
        const NGKind kind = modVelkorCalc::Get_NGKind(sleeve.NGCode);
        const QString notes = notesOf(kind, sleeve.NoteText1, sleeve.NoteText2);
        return {kind, !notes.isEmpty(), withNotes(kind, notes)};
    }
    const PitchFinding found = pitch();
    if (found.found())
        return {NGKind::Pitch, false, found.Text};
    return {};
}

} // namespace

OpeningVerdict StoredNGVerdict(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve)
{
    // The callable defers the beam-wide pitch check until it is needed, so it never runs for an
    // opening with a stored code.
    return verdictOf(sleeve, [&] { return Find_PitchNG(store, girder, sleeve); });
}

OpeningVerdict StoredNGVerdict(const BeamPitchCheck &beam, const SleeveRecord &sleeve)
{
    return verdictOf(sleeve, [&] { return Find_PitchNG(beam, sleeve); });
}

AxialShade AxialShadeOf(const GirderRecord &g)
{
    // SRC beams (Structure 2) are never shaded. PL is tested before VQ, so a beam with both set
    // shades the whole row.
    if (g.Structure == 2)
        return AxialShade::None;
    if (g.AxialPL == 1)
        return AxialShade::Row;
    return g.AxialVQ == 1 ? AxialShade::NoCell : AxialShade::None;
}

int AxialShadeColour(AxialShade shade)
{
    switch (shade) {
    case AxialShade::None: return core::Rgb(255, 255, 255);
    case AxialShade::Row: return core::Rgb(230, 230, 230);
    case AxialShade::NoCell: return core::Rgb(255, 255, 0);
    }
    return core::Rgb(255, 255, 255);
}

} // namespace modDummy
