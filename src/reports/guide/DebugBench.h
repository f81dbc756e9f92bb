#pragma once

#include "engine/SleeveCalcInput.h"
#include "engine/SleeveJudgement.h"

#include <QString>
#include <QStringList>

#include <optional>

// The engine test bench of the diagnostics window: fixed test openings, the
// engine run on them, and the value files of every candidate.
namespace modDebug {

enum class DebugCase { Normal, End, FD, Joint, OnePin, SmallBeam, Cantilever };

// The base opening: a 600x200x11x17 main beam of 10 m, a 100 mm opening at
// 1 m, 300 mm below the top.
SleeveCalcInput Make_DebugBaseInput();
SleeveCalcInput Make_DebugInput(DebugCase which);

// The case of the kind list's item data (0 大梁, 1 小梁, 2 片持ち梁) and the
// first option button set (-1 none); none for anything else.
std::optional<DebugCase> Get_DebugCase(int kind, int option);

// How many candidates a case needs before it prints, and which one (from 1).
struct DebugPrintRule
{
    int MinCandidates = 1;
    int Printed = 1;
};
DebugPrintRule Get_DebugPrintRule(DebugCase which);

// The engine on a test opening: every candidate, no remedies.
SleeveJudgement Run_DebugEngine(const SleeveCalcInput &input);

// The lines of one candidate's value file, from its result rounded for
// print. A ratio whose divisor is 0 is written "-".
QStringList Make_DebugValueLines(const SleeveCandidate &candidate, double diameter);
// "Rad" + the mark + ".txt", the mark's path separators made harmless.
QString Get_DebugValueFileName(const QString &mark);

// Writes "Rad<mark>.txt" per candidate and "AllInfo.txt" with the second
// line of each into folder, each line quoted and ended by CR LF, CP932.
// False when a file could not be written.
bool Write_DebugValueFiles(const QString &folder, const SleeveJudgement &judgement, double diameter);

} // namespace modDebug
