/*
 * Turns engine judgements of beam openings into remedy wording and into proposed positions.
 * Make_NGRemedyText builds a sleeve calculation input and runs the engine through a Judge
 * callback. It then words the NG kind, its notes, the ring mark and a move or a diameter change.
 * For a position NG it may rerun the engine just past a joint zone, and it rewrites side words
 * into grid names from Get_EndGridNames or Get_NeighbourToriNames. Get_HoleNGInfo condenses one
 * full evaluation for the reports, and Make_NGProposal uses both to group and space the Lh
 * openings of a beam, checking each trial position with Chk_SleeveAtTrialPos.
 */
#include "evaluation/NGRemedy.h"

#include "catalog/RingTypes.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/VbMath.h"
#include "evaluation/EngineService.h"
#include "engine/PitchChecks.h"
#include "engine/ResultCodes.h"
#include "engine/ResultPrint.h"
#include "engine/SleeveCalcInput.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/PitchNG.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <QRegularExpression>

#include <algorithm>

namespace modMain {

namespace {

// Separates the lower and upper bound in a candidate's RangeText; the first piece gives R and the
// second gives S below.
const QString kTo = QStringLiteral("～");
// The move text is kCentre or a side word, then the distance, then kOK; the centre wording is
// later replaced by a grid name when names can be told.
const QString kOK = QStringLiteral("ｍｍ移動でＯＫ");
const QString kCentre = QStringLiteral(" スパン中央側に");

// Distances and diameters in remedy texts are all formatted through core::NumberText.
QString text(double v)
{
    return core::NumberText(v);
}

// Reads the pieces of RangeText after splitting at kTo and at "or".
double number(const QString &piece)
{
    return zPBComProc::CDblSafe(piece);
}

// The grid names of the beam's two ends travel in its link texts 17 and 18.
QString gridName(const GirderRecord &g, int which)
{
    // which is 1 for the start side and 2 for the finish side, so the zero-based indices read are
    // 16 and 17.
    return g.LinkTexts[std::size_t(15 + which)];
}

// The side word of a move towards the governing end by the beam's direction
// in the plan.
QString sideWord(const GirderRecord &g, bool startEnd)
{
    // The plan angle picks the word pair: up to 45 or from 315 gives left for a start-end move and
    // right for a finish-end move; each further band turns the pair, up to 135, up to 215, then
    // the rest.
    const double angle = modAvel::GetLineAngle(g.PlanLine);
    if (angle <= 45 || angle >= 315)
        return startEnd ? QStringLiteral(" 左通り側に") : QStringLiteral(" 右通り側に");
    if (angle <= 135)
        return startEnd ? QStringLiteral(" 下通り側に") : QStringLiteral(" 上通り側に");
    if (angle <= 215)
        return startEnd ? QStringLiteral(" 右通り側に") : QStringLiteral(" 左通り側に");
    return startEnd ? QStringLiteral(" 上通り側に") : QStringLiteral(" 下通り側に");
}

// The grid names the remedy texts give a move along the beam: towards the
// finish end (positive) and towards the start. The end grid the move goes
// towards where the grid-line text names both; else the neighbour names, the
// base one for a positive move. False when no names can be told.
bool moveGridNames(const GirderRecord &g, QString &positive, QString &negative)
{
    // Here the start grid is the negative name and the finish grid the positive name, matching the
    // sign of a move along the beam.
    if (Get_EndGridNames(g, negative, positive))
        return true;
    QString forward, base;
    Get_NeighbourToriNames(g, forward, base);
    positive = base;
    negative = forward;
    // False when either neighbour name is empty; callers then add no grid wording.
    return !forward.isEmpty() && !base.isEmpty();
}

// The next character in the system code page (one code above).
QString nextInCodePage(QChar c)
{
    // The bytes are read as a big-endian integer, incremented and written back at the same width,
    // e.g. one byte 0x41 becomes 0x42; for a two-byte character, a carry from the low byte goes
    // into the high byte.
    QByteArray bytes = core::TextFile::encode(QString(c));
    // When encoding yields no bytes, the character comes back unchanged.
    if (bytes.isEmpty())
        return QString(c);
    int code = 0;
    for (char b : std::as_const(bytes))
        code = code * 256 + quint8(b);
    ++code;
    QByteArray next;
    if (bytes.size() == 2)
        next.append(char((code >> 8) & 0xFF));
    next.append(char(code & 0xFF));
    return core::TextFile::decode(next);
}

} // namespace

void Get_NeighbourToriNames(const QString &gridLines, const QString &name1, const QString &name2,
                            QString &forward, QString &base)
{
    forward.clear();
    base.clear();
    // Stored side names take priority: name1 becomes base and name2 forward, and gridLines is not
    // read.
    if (!name1.isEmpty() && !name2.isEmpty()) {
        base = name1;
        forward = name2;
        return;
    }
    if (gridLines.isEmpty())
        return;
    // Only the text after a single '-' is used, e.g. "Y1-3" gives the piece "3", so forward "4"
    // and base "3"; any other count of '-' leaves both empty.
    const QStringList pieces = gridLines.split(QLatin1Char('-'));
    if (pieces.size() != 2 || pieces[1].isEmpty())
        return;
    const QString &piece = pieces[1];
    if (core::ParseDecimal(piece)) {
        const qint32 n = zPBComProc::CLngSafe(piece);
        forward = QString::number(n + 1);
        base = QString::number(n);
        return;
    }
    // A non-numeric piece keeps its prefix, and its last character is stepped to the next
    // code-page character for forward.
    forward = piece.left(piece.size() - 1) + nextInCodePage(piece.back());
    base = piece;
}

void Get_NeighbourToriNames(const GirderRecord &girder, QString &forward, QString &base)
{
    Get_NeighbourToriNames(girder.GridLines, gridName(girder, 1), gridName(girder, 2), forward, base);
}

bool Get_EndGridNames(const QString &gridLines, QString &startGrid, QString &finishGrid)
{
    startGrid.clear();
    finishGrid.clear();
    // E.g. "Y1 X1-X2" splits into "Y1 X1" and "X2"; the last blank-separated word "X1" is the
    // start and "X2" the finish, and both have the prefix "X", so the result is true.
    const QStringList pieces = gridLines.split(QLatin1Char('-'));
    if (pieces.size() != 2)
        return false;
    // A grid name is letters and a number; the two ends run on the same letters.
    static const QRegularExpression grid(QStringLiteral("^(\\D*)(\\d+)$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = pieces[0].split(blanks, Qt::SkipEmptyParts);
    const QString start = words.isEmpty() ? QString() : words.last();
    const QString finish = pieces[1].trimmed();
    const QRegularExpressionMatch a = grid.match(start);
    const QRegularExpressionMatch b = grid.match(finish);
    // Rejected when either end is not letters then digits, when the prefixes differ ("Y1-X9": Y
    // against X; "Y1-3": Y against none), or when both ends are the same grid.
    if (!a.hasMatch() || !b.hasMatch() || a.captured(1) != b.captured(1) || start == finish)
        return false;
    startGrid = start;
    finishGrid = finish;
    return true;
}

bool Get_EndGridNames(const GirderRecord &girder, QString &startGrid, QString &finishGrid)
{
    // Names stored for the two sides go before the grid-line text.
    if (!gridName(girder, 1).isEmpty() && !gridName(girder, 2).isEmpty()) {
        // Returning false here makes moveGridNames fall back to Get_NeighbourToriNames, which then
        // uses these stored names.
        startGrid.clear();
        finishGrid.clear();
        return false;
    }
    return Get_EndGridNames(girder.GridLines, startGrid, finishGrid);
}

int Make_NGRemedyText(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve, double d,
                      NGRemedy &out)
{
    SleeveCalcInput input;
    // The input is built with an empty MinHoleRecord; the diameter is then set to d, and so is the
    // hole's Diameters entry (HoleIndex counts from 1), so the engine judges the opening at d.
    modDummy::Make_SleeveCalcInput(store, MinHoleRecord{}, girder, sleeve, false, 0, input);
    input.Diameter = d;
    if (input.HoleIndex >= 1 && input.HoleIndex <= input.Diameters.size())
        input.Diameters[input.HoleIndex - 1] = d;
    // The plastic-zone flag is computed once and captured by value, so the first run and every
    // rerun in the Judge overload use the same flag.
    const bool plastic = store.Chk_PlasticZone(0, girder.Kind, girder.SupportCode, girder.Overrides.OvrPlasticZone);
    const Judge judge = [plastic](const SleeveCalcInput &in) {
        modDummy::EngineRequest request;
        request.Input = in;
        request.Plastic = plastic;
        request.DBFormat = quint8(gintDBFormat);
        // Remedies are requested so that the judgement carries OpeningRemedy and the height
        // remedies worded below.
        request.Remedies = true;
        return modDummy::RunEngine(request);
    };
    return Make_NGRemedyText(girder, input, d, judge, out);
}

int Make_NGRemedyText(const GirderRecord &girder, const SleeveCalcInput &input, double d, const Judge &judge,
                      NGRemedy &out)
{
    // out is reset first, so fields that no branch sets keep their defaults (MoveGiven false, Move
    // 0).
    out = NGRemedy{};
    SleeveJudgement run = judge(input);
    // copyArrays is also called from rerun, so Types, Codes and OverallCode describe the last
    // engine run while SelectedIndex stays that of the first.
    const auto copyArrays = [&out](const SleeveJudgement &j) {
        out.Types.clear();
        out.Codes.clear();
        for (const SleeveCandidate &c : j.Candidates) {
            out.Types << c.Type;
            out.Codes << c.Code;
        }
        out.OverallCode = j.OverallCode;
    };
    copyArrays(run);
    out.SelectedIndex = run.Chosen;
    // An OK overall code ends here only when there is at least one candidate; with no candidates
    // the code goes on to the NG wording.
    if (run.OverallCode == 0 && run.count() > 0) {
        out.NGText = QStringLiteral("なし");
        return run.count();
    }

    const SleeveCandidate *selected = run.chosen();
    // Notes come from the chosen candidate, else from the first candidate; with no candidates
    // there are no notes.
    const SleeveCandidate *notes = selected ? selected : (run.count() > 0 ? &run.Candidates.front() : nullptr);
    const NGKind kind = modVelkorCalc::Get_NGKind(run.OverallCode);
    QString head = NGKindText(kind);
    if (notes) {
        const RingCheckResult &r = notes->Result;
        // Lh appends the placement codes and General appends the second placement list, each
        // separated by blanks.
        if (kind == NGKind::Lh && !r.PlacementCodes.isEmpty())
            head += modVelkorCalc::Make_NoteText(r.PlacementCodeCount(), r.PlacementCodes, QStringLiteral(" "));
        else if (kind == NGKind::General && !r.PlacementList2.isEmpty())
            head += modVelkorCalc::Make_NoteText(r.PlacementList2Count(), r.PlacementList2, QStringLiteral(" "));
    }
    const auto markOf = [d](const SleeveCandidate &c) { return modVelkor::Get_RingMark(d, c.Type, c.Mark); };
    out.NGText = head;
    if (selected)
        out.NGText += QStringLiteral(" (") + markOf(*selected) + QLatin1Char(')');
    // Falls back to the first candidate's height remedy, and to an empty text when there are no
    // candidates.
    out.SelectedText = selected ? selected->HeightRemedy
                                : (run.count() > 0 ? run.Candidates.front().HeightRemedy : QString());

    // An eccentricity NG gets only the chosen candidate's height remedy; no move is proposed.
    if (kind == NGKind::Eccentricity) {
        if (selected)
            out.NGText += selected->HeightRemedy;
        return run.count();
    }
    if (kind == NGKind::General) {
        // Three outcomes: no smaller diameter means the method is not applicable (method type 4
        // names two methods); a smaller diameter without a move means changing the diameter; both
        // mean changing the diameter and moving by |SmallerMove| towards the grid on the side of
        // its sign, e.g. -120 gives the start-side name and 120mm.
        const MoveProposal &m = run.OpeningRemedy;
        if (!m.SmallerFound) {
            out.NGText += gintMethodType == 4 ? QStringLiteral(" ﾍﾞﾙｺｰﾙⅢ,ｻﾙﾄﾞｰﾗ工法適用不可")
                                              : QStringLiteral(" ﾍﾞﾙｺｰﾙⅢ工法適用不可");
        } else if (!m.SmallerMoveFound) {
            out.NGText += QStringLiteral(" 孔径を") + text(m.SmallerDiameter) + QStringLiteral("φに変更すると適用可能");
        } else {
            QString positive, negative;
            if (moveGridNames(girder, positive, negative)) {
                const bool ahead = m.SmallerMove > 0;
                out.NGText += QStringLiteral(" 孔径を") + text(m.SmallerDiameter) + QStringLiteral("φに変更し")
                    + (ahead ? positive : negative) + QStringLiteral("通り側に")
                    + text(std::abs(m.SmallerMove)) + QStringLiteral("mm移動で適用可能");
            }
        }
        return run.count();
    }
    // Other kinds keep only the head and the mark.
    if (kind != NGKind::Lh)
        return run.count();

    // The position problem: how far to the allowed range.
    const double Lo = girder.Span;
    // Lh is measured from the beam start, and Ls and Le come from the joint distances at the start
    // and at the finish.
    const double Lh = input.Position;
    const double Ls = girder.JointDistStart;
    const double Le = girder.JointDistEnd;
    // E.g. Lo 6000 and Lh 2000 govern from the start with dist 2000; Lh 4000 governs from the
    // finish with dist 6000 - 4000 = 2000. Support code 3 always governs from the start.
    const bool startEnd = girder.SupportCode == 3 || Lo * 0.5 > Lh;
    double dist = startEnd ? Lh : Lo - Lh;
    const QString range = selected ? selected->Result.RangeText : QString();
    QStringList pieces;
    // No range, or "-" (no allowed position anywhere): no move to propose.
    const bool hasRange = !range.isEmpty() && range.trimmed() != QStringLiteral("-")
        && zPBComProc::SplitStr(range, kTo, pieces) >= 0 && !pieces.isEmpty();
    if (hasRange) {
        // R is the lower bound. When splitting the upper piece at "or" returns 0, that single
        // value is S and oneRange is set; otherwise S is the part after "or".
        double R = number(pieces[0]);
        double S = 0;
        bool oneRange = false;
        if (pieces.size() >= 2) {
            QStringList after;
            if (zPBComProc::SplitStr(pieces[1], QStringLiteral("or"), after) == 0) {
                oneRange = true;
                S = number(after[0]);
            } else {
                S = number(after[1]);
            }
        }
        bool inZone = false;
        bool zoneExitOK = false;
        int zoneSelection = 0;
        // Judges the opening at another position, replaces run and the copied arrays, and rewrites
        // NGText with the new chosen mark or, with none chosen, the NG name. Returns the new lower
        // bound; returns nothing when the position passes (zoneExitOK is then set) or when no
        // range can be read.
        const auto rerun = [&](double position) -> std::optional<double> {
            SleeveCalcInput moved = input;
            moved.Position = position;
            run = judge(moved);
            copyArrays(run);
            if (run.OverallCode == 0) {
                zoneExitOK = true;
                return std::nullopt;
            }
            zoneSelection = run.Chosen;
            const SleeveCandidate *c = run.chosen();
            out.NGText = c ? head + QStringLiteral(" (") + markOf(*c) + QLatin1Char(')')
                           : modVelkorCalc::Get_NGName(run.OverallCode);
            QStringList newPieces;
            if (c && zPBComProc::SplitStr(c->Result.RangeText, kTo, newPieces) >= 1)
                return number(newPieces[0]);
            return std::nullopt;
        };
        // Taken from the first run before any rerun, so the code checks below stay on the original
        // judgement.
        const quint8 code = run.OverallCode;
        if (startEnd) {
            // Within Ls of the start is inside the start zone: when the lower bound lies beyond it
            // or the code is 23, the engine is rerun at Ls + 0.1 and R becomes that run's lower
            // bound.
            if (Ls > 0 && dist <= Ls) {
                inZone = true;
                if (R > Ls || code == 23) {
                    if (const auto n = rerun(Ls + 0.1))
                        R = *n;
                } else if (code == 11 || code == 9) {
                    // The first run's choice is recorded so the zone test below can tell a chosen
                    // model from none.
                    zoneSelection = run.Chosen;
                }
            }
        } else if (Le == 0) {
            // Finish end without a finish zone: R is reduced by Ls only when the move that results
            // stays positive.
            if (Ls > 0 && R > Ls && R - Ls - dist > 0)
                R -= Ls;
        } else if (dist > Le) {
            if (Ls == 0) {
                dist -= Le;
                if (Le > 0 && R > Le)
                    R -= Le;
            } else if (selected && selected->Result.ZoneOffsetApplied) {
                const double t1 = R - Ls;
                const double t2 = dist - Le;
                if (t1 - t2 > 0) {
                    R = t1;
                    dist = t2;
                }
            }
        } else {
            // Inside the finish zone, rerun bounds are turned into distances comparable with dist,
            // e.g. a bound of 800 with Ls 500 and Le 600 gives R 900; with no start zone the rerun
            // is at Lo - Le - 1 and R is the bound plus Le.
            inZone = true;
            if (R > Le) {
                if (const auto n = rerun(Ls + 0.1))
                    R = *n - Ls + Le;
            } else if (code == 23) {
                if (Ls != 0) {
                    if (const auto n = rerun(Ls + 0.1))
                        R = *n - Ls + Le;
                } else if (const auto n = rerun(Lo - Le - 1)) {
                    R = *n + Le;
                }
            } else if (code == 11 || code == 9) {
                zoneSelection = run.Chosen;
            }
        }

        // The move as a distance towards the span centre; the output turns it
        // into a move along the beam, positive towards the finish end.
        double move = R - dist;
        if (move < 0 && S > 0)
            move = S - dist;
        move = zPBCADProc::RoundEx(move, 0, 0);

        // Inside a joint zone the way out is towards the centre: a move
        // towards the governing end (the side word) would stay in the zone.
        QString moveText;
        // A negative move in a single range outside any zone is worded towards the governing end
        // with its absolute value.
        if (move < 0 && oneRange && !inZone) {
            moveText = sideWord(girder, startEnd) + text(std::abs(move)) + kOK;
        } else if (zoneExitOK || run.OverallCode == 23) {
            const double zone = startEnd ? Ls : Le;
            if (zone > 0 && dist <= zone) {
                // The move given is the one the text words: just out of the zone.
                move = zPBCADProc::RoundEx(zone - dist + 1, 0, 0);
                moveText = kCentre + text(move) + kOK;
            }
        } else if (inZone) {
            // Worded only for a positive move when the last run passed or a candidate was
            // selected.
            if (!((run.OverallCode != 0 && zoneSelection == 0) || move <= 0))
                moveText = kCentre + text(move) + kOK;
        } else {
            moveText = kCentre + text(move) + kOK;
        }
        out.NGText += moveText;
        // Set whenever a range was read, also when no move was worded; Make_NGProposal uses Move
        // whenever this is set.
        out.MoveGiven = true;
        // A distance towards the centre from the finish end becomes a negative move along the
        // beam, e.g. 300 gives -300.
        out.Move = startEnd ? move : -move;

        QString positive, negative;
        if (moveGridNames(girder, positive, negative)) {
            const QString words[] = {QStringLiteral("スパン中央側"), QStringLiteral("左通り側"), QStringLiteral("下通り側"),
                                     QStringLiteral("右通り側"), QStringLiteral("上通り側")};
            // Only the first word in this list that the text contains is replaced; then the loop
            // stops.
            for (int i = 0; i < 5; ++i) {
                if (!out.NGText.contains(words[i]))
                    continue;
                // Towards the centre from the start end, or towards the
                // finish end beside it, is a move towards the finish end.
                const bool ahead = (i == 0) == startEnd;
                const QString name = ahead ? positive : negative;
                out.NGText.replace(words[i], name + QStringLiteral("通り側"));
                break;
            }
        }
    }

    // Uses the chosen candidate of the last run, which may be a rerun.
    if (const SleeveCandidate *c = run.chosen()) {
        if (c->SecondCode != 0 && modVelkorCalc::Get_NGKind(c->SecondCode) == NGKind::Eccentricity)
            out.SecondNGText = QStringLiteral("e_NG (") + markOf(*c) + QLatin1Char(')') + c->HeightRemedy;
    }
    // The count is that of the last run, so after a rerun it can differ from the first run.
    return run.count();
}

bool Get_HoleNGInfo(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                    HoleNGInfo &out)
{
    // A failed evaluation or one with no candidates returns true, with out at its defaults (Kind
    // None).
    out = HoleNGInfo{};
    modDummy::EvaluationCall call;
    call.CandidateFlag = true;
    call.MarkFilter = sleeve.RingMark;
    call.Remedies = true;
    modDummy::SleeveEvaluation e;
    if (modDummy::Calc_SleeveAllRing(store, call, girder, sleeve, e) == 0 || e.count() == 0)
        return true;

    int chosen = 0;
    bool remedyTaken = false;
    // The candidate carrying the sleeve's stored mark wins and brings its remedy; else the
    // engine's choice (Chosen counts from 1); else index 0.
    const auto matched = sleeve.RingMark.isEmpty()
        ? e.Candidates.cend()
        : std::find_if(e.Candidates.cbegin(), e.Candidates.cend(),
                       [&](const SleeveCandidate &c) { return c.Mark == sleeve.RingMark; });
    if (matched != e.Candidates.cend()) {
        chosen = int(matched - e.Candidates.cbegin());
        remedyTaken = true;
        out.Model = matched->Result.Ring.Mark;
    } else if (const SleeveCandidate *c = e.chosen()) {
        chosen = e.Chosen - 1;
        out.Model = c->Result.Ring.Mark;
    }
    const SleeveCandidate &candidate = e.Candidates[chosen];
    const quint8 code = candidate.Code;
    const RingCheckResult &result = candidate.Result;
    bool ng = false;
    QString pitchText;
    modDummy::PitchNGInfo pitch;
    // For an NG, Model is the ring mark, overridden by a move model and then by a smaller-diameter
    // move model; General clears it. A pitch NG as well sets PitchToo.
    if (code != 0) {
        out.Notes1 = result.PlacementCodes;
        out.Notes2 = result.PlacementList2;
        if (remedyTaken)
            out.Remedy = candidate.Remedy;
        if (out.Remedy.MoveFound && !out.Remedy.MoveModel.isEmpty())
            out.Model = out.Remedy.MoveModel;
        if (out.Remedy.SmallerMoveFound && !out.Remedy.SmallerMoveModel.isEmpty())
            out.Model = out.Remedy.SmallerMoveModel;
        out.Result = result;
        out.Kind = modVelkorCalc::Get_NGKind(code);
        if (out.Kind == NGKind::General)
            out.Model.clear();
        out.HeightText = candidate.HeightRemedy;
        ng = true;
        if (modDummy::Chk_SleevePitchNGMain(store, girder, sleeve, pitchText, pitch) != 0)
            out.PitchToo = true;
    } else {
        out.OKModel = result.Ring.Mark;
        out.HeightText = candidate.HeightRemedy;
        if (modDummy::Chk_SleevePitchNGMain(store, girder, sleeve, pitchText, pitch) != 0) {
            ng = true;
            out.Kind = NGKind::Pitch;
            out.PitchOnly = true;
        }
    }
    out.Pitch.NextPitch = pitch.NextPitch;
    out.Pitch.PrevNG = pitch.PrevNG;
    // PrevPitch is copied only when the previous pair is NG and otherwise stays 0.
    if (pitch.PrevNG)
        out.Pitch.PrevPitch = pitch.PrevPitch;

    // LhAndE is set when any candidate of the same ring type has an eccentricity second code.
    if (modVelkorCalc::Get_NGKind(code) == NGKind::Lh) {
        for (const SleeveCandidate &c : e.Candidates) {
            if (c.Type == candidate.Type && c.SecondCode == ResultCode::Eccentricity)
                out.LhAndE = true;
        }
    }
    return ng;
}

bool Chk_SleeveAtTrialPos(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                          double position)
{
    // The sleeve is copied, so the stored record is not changed; an OK result accepts the
    // position, and an NG result accepts it only when it is pitch-only.
    SleeveRecord moved = sleeve;
    moved.Position = position;
    HoleNGInfo info;
    if (!Get_HoleNGInfo(store, girder, moved, info))
        return true;
    return info.PitchOnly;
}

void Add_SleevePairGroup(QVector<PitchPairGroup> &pairs, int current, int before)
{
    // E.g. with pairs {2,3}, calling with current 4 and before 3 gives {2,3,4}; current 6 and
    // before 5 starts {5,6}.
    for (PitchPairGroup &p : pairs) {
        if (p.Indices.contains(before)) {
            p.Indices.append(current);
            return;
        }
    }
    pairs.append(PitchPairGroup{{before, current}});
}

void Group_LhNGSleeves(QVector<LhNGGroup> &startGroups, QVector<LhNGGroup> &finishGroups,
                       const QVector<SleeveRecord> &openings, const QVector<MoveProposal> &remedies,
                       const QVector<NGKind> &kinds, int split)
{
    startGroups.clear();
    finishGroups.clear();
    const auto place = [&](QVector<LhNGGroup> &groups, int i) {
        // i counts from 1 while kinds and remedies index from 0; value() gives None or a default
        // proposal past their ends.
        if (kinds.value(i - 1, NGKind::None) != NGKind::Lh)
            return;
        const MoveProposal &m = remedies.value(i - 1);
        // The key is the rounded position plus the engine's move, and openings whose keys lie
        // within 0.1 share a group.
        const double key = Round_Int(openings[i - 1].Position) + (m.MoveFound ? m.Move : 0.0);
        for (LhNGGroup &g : groups) {
            if (zPBCADProc::ChkEqualTol(g.Position, key, 0.1)) {
                g.Indices.append(i);
                return;
            }
        }
        groups.append(LhNGGroup{key, {i}});
    };
    for (int i = 1; i <= split; ++i)
        place(startGroups, i);
    // The finish side walks from the last opening down to split + 1, so each finish group lists
    // the latest opening first.
    for (int i = int(openings.size()); i > split; --i)
        place(finishGroups, i);
}

void Make_NGProposal(const clsVELKORData &store, const GirderRecord &girder, const QVector<SleeveRecord> &openings,
                     NGProposal &out)
{
    out = NGProposal{};
    const int n = int(openings.size());
    out.Positions.fill(0.0, n);
    out.Ends.fill(0, n);
    const FloorRecord first = store.Get_FirstFloor();

    QVector<QString> marks;
    QVector<bool> moveGiven;
    QVector<double> moves;
    int split = 0;
    const double Lo = girder.Span;
    // split is the count of marks when the last sleeve at or before mid-span was read, e.g. Lo
    // 6000 with sleeves at 1000, 2500 and 4000 gives split 2.
    for (qint32 id : girder.SleeveIDs) {
        SleeveRecord s;
        if (!store.Get_Sleeve(id, s))
            continue;
        NGRemedy r;
        const int count = Make_NGRemedyText(store, girder, s, s.Diameter, r);
        moveGiven << r.MoveGiven;
        moves << r.Move;
        if (count > 0) {
            // SelectedIndex counts from 1; without a selection the first candidate's type is used.
            const int at = r.SelectedIndex >= 1 ? r.SelectedIndex - 1 : 0;
            marks << modVelkor::Get_RingMark(s.Diameter, r.Types.value(at), s.RingMark);
        } else {
            marks << s.RingMark;
        }
        if (Lo * 0.5 >= s.Position)
            split = int(marks.size());
    }
    // With support code 3 every opening is placed from the start, so there are no finish groups.
    if (girder.SupportCode == 3)
        split = n;

    QVector<MoveProposal> remedies;
    QVector<NGKind> kinds;
    // Only the remedy and the kind are kept; the return value is not used.
    for (const SleeveRecord &s : openings) {
        HoleNGInfo info;
        Get_HoleNGInfo(store, girder, s, info);
        remedies << info.Remedy;
        kinds << info.Kind;
    }

    QVector<LhNGGroup> startGroups, finishGroups;
    Group_LhNGSleeves(startGroups, finishGroups, openings, remedies, kinds, split);

    modVelkorCalc::PitchSettings settings;
    settings.kd = first.PitchRatioS;
    settings.kD = first.PitchDepthRatioS;
    settings.Pmin = first.PitchValueS;
    // The project's own SRC factor: proposals keep the pitch rule they are checked by.
    settings.kSRC = first.PitchRatioSRC;
    const quint8 src = girder.Structure != 1 ? 1 : 0;
    const double D = girder.SectionCentre.H;

    // The position an opening's remedies lead to (a move along the beam).
    const auto ownPosition = [&](int i) {
        double p = Round_Int(openings[i - 1].Position);
        const MoveProposal &m = remedies.value(i - 1);
        if (m.MoveFound)
            p += m.Move;
        else if (moveGiven.value(i - 1))
            p += moves.value(i - 1);
        return p;
    };
    // E.g. a start group {3,4} where 3 sits at 1200 and the pitch is 300 tries 1500 for 4; if that
    // passes it is kept, else 4 takes the last accepted position 1200 and (3,4) is recorded as a
    // pitch pair. previous still advances to the trial, so a next opening would try 1800.
    const auto spread = [&](const LhNGGroup &group, double direction) {
        double previous = ownPosition(group.Indices.front());
        double accepted = previous;
        out.Positions[group.Indices.front() - 1] = previous;
        out.Ends[group.Indices.front() - 1] = 1;
        for (int k = 1; k < group.Indices.size(); ++k) {
            const int before = group.Indices[k - 1];
            const int current = group.Indices[k];
            const double pitch =
                Round_Int(modVelkorCalc::Calc_PairPitch(girder.AxialPL, D, before, current, marks, src, settings));
            const double trial = previous + direction * pitch;
            const bool ok = Chk_SleeveAtTrialPos(store, girder, openings[current - 1], trial);
            const double chosen = ok ? trial : accepted;
            out.Positions[current - 1] = chosen;
            out.Ends[current - 1] = 1;
            accepted = chosen;
            if (!ok)
                Add_SleevePairGroup(out.Pairs, current, before);
            previous = trial;
        }
    };
    for (const LhNGGroup &g : std::as_const(startGroups))
        spread(g, 1);
    for (const LhNGGroup &g : std::as_const(finishGroups)) {
        spread(g, -1);
        // Finish groups are stored as distances from the finish end, e.g. Lo 6000 and a position
        // of 5200 give 800, with Ends 2.
        if (girder.SupportCode != 3) {
            for (int i : g.Indices) {
                out.Positions[i - 1] = Lo - out.Positions[i - 1];
                out.Ends[i - 1] = 2;
            }
        }
    }
    out.Done = true;
}

} // namespace modMain
