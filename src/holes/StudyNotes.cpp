/*
 * Builds the texts written under the study: LhMinText picks whose results to read (the model
 * shown, or the evaluation's own choice when the opening has no ring or nothing is shown) and then
 * joins the range texts of the beam's zones, formatting or mirroring each as the beam's ends and
 * the one-pin mode require. SubInfoText picks one note by precedence: an assignment note (with the
 * made-to-order note appended), the made-to-order note alone, or the pitch warning.
 */
#include "holes/StudyNotes.h"

#include "core/ComProc.h"
#include "engine/RangeText.h"
#include "evaluation/RangeDisplay.h"

namespace holes {

namespace {

// Separates the lines of a multi-part range text and the two halves of a combined note.
const QString kCrLf = QStringLiteral("\r\n");

// A lone "-" counts as no range, so a zone showing only a dash is passed over in favour of the
// other zone's text.
bool hasRange(const QString &text)
{
    return !text.isEmpty() && text != QLatin1String("-");
}

// Takes the text by value, so Mirror_RangeText rewrites a copy against length and the caller's
// range text stays unchanged.
QString mirrored(QString text, double length)
{
    modVelkorCalc::Mirror_RangeText(text, length);
    return text;
}

} // namespace

QString LhMinText(const modDummy::SleeveEvaluation &e, const GirderRecord &g, const SleeveRecord &s, int shown,
                  int kataPinMode)
{
    // With no ring on the opening or no model shown, the evaluation's chosen candidate is read
    // instead; an evaluation with no candidates gives an empty text.
    int c = shown;
    if (s.RingNo < 1 || shown < 1) {
        if (e.count() == 0)
            return QString();
        c = e.Chosen;
    }
    const RingCheckResult none;
    // Candidate places are 1-based; a place beyond a zone set's results gives the empty local
    // result, so a short set yields an empty range instead of reading out of bounds.
    const auto resultOf = [&](const modDummy::ResultSet &set) -> const RingCheckResult & {
        return c >= 1 && c <= set.Results.size() ? set.Results[c - 1] : none;
    };
    const RingCheckResult &M = e.at(c) ? e.at(c)->Result : none;
    const RingCheckResult &Z1 = resultOf(e.Centre);
    const RingCheckResult &Z2 = resultOf(e.End);
    const RingCheckResult &L = resultOf(e.StartZone);
    const RingCheckResult &R = resultOf(e.FinishZone);

    const double lo = g.Span;
    const double lt = g.JointDistStart;
    const double lr = modDummy::FinishJointDistance(g);
    const bool ends = g.HasEnds == 1;
    // The parts of a beam with end conditions are mirrored over the length
    // between the joints.
    const double partsLength = lt + lo - g.JointDistEnd;
    const auto formatted = [&](const RingCheckResult &from, const RingCheckResult &switches, double length) {
        QString text = from.RangeText;
        modVelkorCalc::Format_RangeText(text, modDummy::RangeContextOf(g, s, from, switches, length));
        return text;
    };

    // In this mode no range is formatted: the raw texts are returned, choosing the end zone when
    // the model's real Lh stays within the start joint distance or reaches into a separate right
    // end part.
    if (kataPinMode > 25 && g.SupportCode == 3) {
        if (!ends)
            return M.RangeText;
        if (M.Lh_Real > lt) {
            const bool separateRight = lr > 0 && g.EndMemberEnd == 1 && g.SectionEnd.H > 0;
            if (!separateRight || lo - lr > M.Lh_Real)
                return Z1.RangeText;
            return hasRange(Z2.RangeText) ? mirrored(Z2.RangeText, lo) : Z1.RangeText;
        }
        return hasRange(Z2.RangeText) ? Z2.RangeText : Z1.RangeText;
    }

    // Beams with ends give three CR LF lines: start part, centre part formatted over partsLength,
    // end part mirrored over the span; e.g. lt 1000, lo 8000, JointDistEnd 1000 gives partsLength
    // 8000.
    const QString dash = QStringLiteral("-");
    if (ends) {
        if (g.TaperStart == 1) {
            if (M.Lh_Real > lt) {
                const RingCheckResult &switches = g.JointDistEnd != 0 ? R : Z1;
                return dash + kCrLf + formatted(Z1, switches, partsLength) + kCrLf + mirrored(dash, lo);
            }
            QString text = dash + kCrLf + formatted(Z1, Z1, partsLength);
            if (g.TaperEnd == 1)
                text += kCrLf + dash;
            return text;
        }
        const QString left = lt == 0 ? dash : L.RangeText;
        // The end line is left empty when the finish zone repeats the centre zone's text.
        const QString right = R.RangeText == Z1.RangeText ? QString() : R.RangeText;
        return left + kCrLf + formatted(Z1, Z1, partsLength) + kCrLf + mirrored(right, lo);
    }

    // Without ends: no "or" formats the whole text over the span; more than one leaves it raw;
    // exactly one gives "first or formatted second or first mirrored", so "a～b or c～d" becomes
    // three ranges.
    QStringList parts;
    const int separators = zPBComProc::SplitStr(M.RangeText, QStringLiteral("or"), parts);
    if (separators == 0)
        return formatted(M, M, lo);
    if (separators > 1)
        return M.RangeText;
    RingCheckResult second = M;
    second.RangeText = parts[1];
    const QString first = parts[0].trimmed();
    return first + QStringLiteral(" or ") + formatted(second, M, lo).trimmed() + QStringLiteral(" or ")
        + mirrored(first, lo);
}

std::optional<QString> SubInfoText(const FloorRecord &floor, const SleeveRecord &s, NGKind verdict)
{
    QString modelNote;
    // Only these two marks carry the model note.
    if (s.RingMark == QLatin1String("650R") || s.RingMark == QLatin1String("700R"))
        modelNote = QStringLiteral("※") + s.RingMark + QStringLiteral("は受注生産品となります｡対応納期をお問い合わせください｡");
    // An opening assigned by the floor's NG mode shows its reference note first, with the model
    // note on the next line.
    if (floor.NGAssignMode == 1 && s.NGAssigned == 1)
        return modelNote.isEmpty() ? s.ReferenceNote : s.ReferenceNote + kCrLf + modelNote;
    if (!modelNote.isEmpty())
        return modelNote;
    // The pitch warning appears only when no model note was made and the opening was not assigned.
    if (floor.NGAssignMode == 1 && verdict == NGKind::Pitch)
        return QStringLiteral("ピッチが適用範囲外のため、耐力図は参考");
    return std::nullopt;
}

} // namespace holes
