#pragma once

#include "engine/SleeveJudgement.h"
#include "model/records/SectionRecord.h"

#include <QVector>

#include <array>

// Which ring an opening gets, and which end section of a beam is the stronger.
namespace modVelkorCalc {

// The overall code of the opening and the chosen candidate (from 1; 0 none).
// Passing candidates: the one nearest its allowed zone, or with the least
// minimum position (ties within 0.001 keep the earlier); the B+S model is
// never chosen. Without a passing candidate: the position problem governs,
// a height problem before it is chosen, other kinds choose nothing.
quint8 Select_Ring(const QVector<SleeveCandidate> &candidates, int &chosen);

// 1 or 2: the stronger of the start-part and end-part sections, by depth,
// width, web and flange thickness, then by the factored full plastic moment.
int Compare_EndSection(const SectionRecord &a, const SectionRecord &b, double factor);
// 1 when a's factored full plastic moment is at least b's, else 2.
int Compare_SectionMp(const SectionRecord &a, const SectionRecord &b, double factor);

// Flags 1 to 6 of the placement codes listed (count of codes).
void Set_CodeFlags(int count, const QVector<quint8> &codes, std::array<bool, 7> &flags);
// The catalogue diameters below d, largest first; none when d is no
// catalogue diameter (exact comparison) or the smallest.
void Get_SmallerSizeList(double d, int &count, QVector<double> &sizes);

} // namespace modVelkorCalc
